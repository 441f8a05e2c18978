// The save record "saves.dat", read and merged as at start-up.
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "player/PlayersManager.h"
#include "platform/FileUtils.h"

namespace fs = std::filesystem;

// A corpus folder without seeds gets the record a new game saves.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        const std::string corpus = (*argv)[i];
        if (corpus.empty() || corpus[0] == '-' || !fs::is_directory(corpus) || !fs::is_empty(corpus))
            continue;
        FuzzInput::Install();
        PlayersManager().SaveState();
        fs::copy_file(FileUtils::GetWritablePath() + PlayersManager::kSaveFile, fs::path(corpus) / "new-game.dat");
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutDataFile(PlayersManager::kSaveFile, data, size);
    FuzzInput::Run([] { PlayersManager players; });
    return 0;
}
