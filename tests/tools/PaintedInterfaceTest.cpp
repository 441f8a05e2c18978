#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/AnimationAssets.h"
#include "tools/Manifest.h"
#include "tools/RgbaPicture.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/PaintJob.h"
#include "tools/paint/RoleGuess.h"
#include "tools/paint/RolePainter.h"

namespace {

// A manifest picture as the pack paints it, rows from the top.
RgbaPicture Painted(const Manifest::PictureRow& row, int frame = 0, int frames = 1)
{
    const PaintJob job = PaintJob::For(row, frame, frames);
    Canvas canvas(row.width, row.height);
    RolePainter::Paint(canvas, job, RoleGuess::Of(row, job));
    RgbaPicture picture(row.width, row.height);
    canvas.CopyTo(picture);
    return picture;
}

RgbaPicture Painted(const char* name)
{
    const Manifest::PictureRow* row = Manifest::FindPicture(name);
    EXPECT_NE(row, nullptr) << name;
    return row ? Painted(*row) : RgbaPicture(1, 1);
}

int Luminance(const Rgba& p)
{
    return (299 * p.r + 587 * p.g + 114 * p.b) / 1000;
}

bool White(const Rgba& p)
{
    return p.a > 200 && p.r > 245 && p.g > 245 && p.b > 245;
}

// The largest difference of a channel between two pixels.
int Spread(const Rgba& a, const Rgba& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// How far the colours along a row's middle third stray from its middle.
int RowSpread(const RgbaPicture& picture, int y)
{
    const int w = picture.GetWidth();
    int spread = 0;
    for (int x = w / 3; x < 2 * w / 3; ++x)
        spread = std::max(spread, Spread(picture.Get(x, y), picture.Get(w / 2, y)));
    return spread;
}

// How much colour a picture shows: each pixel's chroma weighted by its
// coverage, so a bright red heart outweighs a dim grey one of its size.
long Vividness(const RgbaPicture& picture)
{
    long vivid = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const Rgba p = picture.Get(x, y);
            vivid += static_cast<long>(std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b})) * p.a;
        }
    return vivid;
}

// The mean luminance of what a picture covers, weighted by coverage.
double MeanLuminance(const RgbaPicture& picture)
{
    double light = 0.0, cover = 0.0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            light += static_cast<double>(Luminance(picture.Get(x, y))) * picture.Get(x, y).a;
            cover += picture.Get(x, y).a;
        }
    return cover > 0.0 ? light / cover : 0.0;
}

// An arrow is tallest where its head meets its shaft: beside that column
// the head still stands tall on one side, the shaft is low on the other.
// Answers +1 for a head to the right, -1 to the left, 0 when unclear.
int ArrowHeadSide(const RgbaPicture& picture)
{
    const int w = picture.GetWidth(), h = picture.GetHeight();
    std::vector<int> heights(w, 0);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            heights[x] += White(picture.Get(x, y));
    const int base = static_cast<int>(std::max_element(heights.begin(), heights.end()) - heights.begin());
    const int span = std::max(2, std::min(w, h) / 12);
    int left = 0, right = 0;
    for (int d = 1; d <= span; ++d) {
        left += base - d >= 0 ? heights[base - d] : 0;
        right += base + d < w ? heights[base + d] : 0;
    }
    if (2 * right > 3 * left)
        return 1;
    if (2 * left > 3 * right)
        return -1;
    return 0;
}

} // namespace

// The game prints a caption over these buttons: the picture under it is the
// button alone, while a button the game does not caption carries its glyph.
TEST(PaintedInterfaceTest, AButtonTheGameCaptionsIsPlainUnderItsCaption)
{
    constexpr int kPlain = 24;
    for (const char* name : {"button_buy.png", "button_buy_d.png", "button_reset.png", "button_save_me.png"}) {
        SCOPED_TRACE(name);
        const RgbaPicture button = Painted(name);
        EXPECT_LT(RowSpread(button, button.GetHeight() / 2), kPlain);
    }
    const RgbaPicture offer = Painted("button_buy_5.png");
    EXPECT_GT(RowSpread(offer, offer.GetHeight() / 2), kPlain) << "an offer without a caption shows its coin";
}

// The left pad moves the hero left but shows "button_right.png"; the
// results' Next ("button_left2.png") leads on to the next level.
TEST(PaintedInterfaceTest, ArrowsPointTheWayTheirButtonsLead)
{
    struct Case {
        const char* name;
        int side;
    };
    const Case cases[] = {
        {"button_left2.png", 1},
        {"button_right.png", -1},
        {"button_left.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrowHeadSide(Painted(c.name)), c.side);
    }
}

// A reached level's pip (the first picture of each pair) stands out, in
// colour and in light, beside a dim one still to buy.
TEST(PaintedInterfaceTest, AReachedLevelsPipIsVividBesideOneStillToBuy)
{
    for (const auto& [lit, unlit] : {std::array<const char*, 2>{"h1.png", "h2.png"}, {"k1.png", "k2.png"}}) {
        SCOPED_TRACE(lit);
        const RgbaPicture on = Painted(lit), off = Painted(unlit);
        EXPECT_GT(Vividness(on), 3 * Vividness(off));
        EXPECT_GT(MeanLuminance(on), MeanLuminance(off) + 10);
    }
}

// The story's black lines read on a light, opaque bubble inside a dark
// outline.
TEST(PaintedInterfaceTest, StoryBubblesAreOpaqueLightAndOutlined)
{
    for (const char* name : {"text_panel.png", "text_panel2.png", "text_panel3.png", "text_panel4.png", "text_panel5.png"}) {
        SCOPED_TRACE(name);
        const RgbaPicture bubble = Painted(name);
        const int y = bubble.GetHeight() * 2 / 5;
        const Rgba middle = bubble.Get(bubble.GetWidth() / 2, y);
        EXPECT_EQ(middle.a, 255);
        EXPECT_GT(Luminance(middle), 220);
        bool outlined = false;
        for (int x = bubble.GetWidth() / 2; x >= 0 && bubble.Get(x, y).a > 0; --x)
            outlined = outlined || (bubble.Get(x, y).a > 200 && Luminance(bubble.Get(x, y)) < 80);
        EXPECT_TRUE(outlined);
    }
}

// The coins window's row background is a bar across its whole width, in the
// shop rows' blue, not a coin in its middle.
TEST(PaintedInterfaceTest, TheCoinsRowBackgroundIsABarAcrossTheRow)
{
    const RgbaPicture row = Painted("coin_line_back.png");
    const int y = row.GetHeight() / 2;
    for (const double at : {0.05, 0.5, 0.95}) {
        SCOPED_TRACE(at);
        const Rgba p = row.Get(static_cast<int>(at * row.GetWidth()), y);
        EXPECT_EQ(p.a, 255);
        EXPECT_GT(p.b, p.r + 40);
    }
}

// The dragon is no blob in the middle of its picture: standing, flying,
// turning and breathing fire its head rises in the upper left, where the
// game breathes its fire from; in every frame its tail reaches the right
// edge, either side of a solid body.
TEST(PaintedInterfaceTest, TheDragonHasAHeadUpLeftATailRightAndABody)
{
    const auto check = [](const RgbaPicture& dragon, bool upright) {
        const int w = dragon.GetWidth(), h = dragon.GetHeight();
        int head = 0, tail = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dragon.Get(x, y).a > 200) {
                    head += x < w / 4 && y < h / 3;
                    tail += x >= w * 7 / 8;
                }
        if (upright) {
            EXPECT_GT(head, 100);
        }
        EXPECT_GT(tail, 100);
        EXPECT_EQ(dragon.Get(w / 2, h * 2 / 3).a, 255) << "the body";
    };
    check(Painted("forest_dragon.tga"), true);
    int frames = 0;
    for (const AnimationAssets::Row& row : AnimationAssets::Rows()) {
        if (row.anm.rfind("dragon_", 0) != 0)
            continue;
        const std::vector<std::string> names = AnimationAssets::FrameNames(row);
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const Manifest::PictureRow frame{names[i].c_str(), row.width, row.height, row.family, true,
                                             Manifest::Look::Disc};
            const bool hurt = row.anm.find("kicked") != std::string::npos || row.anm.find("death") != std::string::npos;
            check(Painted(frame, static_cast<int>(i), row.count), !hurt);
            ++frames;
        }
    }
    EXPECT_GT(frames, 0);
}

// A tree's crown is round at the top: no leaf reaches the picture's top row
// or its sides, where the picture would cut it flat.
TEST(PaintedInterfaceTest, TreeCrownsStayInsideTheirPictures)
{
    for (const char* name : {"decor_treehouse.tga", "tree1.tga", "tree2.tga", "tree3.tga", "green_tree_1.tga",
                             "green_tree_2.tga"}) {
        SCOPED_TRACE(name);
        const RgbaPicture tree = Painted(name);
        const int w = tree.GetWidth(), h = tree.GetHeight();
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(tree.Get(x, 0).a, 0) << "top row, column " << x;
        for (int y = 0; y < h * 3 / 4; ++y) {
            ASSERT_EQ(tree.Get(0, y).a, 0) << "left column, row " << y;
            ASSERT_EQ(tree.Get(w - 1, y).a, 0) << "right column, row " << y;
        }
    }
}

// The hint panel's text is printed black: its face is light.
TEST(PaintedInterfaceTest, TheHintPanelIsLightBehindItsBlackText)
{
    const RgbaPicture panel = Painted("help_panel.tga");
    const Rgba face = panel.Get(panel.GetWidth() / 2, panel.GetHeight() / 2);
    EXPECT_GT(face.a, 200);
    EXPECT_GT(Luminance(face), 190);
}
