#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/Manifest.h"
#include "support/HeroWorld.h"
#include "platform/ImageDecoder.h"
#include "support/RunProgram.h"

namespace {

// Window pixels (1280 x 720, y down) of the right pad and the jump pad.
constexpr int kRightX = 351, kJumpX = 1148, kPadY = 648;
constexpr int kFrames = 1320;
constexpr int kEvery = 100;

// Pictures of two families: the ground's and the marker's.
const char* const kGround = "stone_block_all_128.tga";
const char* const kMarker = "gnom_kepka.tga";

const char* const kRegistry = R"(<?xml version="1.0"?>
<Objects>
<Object File="hero.tga" ClassName="Hero"/>
<Object File="collider.tga" ClassName="Collider"/>
</Objects>
)";

LevelWriter::Object Record(const std::string& key, const Vector2& at, float scale = 1.0f)
{
    LevelWriter::Object o;
    o.key = key;
    o.plain_decoration = key != "hero.tga" && key != "collider.tga";
    o.record.picture = key;
    o.record.points = {at};
    o.record.scale = scale;
    o.record.z_level = 1;
    return o;
}

// Ground of squares 1000 units wide, top at 1000, with a pit 120 wide and
// far too deep to climb at x 700; a marker stands far beyond it, before the
// wall at x 3400 that ends the run.
std::string GapLevel()
{
    LevelWriter writer(Box2(Vector2(6000.0f, 3000.0f), Vector2(-1000.0f, -1000.0f)));
    const float scale = 1000.0f / 64.0f;
    const struct {
        float left;
        float bottom;
    } squares[] = {{-300.0f, 0.0f}, {820.0f, 0.0f}, {1820.0f, 0.0f}, {2820.0f, 0.0f}, {3400.0f, 1000.0f}};
    for (const auto& q : squares) {
        writer.Add(Record("collider.tga", Vector2(q.left + 468.0f, q.bottom + 468.0f), scale));
        // The ground's picture, so that the frames show it.
        writer.Add(Record(kGround, Vector2(q.left + 436.0f, q.bottom + 436.0f), 1000.0f / 128.0f));
    }
    writer.Add(Record("hero.tga", Vector2(200.0f, 1000.0f)));
    writer.Add(Record(kMarker, Vector2(3100.0f, 1000.0f), 2.0f));
    const std::vector<unsigned char> bytes = writer.Encode();
    return std::string(bytes.begin(), bytes.end());
}

// Touches are dropped until start-up is over and the controls act only once
// the level has come in, so the right pad is pressed again now and then;
// jump is tapped every 20 frames.
std::string Script()
{
    std::string text = "# hold the right pad and tap jump\n";
    for (int frame = 20; frame < kFrames; frame += 20) {
        if (frame % 100 == 0)
            text += std::to_string(frame) + " began " + std::to_string(kRightX) + " " + std::to_string(kPadY) + "\n";
        text += std::to_string(frame + 5) + " began " + std::to_string(kJumpX) + " " + std::to_string(kPadY) + "\n";
        text += std::to_string(frame + 8) + " ended " + std::to_string(kJumpX) + " " + std::to_string(kPadY) + "\n";
    }
    return text;
}

// Pixels of a family's colour in a captured frame; -1 when it cannot be read.
int PixelsOf(const std::string& path, Manifest::Family family)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageDecoder picture;
    if (!picture.Decode(bytes.data(), bytes.size()))
        return -1;
    const Rgba colour = Manifest::ColourOf(family);
    const unsigned step = picture.GetBytesPerPixel();
    int count = 0;
    for (size_t i = 0; i + 2 < picture.GetPixels().size(); i += step) {
        const unsigned char* p = &picture.GetPixels()[i];
        if (std::abs(p[0] - colour.r) < 12 && std::abs(p[1] - colour.g) < 12 && std::abs(p[2] - colour.b) < 12)
            ++count;
    }
    return count;
}

std::string Quote(const std::string& path)
{
    return "'" + path + "'";
}

using HeroTouchScriptTest = HeroWorld;

TEST_F(HeroTouchScriptTest, HoldingRightAndTappingJumpCarriesTheHeroOverTheGap)
{
    // Not the first level, whose story would keep the camera far out.
    UseOwnFolder({{"orrin_objects.xml", kRegistry}, {"forest02.bin", GapLevel()}});
    std::ofstream(data / "touches.txt") << Script();
    const std::string frames = data / "frames";
    std::filesystem::create_directories(frames);
    const ProgramRun run = RunProgram("--headless --dt 0.0166667 --level forest02.bin --frames " + std::to_string(kFrames) +
                                      " --capture-every " + std::to_string(kEvery) + " --capture " + Quote(frames) +
                                      " --touches " + Quote(data / "touches.txt") + " --assets " + Quote(assets.path()) +
                                      " --data " + Quote(data.path()));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // The first frame that shows the hero shows the gap ahead and not the
    // marker beyond it; the last shows the hero at the marker.
    std::vector<std::string> shots;
    for (int frame = kEvery; frame <= kFrames; frame += kEvery) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", frame);
        shots.push_back(frames + name);
    }
    size_t first = 0;
    while (first < shots.size() && PixelsOf(shots[first], Manifest::Family::Hero) < 500)
        ++first;
    ASSERT_LT(first + 1, shots.size());
    EXPECT_EQ(PixelsOf(shots[first], Manifest::Family::Enemy), 0);
    EXPECT_GT(PixelsOf(shots.back(), Manifest::Family::Hero), 500);
    EXPECT_GT(PixelsOf(shots.back(), Manifest::Family::Enemy), 500);
}

}  // namespace
