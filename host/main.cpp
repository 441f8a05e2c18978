#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "ProgramOptions.h"
#include "game/AppDelegate.h"
#include "app/engine/GameEngine.h"
#include "game/MainLoop.h"
#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"
#include "platform/JavaHost.h"
#include "platform/Shell.h"
#include "platform/ck/Ck.h"
#include "platform/ck/CkConfig.h"

namespace {

// Judges a save file with the game's own reader: one whole record with every
// field as the game writes it, or the reason it is not.
int CheckSave(const std::string& path)
{
    PlayerRecord record;
    std::string why;
    if (PlayersManager::ReadSaveFile(path, record, why) != PlayersManager::SaveFile::Whole) {
        std::fprintf(stderr, "stupendous-tobb: %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    const std::string outside = record.OutOfRange();
    if (!outside.empty()) {
        std::fprintf(stderr, "stupendous-tobb: %s: a record with fields out of their ranges (%s)\n", path.c_str(),
                     outside.c_str());
        return 1;
    }
    std::printf("%s: a whole record, save %d\n", path.c_str(), record.version);
    return 0;
}

// A folder where the save file belongs would fail every save of the run.
bool SaveFileIsFolder(std::string& error)
{
    const std::string save = FileUtils::GetWritablePath() + PlayersManager::kSaveFile;
    struct stat info;
    if (stat(save.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    error = save + " is a folder, where the game keeps its save file: move it away";
    return true;
}

// A window needs a display unless the video driver is named outright (the
// offscreen driver, say); without one SDL would run on, showing nothing.
bool NoDisplay(const ProgramOptions& options)
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return !options.shell.headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
}

} // namespace

int main(int argc, char** argv)
{
    // Output to a closed pipe or terminal is a failed write, which changes
    // nothing: the game still stops in order and its status stays its own.
    std::signal(SIGPIPE, SIG_IGN);
    ProgramOptions options;
    // The assets: --assets, else $TOBB_ASSETS, else the pack the build made.
    const char* assets = std::getenv("TOBB_ASSETS");
    options.assets = assets && *assets ? assets : TOBB_DEFAULT_ASSETS;
    std::string error;
    const bool parsed = options.Parse(argc, argv, error);
    if (parsed && options.help) {
        std::fputs(ProgramOptions::Usage(), stdout);
        return 0;
    }
    if (parsed && !options.checkSave.empty())
        return CheckSave(options.checkSave);
    if (!parsed || !options.Check(error)) {
        std::fprintf(stderr, "stupendous-tobb: %s\n", error.c_str());
        return 2;
    }
    if (NoDisplay(options)) {
        std::fputs("stupendous-tobb: no display: set DISPLAY, or run with --headless\n", stderr);
        return 2;
    }
    InstallPlatformLog();
    if (!options.log.empty())
        SetLogFile(options.log.c_str());
    AssetManager::SetRoot(options.assets);
    if (!options.data.empty())
        FileUtils::SetDataPath(options.data);
    if (!FileUtils::PrepareWritablePath(error) || SaveFileIsFolder(error)) {
        std::fprintf(stderr, "stupendous-tobb: %s\n", error.c_str());
        return 2;
    }
    JavaHost::SetLanguage(options.lang);
    JavaHost::SetVideos(options.videos);
    SetStartLevel(options.level);
    if (options.physicsThreads > 0)
        PhysicsSystem::SetStepThreads(static_cast<unsigned>(options.physicsThreads));
    CkConfig::SetHeadless(options.shell.headless);
    if (!options.audioOut.empty())
        CkConfig::SetWaveOutput(options.audioOut);
    // Headless sound follows game time, so a recording matches what was
    // simulated however fast the machine runs it.
    if (options.shell.headless)
        CkConfig::SetClock([] { return double(GameEngine::GetGameTime()); });

    Shell shell(options.shell);
    AppDelegate* application = AppDelegate::Create(shell);
    bool ran = shell.Run(*application);
    delete application;
    // The game's objects hold the platform's textures and sounds: they go first.
    mDestroy();
    CkShutdown();
    if (!ran) {
        std::fprintf(stderr, "stupendous-tobb: %s\n", shell.error().c_str());
        return 1;
    }
    return 0;
}
