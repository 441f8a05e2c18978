#include "FuzzWorld.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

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

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Pictures load through the renderer; the world's windows, sounds and
// animations are those of the game.
void FuzzWorld::Start(const std::string& except)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::LinkAssets(TOBB_FUZZ_ASSETS, except);
    CkConfig config(nullptr);
    config.noDevice = true;
    config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
    CkInit(&config);
    static SoundManager sounds("");
    static Menu menu;
    AnimatedSprite::LoadAniList();
}

std::string FuzzWorld::EveryKeyLevel()
{
    const std::string folder = TOBB_FUZZ_ASSETS;
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> keys;
    std::string error;
    Game::ParseRegistry(ReadFile(folder + "/orrin_objects.xml"), document, keys, error);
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

void FuzzWorld::RunOneFrame()
{
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        game.Update();
        game.Draw();
    });
}
