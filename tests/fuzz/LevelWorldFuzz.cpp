// Level records with their numbers changed, loaded into a world over the
// sample pack: one record of every registry class the pack's levels place,
// read once, then per input a list of changes to the records' numbers (the
// class parameters, the points and their counts, the picture's fields); each
// world is built by its classes, run and drawn for a frame.
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// The first record of each registry key in the pack's levels, under the
// widest bounds among them.
std::string BaseLevel(const std::string& folder)
{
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
    // Bounds wide enough for records from every level.
    const float bounds[4] = {30000.0f, 8000.0f, -2000.0f, -8000.0f};
    std::memcpy(&header[0], bounds, sizeof bounds);
    const int32_t count = static_cast<int32_t>(records.size() / kEntry);
    std::memcpy(&header[LevelFile::kHeaderSize - 4], &count, sizeof count);
    return header + records;
}

std::string& Base()
{
    static std::string base;
    return base;
}

}  // namespace

// Pictures load through the renderer; the world's windows, sounds and
// animations are those of the game.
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
    Base() = BaseLevel(TOBB_FUZZ_ASSETS);
    return 0;
}

// Each six bytes of the input: the record (modulo their count), the field
// (modulo the fields), and the field's four new bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int> fields = NumberFields();
    std::string level = Base();
    const size_t records = (level.size() - LevelFile::kHeaderSize) / kEntry;
    for (size_t i = 0; records && i + 6 <= size; i += 6) {
        const size_t record = data[i] % records;
        const int field = fields[data[i + 1] % fields.size()];
        std::memcpy(&level[LevelFile::kHeaderSize + record * kEntry + LevelFile::kKeySize + size_t(field)], data + i + 2,
                    4);
    }
    FuzzInput::PutAsset("level.bin", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    FuzzInput::Run([] {
        Game game;
        game.Load("level.bin");
        GameEngine::SetDeltaTime(kDt);
        game.Update();
        game.Draw();
    });
    return 0;
}
