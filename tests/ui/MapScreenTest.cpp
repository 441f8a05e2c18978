#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/GraphicFile.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "ui/map/MBack.h"

namespace {

// Which pixels of a band picture are drawn (alpha above half), in the rows
// that lie behind the dark strip of level buttons: the strip's half height
// is 150 ksr, shifted up by 10 ksr, and the band stands from the screen's
// bottom, its first file row at the bottom.
struct StripMask {
    std::vector<bool> drawn;
    int width = 0;
    int rows = 0;

    StripMask(const std::string& file, float bandHeight)
    {
        unsigned bpp = 0, w = 0, h = 0;
        const std::unique_ptr<unsigned char[]> pixels(LoadTGA2(file, &bpp, &w, &h));
        EXPECT_EQ(bpp, 32u) << file;
        const float k = DXRenderSystem::ksr, cy = DXRenderSystem::screen_center.y;
        const int first = std::max(0, int((cy - 140.0f * k) / bandHeight * h));
        const int last = std::min(int(h), int((cy + 160.0f * k) / bandHeight * h));
        width = int(w);
        rows = last - first;
        for (int y = first; y < last; ++y)
            for (unsigned x = 0; x < w; ++x)
                drawn.push_back(pixels[(size_t(y) * w + x) * 4 + 3] > 127);
    }

    double Cover() const { return double(std::count(drawn.begin(), drawn.end(), true)) / drawn.size(); }

    // The share of the common rows' pixels drawn in one picture and not the other.
    double Unlike(const StripMask& other) const
    {
        const size_t n = std::min(drawn.size(), other.drawn.size());
        size_t differ = 0;
        for (size_t i = 0; i < n; ++i)
            differ += drawn[i] != other.drawn[i];
        return double(differ) / n;
    }
};

std::string FileOf(const Sprite& picture)
{
    return picture.name.substr(0, picture.name.find(".tga") + 4);
}

class MapScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeMenu();
        map->state = Map::kIdle;
    }
};

TEST_F(MapScreenTest, EachLevelHasItsPage)
{
    const struct {
        int level;
        int page;
    } cases[] = {{0, 0}, {1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {37, 6}, {42, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(Map::PageOfLevel(c.level), c.page) << c.level;
}

TEST_F(MapScreenTest, OnlyTheButtonsDrawnThisFrameHaveLiveBoxes)
{
    map->DrawZ();
    const float a = 0.7f * DXRenderSystem::ks;
    const Vector2 centre = DXRenderSystem::screen_center;
    const float page0[7] = {-392.15f, -265.65f, -139.15f, -12.65f, 113.85f, 240.35f, 387.15f};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(map->levelBoxes[i].GetCentre(), centre + Vector2(page0[i], 41.25f), 1e-3f);
        EXPECT_NEAR(map->levelBoxes[i].GetHalfSize().x, 104.0f * a, 1e-3);
    }
    // At rest on page 0 the next page's buttons stand a page to the right.
    ExpectNear(map->levelBoxes[7].GetCentre(), centre + Vector2(Map::PageWidth() - 360.1f, 44.375f), 1e-2f);
    EXPECT_LT(map->levelBoxes[13].max.x, -900.0f);
    // A tap on the first button stores it and closes the curtain.
    const Vector2 first = map->levelBoxes[0].GetCentre();
    map->OnMouseDown(first);
    map->OnEndTouch(first);
    EXPECT_EQ(map->state, Map::kChosen);
    EXPECT_EQ(map->phase, 0.0f);
    EXPECT_EQ(players->GetCurLevelNum(), 0);
}

TEST_F(MapScreenTest, TouchesAndKeysDoNothingOutsideTheIdleMapOrWhileLocked)
{
    map->DrawZ();
    const Vector2 first = map->levelBoxes[0].GetCentre();
    for (int state : {int(Map::kTitle), int(Map::kMapIn), int(Map::kPlay)}) {
        map->state = state;
        map->OnMouseDown(first);
        map->OnEndTouch(first);
        EXPECT_FALSE(map->OnRD());
        EXPECT_EQ(map->state, state);
    }
    map->state = Map::kIdle;
    map->inputLock = Map::kWindowInputLock;
    map->OnMouseDown(first);
    map->OnEndTouch(first);
    EXPECT_EQ(map->state, Map::kIdle);
    for (int i = 0; i < 3; ++i)
        map->Update();
    EXPECT_EQ(map->inputLock, 0);
}

TEST_F(MapScreenTest, TheKeysStepThroughTheLevelsAndTheirPages)
{
    EXPECT_FALSE(map->OnLU());
    players->SetCurLevelNum(6);
    EXPECT_TRUE(map->OnRD());
    EXPECT_EQ(players->GetCurLevelNum(), 7);
    EXPECT_NEAR(map->scrollTarget, Map::PageWidth(), 0.01f);
    // Far from its target, the map takes no key.
    EXPECT_FALSE(map->OnRD());
    map->scroll = map->scrollTarget;
    players->SetCurLevelNum(42);
    EXPECT_FALSE(map->OnRD());
    map->OnADown();
    map->OnAUp();
    EXPECT_EQ(map->state, Map::kChosen);
    EXPECT_EQ(players->GetCurLevelNum(), 42);
}

TEST_F(MapScreenTest, TheMapFadesOutUnderTheShop)
{
    Map::mapAlpha = 1.0f;
    menu->ShowWindow("ShopWindow");
    map->DrawZ();
    EXPECT_FLOAT_EQ(Map::mapAlpha, 0.75f);
    menu->HideWinodw("ShopWindow");
    map->DrawZ();
    EXPECT_FLOAT_EQ(Map::mapAlpha, 1.0f);
}

TEST_F(MapScreenTest, TheCurtainHasFortyNineCloudsThatOpenAScreenWidthOutward)
{
    const float W = DXRenderSystem::screen_size.x;
    ASSERT_EQ(map->cloudsClosed.size(), 49u);
    ASSERT_EQ(map->cloudsOpen.size(), 49u);
    const Vector2 centre = DXRenderSystem::screen_center;
    ExpectNear(map->cloudsClosed[45], Vector2(0, 0) - centre);
    ExpectNear(map->cloudsClosed[47], DXRenderSystem::screen_size - centre);
    for (size_t i = 0; i < 49; ++i) {
        const Vector2 closed = map->cloudsClosed[i];
        EXPECT_NEAR((map->cloudsOpen[i] - closed).Length(), W, 0.01f) << i;
        EXPECT_GT(map->cloudsOpen[i].Length(), closed.Length()) << i;
    }
    map->DrawClouds(0.5f, 1.0f);
    ExpectNear(map->cloudsNow[3], (map->cloudsClosed[3] + map->cloudsOpen[3]) * 0.5f, 1e-3f);
    map->DrawClouds(2.0f, 1.0f);
    ExpectNear(map->cloudsNow[3], map->cloudsOpen[3], 1e-3f);
}

TEST_F(MapScreenTest, TheSevenWorldsHoldSixtyDecorations)
{
    const int counts[MBack::kWorlds] = {6, 11, 8, 7, 7, 10, 11};
    size_t total = 0;
    for (int i = 0; i < MBack::kWorlds; ++i) {
        const MBack& back = map->worlds[i];
        EXPECT_EQ(back.world, i);
        EXPECT_EQ(back.decorPictures.size(), size_t(counts[i])) << i;
        EXPECT_EQ(back.decorPositions.size(), back.decorPictures.size());
        for (const Vector2& parallax : back.decorParallax)
            EXPECT_TRUE(parallax.x == -0.5f || parallax.x == -0.3f);
        total += back.decorPictures.size();
    }
    EXPECT_EQ(total, 60u);
    // The caves have no near band; the forest's far band keeps 100 units of sky.
    EXPECT_EQ(map->worlds[1].frontLayer.texture, nullptr);
    EXPECT_NE(map->worlds[0].frontLayer.texture, nullptr);
    const float H = DXRenderSystem::screen_size.y;
    EXPECT_EQ(map->worlds[0].backHeight, H - 100.0f);
    EXPECT_EQ(map->worlds[1].backHeight, H);
    EXPECT_EQ(map->worlds[3].frontHeight, H - 250.0f);
    // A hanging stalactite reaches 20 units above the top, mirrored both ways
    // but the last, which is only upside down.
    const MBack& cave = map->worlds[1];
    const float h = float(Manifest::FindPicture("stalaktit_9.tga")->height);
    EXPECT_NEAR(cave.decorPositions[5].y, H - h * 0.879f + 20.0f, 1e-3);
    EXPECT_NEAR(cave.decorPositions[9].y, H - h * 0.905f + 30.0f, 1e-3);
    EXPECT_TRUE(cave.decorPictures[5].flipX && cave.decorPictures[5].flipY);
    EXPECT_TRUE(!cave.decorPictures[10].flipX && cave.decorPictures[10].flipY);
    EXPECT_EQ(map->worlds[4].decorScales[3], 2.7f);
    EXPECT_EQ(map->worlds[4].decorPositions[4], Vector2(500, -100));
}

// Each world's page shows its own pictures, and behind the strip of level
// buttons its far band holds art of its own shape: not the sky alone, and
// not another world's skyline in other colours.
TEST_F(MapScreenTest, EachWorldsStripShowsArtOfItsOwn)
{
    std::set<std::string> files;
    std::vector<StripMask> strips;
    for (int i = 0; i < MBack::kWorlds; ++i) {
        SCOPED_TRACE(i);
        const MBack& back = map->worlds[i];
        for (const Sprite* picture : {&back.sky, &back.backLayer, &back.frontLayer}) {
            if (i == 1 && picture == &back.frontLayer)
                continue;
            ASSERT_NE(picture->texture, nullptr);
            EXPECT_TRUE(files.insert(FileOf(*picture)).second) << picture->name;
        }
        strips.emplace_back(FileOf(back.backLayer), back.backHeight);
        EXPECT_GT(strips.back().rows, 0);
        EXPECT_GT(strips.back().Cover(), 0.1) << back.backLayer.name;
    }
    for (int i = 0; i < MBack::kWorlds; ++i)
        for (int j = i + 1; j < MBack::kWorlds; ++j)
            EXPECT_GT(strips[size_t(i)].Unlike(strips[size_t(j)]), 0.15) << "worlds " << i << " and " << j;
}

// The landscape bands repeat sideways: across the join of a band's right
// edge to its left one, and on the columns to either side, the picture
// changes no more than between neighbouring columns inside it.
TEST_F(MapScreenTest, TheLandscapeBandsRepeatWithoutASeam)
{
    for (const MBack& back : map->worlds) {
        for (const Sprite* band : {&back.backLayer, &back.frontLayer}) {
            if (!band->texture)
                continue;
            SCOPED_TRACE(band->name);
            unsigned bpp = 0, w = 0, h = 0;
            const std::unique_ptr<unsigned char[]> pixels(LoadTGA2(FileOf(*band), &bpp, &w, &h));
            ASSERT_EQ(bpp, 32u);
            // The mean difference of two columns over every channel.
            const auto step = [&](unsigned a, unsigned b) {
                double sum = 0.0;
                for (unsigned y = 0; y < h; ++y)
                    for (unsigned c = 0; c < 4; ++c)
                        sum += std::abs(int(pixels[(size_t(y) * w + a) * 4 + c]) -
                                        int(pixels[(size_t(y) * w + b) * 4 + c]));
                return sum / (h * 4.0);
            };
            double inside = 0.0;
            int samples = 0;
            for (unsigned x = 0; x + 1 < w; x += 16, ++samples)
                inside += step(x, x + 1);
            inside /= samples;
            for (const auto& pair : {std::pair<unsigned, unsigned>{w - 2, w - 1}, {w - 1, 0}, {0, 1}})
                EXPECT_LE(step(pair.first, pair.second), 2.0 * inside + 4.0) << pair.first << " to " << pair.second;
        }
    }
}

} // namespace
