// Registry files feeding the objects' construction: a world of one record
// of each class the registry names in the sample pack's levels, built with
// the input as its registry, then run and drawn for a frame.
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <tinyxml.h>

#include "FuzzInput.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "audio/SoundManager.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"
#include "graphics/AnimatedSprite.h"
#include "platform/OffscreenGL.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkConfig.h"
#include "ui/Menu.h"
#include "world/Game.h"
#include "world/LevelFile.h"

namespace {

constexpr size_t kEntry = LevelFile::kKeySize + LevelFile::kRecordSize;
const char* const kRegistry = "orrin_objects.xml";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first record of each key the pack's registry names in the pack's
// levels: whatever the input's registry makes of them.
std::string EveryKey(const std::string& folder)
{
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> keys;
    std::string error;
    Game::ParseRegistry(ReadFile(folder + "/" + kRegistry), document, keys, error);
    std::ifstream index(folder + "/files.txt");
    std::set<std::string> taken;
    std::string header, records;
    for (std::string name; std::getline(index, name);) {
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".bin") != 0)
            continue;
        const std::string level = ReadFile(folder + "/" + name);
        int32_t count = 0;
        if (level.size() < size_t(LevelFile::kHeaderSize))
            continue;
        std::memcpy(&count, level.data() + LevelFile::kHeaderSize - 4, sizeof count);
        if (header.empty())
            header = level.substr(0, LevelFile::kHeaderSize);
        for (int32_t i = 0; i < count; ++i) {
            const size_t at = LevelFile::kHeaderSize + size_t(i) * kEntry;
            if (at + kEntry > level.size())
                break;
            const std::string key = level.substr(at, LevelFile::kKeySize - 1).c_str();
            if (keys.count(key) && taken.insert(key).second)
                records += level.substr(at, kEntry);
        }
    }
    const float bounds[4] = {30000.0f, 8000.0f, -2000.0f, -8000.0f};
    std::memcpy(&header[0], bounds, sizeof bounds);
    const int32_t count = static_cast<int32_t>(records.size() / kEntry);
    std::memcpy(&header[LevelFile::kHeaderSize - 4], &count, sizeof count);
    return header + records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::LinkAssets(TOBB_FUZZ_ASSETS, kRegistry);
    const std::string level = EveryKey(TOBB_FUZZ_ASSETS);
    FuzzInput::AddFixedAsset("level.bin", level);
    CkConfig config(nullptr);
    config.noDevice = true;
    config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
    CkInit(&config);
    static SoundManager sounds("");
    static Menu menu;
    AnimatedSprite::LoadAniList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset(kRegistry, data, size);
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        game.Update();
        game.Draw();
    });
    return 0;
}
