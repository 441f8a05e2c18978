#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GraphicFile.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"
#include "tools/AnimationAssets.h"
#include "tools/Manifest.h"
#include "tools/WorldScenes.h"
#include "tools/paint/PaintJob.h"
#include "tools/paint/RoleGuess.h"

namespace {

using Family = Manifest::Family;
using Role = Manifest::Role;

// A figure's opaque box spans at least this part of its frame's larger side.
constexpr double kMinFill = 0.6;
// Consecutive frames differ in at least this part of their opaque pixels.
constexpr double kMinMotion = 0.05;
constexpr int kOpaque = 128;
// A pixel has changed when a channel moved by more than this.
constexpr int kChange = 32;

// The words of the hero's family members' animations.
const char* const kFamilyWords[] = {"son", "docher", "girl", "women", "kiss"};

struct Frame {
    std::unique_ptr<unsigned char[]> pixels;
    unsigned bpp = 0, width = 0, height = 0;

    bool Opaque(size_t i) const { return pixels[i * 4 + 3] >= kOpaque; }
};

Frame Load(const std::string& name)
{
    Frame out;
    out.pixels.reset(LoadGraphicFile(name, &out.bpp, &out.width, &out.height));
    return out;
}

// The larger side of the opaque box over the frame's larger side.
double FillOf(const Frame& f)
{
    unsigned x0 = f.width, y0 = f.height, x1 = 0, y1 = 0;
    bool any = false;
    for (unsigned y = 0; y < f.height; ++y)
        for (unsigned x = 0; x < f.width; ++x)
            if (f.Opaque(size_t{y} * f.width + x)) {
                any = true;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (!any)
        return 0.0;
    return static_cast<double>(std::max(x1 - x0 + 1, y1 - y0 + 1)) / std::max(f.width, f.height);
}

// The part of the pixels opaque in either frame that changed between them.
double MotionBetween(const Frame& a, const Frame& b)
{
    size_t opaque = 0, changed = 0;
    for (size_t i = 0; i < size_t{a.width} * a.height; ++i) {
        if (!a.Opaque(i) && !b.Opaque(i))
            continue;
        ++opaque;
        for (int c = 0; c < 4; ++c)
            if (std::abs(int{a.pixels[i * 4 + c]} - int{b.pixels[i * 4 + c]}) > kChange) {
                ++changed;
                break;
            }
    }
    return opaque ? static_cast<double>(changed) / opaque : 0.0;
}

bool IsCreature(const std::string& name, int width, int height, Family family)
{
    const Manifest::PictureRow row{name.c_str(), width, height, family, true, Manifest::Look::Disc};
    return RoleGuess::Of(row, PaintJob::For(row, 0, 1)) == Role::Enemy;
}

bool IsFamily(const AnimationAssets::Row& row)
{
    if (row.family != Family::Hero)
        return false;
    for (const char* word : kFamilyWords)
        if (row.anm.find(word) != std::string::npos)
            return true;
    return false;
}

std::vector<unsigned char> ReadWhole(const std::string& name)
{
    std::ifstream in(std::filesystem::path(TOBB_SAMPLE_ASSETS) / name, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The pack the build made, read the way the game reads it.
class PackFiguresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetAssetIndex();
    }
    void TearDown() override { ForgetAssetIndex(); }
};

} // namespace

TEST_F(PackFiguresTest, EveryEnemyAndBossFillsMostOfItsFrame)
{
    std::vector<std::string> figures;
    // The devil's record picture is the ember glow it hangs over, not a
    // body: its body is its animation.
    for (const Manifest::PictureRow& row : Manifest::Pictures())
        if (row.family == Family::Enemy && IsCreature(row.name, row.width, row.height, row.family) &&
            std::string(row.name) != "satana.tga")
            figures.push_back(row.name);
    for (const AnimationAssets::Row& row : AnimationAssets::Rows())
        if (row.family == Family::Enemy && IsCreature(row.frame_base, row.width, row.height, row.family))
            for (const std::string& frame : AnimationAssets::FrameNames(row))
                figures.push_back(frame);
    ASSERT_FALSE(figures.empty());
    for (const std::string& name : figures) {
        const Frame frame = Load(name);
        ASSERT_EQ(frame.bpp, 32u) << name;
        EXPECT_GE(FillOf(frame), kMinFill) << name;
    }
}

TEST_F(PackFiguresTest, EveryEnemyBossAndFamilyCycleMovesFromFrameToFrame)
{
    int cycles = 0;
    for (const AnimationAssets::Row& row : AnimationAssets::Rows()) {
        const bool enemy = row.family == Family::Enemy && IsCreature(row.frame_base, row.width, row.height, row.family);
        if (!enemy && !IsFamily(row))
            continue;
        ++cycles;
        const std::vector<std::string> names = AnimationAssets::FrameNames(row);
        for (size_t i = 1; i < names.size(); ++i) {
            const Frame before = Load(names[i - 1]), after = Load(names[i]);
            ASSERT_EQ(before.bpp, 32u) << names[i - 1];
            ASSERT_EQ(after.bpp, 32u) << names[i];
            EXPECT_GE(MotionBetween(before, after), kMinMotion) << names[i - 1] << " to " << names[i];
        }
    }
    EXPECT_GT(cycles, 0);
}

// Each world is built of its own material and has its own skyline: no
// block, ground piece or backdrop of one world is another's picture.
TEST_F(PackFiguresTest, NoTwoWorldsShareABlockOrBackdropPicture)
{
    std::map<std::vector<unsigned char>, std::string> seen;
    for (const WorldScene& scene : WorldScene::All()) {
        std::vector<std::string> names = {scene.block, scene.band, scene.post, scene.far_back, scene.near_back};
        names.insert(names.end(), scene.BlockPieces().begin(), scene.BlockPieces().end());
        for (const std::string& name : names) {
            const std::vector<unsigned char> file = ReadWhole(name);
            ASSERT_FALSE(file.empty()) << name;
            const auto [at, fresh] = seen.emplace(file, std::string(scene.prefix) + " " + name);
            EXPECT_TRUE(fresh || at->second.rfind(scene.prefix, 0) == 0)
                << name << " of " << scene.prefix << " is " << at->second;
        }
    }
}
