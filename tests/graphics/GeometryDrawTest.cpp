#include <gtest/gtest.h>

#include <array>
#include <mutex>

#include "app/files/AssetIndex.h"
#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"

namespace {

// Debug drawing over the sample pack's "white.tga", one unit a pixel.
class GeometryDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = &GLContext::WithRenderer();
        AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
        ForgetIndex();
        gl->BeginFrame(GLContext::kWidth, GLContext::kHeight);
    }

    void TearDown() override
    {
        SimpleSpriteManager::Instance()->Clear();
        ForgetIndex();
    }

    static void ForgetIndex() { ForgetAssetIndex(); }

    std::array<int, 4> At(int x, int y) const { return gl->ReadPixel(x, y); }

    GLContext* gl = nullptr;
};

const std::array<int, 4> kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(GeometryDrawTest, ALineIsAWhiteBandAlongTheSegment)
{
    Line2(Vector2(8, 32), Vector2(56, 32)).draw();
    EXPECT_EQ(At(32, 31), kWhite);
    EXPECT_EQ(At(32, 32), kWhite);
    EXPECT_EQ(At(32, 34), kBlack);
    EXPECT_EQ(At(32, 29), kBlack);
}

TEST_F(GeometryDrawTest, AColouredLineLiesOneUnitToTheLeftOfItsDirection)
{
    // Left of a segment running in +x is +y.
    Line2(Vector2(8, 32), Vector2(56, 32)).drawColor(1, 0, 0, 1);
    EXPECT_EQ(At(32, 33), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(At(32, 30), kBlack);
    gl->BeginFrame(GLContext::kWidth, GLContext::kHeight);
    Line2(Vector2(56, 32), Vector2(8, 32)).drawColor(0, 1, 0, 1);
    EXPECT_EQ(At(32, 30), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(At(32, 33), kBlack);
    // A segment of no length draws nothing and divides by nothing.
    gl->BeginFrame(GLContext::kWidth, GLContext::kHeight);
    Line2(Vector2(20, 20), Vector2(20, 20)).drawColor(1, 1, 1, 1);
    EXPECT_EQ(At(20, 20), kBlack);
}

TEST_F(GeometryDrawTest, ACircleIsTwelveChordsAndADiameter)
{
    Circle2(Vector2(32, 32), 24).draw();
    // Chord ends on the rim at every 30 degrees; the centre is on the diameter.
    EXPECT_EQ(At(55, 32), kWhite);
    EXPECT_EQ(At(32, 55), kWhite);
    EXPECT_EQ(At(8, 32), kWhite);
    EXPECT_EQ(At(32, 32), kWhite);
    // Inside, off the diameter, nothing.
    EXPECT_EQ(At(32, 44), kBlack);

    // The diameter turns with the angle.
    gl->BeginFrame(GLContext::kWidth, GLContext::kHeight);
    Circle2(Vector2(32, 32), 24).draw(90);
    EXPECT_EQ(At(32, 44), kWhite);
    EXPECT_EQ(At(44, 32), kBlack);
}

} // namespace
