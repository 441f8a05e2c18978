/*
 * Checks where a Plankton object scatters its specks, how drawing moves it between its two
 * z-levels, and how Wrap brings a position back into the window around the view. The first two
 * need an object placed in the decoration world, while Wrap is static and is tested without one.
 */
#include "effects/water/Plankton.h"

#include <gtest/gtest.h>

#include "effects/decoration/DecorationFixture.h"

namespace {

class PlanktonTest : public DecorationWorld {
protected:
    Plankton* MakePlankton() { return Make<Plankton>(Placed("plankton_area.tga", {Vector2(100, 100)}, 3)); }
};

TEST_F(PlanktonTest, SpecksAreScatteredOverTheTileOnTheBackLayer)
{
    Plankton* plankton = MakePlankton();
    ASSERT_EQ(plankton->specks.size(), 320u);
    for (const PlanktonSpeck& s : plankton->specks) {
        EXPECT_GE(s.x, 0.0f);
        EXPECT_LT(s.x, 840.0f);
        EXPECT_GE(s.y, 0.0f);
        EXPECT_LT(s.y, 640.0f);
        EXPECT_GE(s.phase, 0.0f);
        // The bound is a full turn in radians, so the phases cover the whole wave.
        EXPECT_LT(s.phase, 6.2831855f);
    }
    // Plankton starts in the far band, z-level -14.
    EXPECT_EQ(plankton->z_level, -14);
    EXPECT_EQ(plankton->speck.name, "smoke7.tga");
    EXPECT_EQ(plankton->speck.blend, 1u);
    EXPECT_EQ(plankton->GetCameraBox().min, plankton->GetSpriteBox().min);
    EXPECT_EQ(plankton->GetCameraBox().max, plankton->GetSpriteBox().max);
}

TEST_F(PlanktonTest, DrawingALayerMovesTheObjectToTheOther)
{
    Plankton* plankton = MakePlankton();
    struct Case {
        int drawn, before, after;
    };
    // Only drawing the level the object is on moves it, from -14 to 14 or back. Levels 3 and 0
    // change nothing, nor does drawing -14 while it is already on 14.
    const Case cases[] = {{-14, -14, 14}, {14, 14, -14}, {3, -14, -14}, {-14, 14, 14}, {0, 14, 14}};
    for (const Case& c : cases) {
        plankton->z_level = c.before;
        plankton->Draw(c.drawn);
        EXPECT_EQ(plankton->z_level, c.after) << c.drawn << " " << c.before;
        EXPECT_TRUE(plankton->CanDrawZLevel(c.after));
    }
}

TEST(PlanktonWrap, SpecksWrapIntoTheWindowAroundTheView)
{
    struct Case {
        Vector2 in, out;
    };
    // The window runs from -20 to 820 across and -20 to 620 up, both ends included, with periods
    // of 840 and 640. Far positions take several periods: -1700 + 2 * 840 = -20 and 2000 - 3 * 640
    // = 80.
    const Case cases[] = {
        {{100, 100}, {100, 100}},       {{900, 700}, {60, 60}},    {{-25, -30}, {815, 610}},
        {{820, 620}, {820, 620}},       {{-20, -20}, {-20, -20}},  {{-1700, 2000}, {-20, 80}},
    };
    for (const Case& c : cases) {
        const Vector2 out = Plankton::Wrap(c.in);
        EXPECT_FLOAT_EQ(out.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(out.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

}  // namespace
