// Level records with their numbers changed, loaded into a world over the
// sample pack: one record of every registry class the pack's levels place,
// read once, then per input a list of changes to the records' numbers (the
// class parameters, the points and their counts, the picture's fields); the
// hero and the records changed make a small world, built by its classes, run
// and drawn for a frame.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <GLES/gl.h>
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

constexpr float kDt = 1.0f / 60.0f;
constexpr size_t kEntry = LevelFile::kKeySize + LevelFile::kRecordSize;

// The four-byte fields of a record an input may set.
std::vector<int> NumberFields()
{
    using namespace LevelFile::Offset;
    std::vector<int> fields = {kParam1,   kParam1 + 4, kParam2, kParam2 + 4,     kScale,          kRotation,
                               kZLevel,   kKind,       kAnchor, kPointCount,     kParallaxFactor, kParallaxOrigin,
                               kColour,   kBlend,      kShadowDistance, kShadowAngle};
    for (int i = 0; i < 16; ++i)
        fields.push_back(kPoints + 4 * i);
    return fields;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A record of the pack's levels with the header of the level it stands in.
struct BaseRecord {
    std::string header;
    std::string entry;
};

struct Base {
    std::vector<BaseRecord> records;
    size_t hero = 0;  // the hero's record, in every world
};

// The first record of each registry key in the pack's levels.
Base ReadBase(const std::string& folder)
{
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> keys;
    std::string error;
    Game::ParseRegistry(ReadFile(folder + "/orrin_objects.xml"), document, keys, error);
    std::ifstream index(folder + "/files.txt");
    std::set<std::string> taken;
    Base base;
    for (std::string name; std::getline(index, name);) {
        if (name.size() < 5 || name.compare(name.size() - 4, 4, ".bin") != 0)
            continue;
        const std::string level = ReadFile(folder + "/" + name);
        int32_t count = 0;
        if (level.size() < size_t(LevelFile::kHeaderSize))
            continue;
        std::memcpy(&count, level.data() + LevelFile::kHeaderSize - 4, sizeof count);
        for (int32_t i = 0; i < count; ++i) {
            const size_t at = LevelFile::kHeaderSize + size_t(i) * kEntry;
            if (at + kEntry > level.size())
                break;
            const std::string key = level.substr(at, LevelFile::kKeySize - 1).c_str();
            const auto entry = keys.find(key);
            if (entry == keys.end() || !taken.insert(key).second)
                continue;
            const char* type = entry->second->Attribute("ClassName");
            if (type && std::string(type) == "Hero")
                base.hero = base.records.size();
            base.records.push_back({level.substr(0, LevelFile::kHeaderSize), level.substr(at, kEntry)});
        }
    }
    return base;
}

Base& TheBase()
{
    static Base base;
    return base;
}

// At most this many records besides the hero in one world: a small world
// loads in a few milliseconds, and a fault of one class shows in it alone.
constexpr size_t kMaxRecords = 6;

// The level of an input: the hero and the records its changes touch, each
// six bytes naming a record (modulo their count), a field (modulo the
// fields) and four bytes to flip in it (zeros keep the record as the pack
// has it); under the header of the level the first touched record comes
// from.
std::string LevelOf(const uint8_t* data, size_t size)
{
    static const std::vector<int> fields = NumberFields();
    const Base& base = TheBase();
    std::vector<size_t> chosen = {base.hero};
    std::vector<std::string> entries = {base.records[base.hero].entry};
    for (size_t i = 0; i + 6 <= size; i += 6) {
        const size_t record = data[i] % base.records.size();
        size_t slot = std::find(chosen.begin(), chosen.end(), record) - chosen.begin();
        if (slot == chosen.size()) {
            if (chosen.size() > kMaxRecords)
                continue;
            chosen.push_back(record);
            entries.push_back(base.records[record].entry);
        }
        const int field = fields[data[i + 1] % fields.size()];
        char* bytes = &entries[slot][LevelFile::kKeySize + size_t(field)];
        for (size_t b = 0; b < 4; ++b)
            bytes[b] = static_cast<char>(bytes[b] ^ data[i + 2 + b]);
    }
    std::string level = base.records[chosen.size() > 1 ? chosen[1] : base.hero].header;
    const int32_t count = static_cast<int32_t>(entries.size());
    std::memcpy(&level[LevelFile::kHeaderSize - 4], &count, sizeof count);
    for (const std::string& entry : entries)
        level += entry;
    return level;
}

// Every record as the pack has it, in one world.
std::string WholeLevel()
{
    const Base& base = TheBase();
    std::string level = base.records[base.hero].header;
    const int32_t count = static_cast<int32_t>(base.records.size());
    std::memcpy(&level[LevelFile::kHeaderSize - 4], &count, sizeof count);
    for (const BaseRecord& record : base.records)
        level += record.entry;
    return level;
}

void Play(const std::string& level)
{
    FuzzInput::PutAsset("level.bin", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        GameEngine::SetDeltaTime(kDt);
        game.Update();
        game.Draw();
    });
    // The driver lets go of a frame's vertex buffers once the frame is done.
    glFinish();
}

}  // namespace

// Pictures load through the renderer; the world's windows, sounds and
// animations are those of the game. One world of every record makes the
// pack's pictures resident first, so that an input's world allocates no
// lasting picture and the leak check need not scan after it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static OffscreenGL gl(64, 64);
    ServiceHooks::Install();
    LevelHooks::Install();
    game_system.Init(1280, 720);
    FuzzInput::LinkAssets(TOBB_FUZZ_ASSETS);
    CkConfig config(nullptr);
    config.noDevice = true;
    config.clock = [] { return static_cast<double>(GameEngine::GetGameTime()); };
    CkInit(&config);
    static SoundManager sounds("");
    static Menu menu;
    AnimatedSprite::LoadAniList();
    TheBase() = ReadBase(TOBB_FUZZ_ASSETS);
    Play(WholeLevel());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Play(LevelOf(data, size));
    return 0;
}
