/*
 * Sets up the game's services once, collects one sample record per registry key from the pack's
 * levels, and plays a level for a single frame. Start has to come before RunOneFrame, while
 * EveryKeyRecords reads the pack straight from its folder and needs no services. A level is
 * handled as raw bytes: a header ending in the record count, then entries of fixed size.
 */
#include "FuzzWorld.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <GLES/gl.h>
#include <tinyxml.h>

#include "FuzzInput.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "audio/SoundManager.h"
#include "effects/particles/ParticleSystem.h"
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

// A level entry is the key's fixed-width text followed directly by its record.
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
    // Static, like the sounds and the menu below, because these must outlive this call and serve
    // every later world.
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    // The links and the index must be in place before the animation list below is loaded through
    // the asset root.
    FuzzInput::LinkAssets(TOBB_FUZZ_ASSETS, except);
    CkConfig config(nullptr);
    config.noDevice = true;
    // Sound time follows the game's clock rather than the wall clock.
    config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
    CkInit(&config);
    static SoundManager sounds("");
    static Menu menu;
    AnimatedSprite::LoadAniList();
    // The pack's effect files stand for the whole run.
    ParticleSystem::KeepEffects(true);
}

void FuzzWorld::PreferThePlainSchedule(int* argc, char*** argv)
{
    static std::vector<char*> args;
    for (int i = 0; i < *argc; ++i) {
        // An explicit choice on the command line wins, and the arguments are left untouched.
        if (std::strncmp((*argv)[i], "-entropic=", 10) == 0)
            return;
        args.push_back((*argv)[i]);
    }
    static char plain[] = "-entropic=0";
    args.push_back(plain);
    // The array keeps its closing null, which the count leaves out: two arguments plus the option
    // give four slots and a count of 3.
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

std::vector<FuzzWorld::Record> FuzzWorld::EveryKeyRecords()
{
    const std::string folder = TOBB_FUZZ_ASSETS;
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> keys;
    std::string error;
    // The map's elements belong to the document, so both have to live until the loop ends.
    Game::ParseRegistry(ReadFile(folder + "/orrin_objects.xml"), document, keys, error);
    std::ifstream index(folder + "/files.txt");
    std::set<std::string> taken;
    std::vector<Record> records;
    for (std::string name; std::getline(index, name);) {
        // Five characters is the shortest name with something before the extension, such as
        // "a.bin".
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".bin") != 0)
            continue;
        const std::string level = ReadFile(folder + "/" + name);
        int32_t count = 0;
        if (level.size() < size_t(LevelFile::kHeaderSize))
            continue;
        std::memcpy(&count, level.data() + LevelFile::kHeaderSize - 4, sizeof count);
        for (int32_t i = 0; i < count; ++i) {
            const size_t at = LevelFile::kHeaderSize + size_t(i) * kEntry;
            // The count comes from the file, so an entry that would run past its end stops the
            // walk.
            if (at + kEntry > level.size())
                break;
            // The round trip through c_str cuts the key at its first zero byte, so padding does
            // not spoil the lookup.
            const std::string key = level.substr(at, LevelFile::kKeySize - 1).c_str();
            const auto entry = keys.find(key);
            // The set spans all levels, so a key is kept from the first level in index order that
            // places it; unregistered keys never enter it.
            if (entry == keys.end() || !taken.insert(key).second)
                continue;
            const char* type = entry->second->Attribute("ClassName");
            records.push_back({level.substr(0, LevelFile::kHeaderSize), level.substr(at, kEntry),
                               type && std::string(type) == "Hero"});
        }
    }
    return records;
}

std::string FuzzWorld::EveryKeyLevel(const std::vector<Record>& records)
{
    // Needs at least one record, as the first one lends its header.
    std::string level = records.front().header;
    // High x and y come first, then low x and y, filling the header's first sixteen bytes.
    const float bounds[4] = {30000.0f, 8000.0f, -2000.0f, -8000.0f};
    std::memcpy(&level[0], bounds, sizeof bounds);
    const int32_t count = static_cast<int32_t>(records.size());
    std::memcpy(&level[LevelFile::kHeaderSize - 4], &count, sizeof count);
    for (const Record& record : records)
        level += record.entry;
    return level;
}

void FuzzWorld::RunOneFrame()
{
    // The world lives inside the lambda, so it is destroyed before glFinish even when a fatal
    // error skips the update or the drawing. The fixed step keeps the frame independent of real
    // time.
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        game.Update();
        game.Draw();
    });
    // The driver lets go of a frame's vertex buffers once the frame is done,
    // so that a run leaves nothing allocated for the leak check to scan for.
    glFinish();
}
