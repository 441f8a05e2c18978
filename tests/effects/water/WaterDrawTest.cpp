#include "effects/water/SplineWater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "WaterFixture.h"
#include "effects/water/SplineLava.h"
#include "support/GLContext.h"

namespace {

using WaterDrawTest = WaterTest;

// The window shows 320 x 320 units, 5 a pixel.
constexpr float kUnits = 320.0f;
constexpr float kUnitsPerPixel = kUnits / GLContext::kWidth;

bool Lit(const GLContext& gl, int x, int y)
{
    const auto p = gl.ReadPixel(x, y);
    return p[0] + p[1] + p[2] > 30;
}

// The highest lit pixel of each pixel column, after both draw passes.
std::vector<int> Tops(SplineWater& water)
{
    GLContext& gl = GLContext::Instance();
    gl.BeginFrame(kUnits, kUnits);
    water.Draw(-4);
    water.Draw(water.GetZLevel());
    std::vector<int> tops;
    for (int x = 0; x < GLContext::kWidth; ++x) {
        int top = -1;
        for (int y = 0; y < GLContext::kHeight; ++y)
            if (Lit(gl, x, y))
                top = y;
        tops.push_back(top);
    }
    return tops;
}

TEST_F(WaterDrawTest, TheSurfacesOfWaterAndLavaBobOverTheirBodies)
{
    const struct {
        const char* name;
        std::function<SplineWater*()> make;
    } rows[] = {
        {"water", [this] { return MakeWater({Vector2(0, 200), Vector2(300, 200)}, 100.0f); }},
        {"lava", [this] { return Make<SplineLava>(Record("lava0_128.tga", {Vector2(0, 200), Vector2(300, 200)}, 100.0f)); }},
    };
    for (const auto& r : rows) {
        SplineWater* water = r.make();
        const std::vector<int> before = Tops(*water);
        for (int i = 0; i < 13; ++i)
            Tick();
        const std::vector<int> after = Tops(*water);
        int moved = 0;
        // Columns between the first and the last drawn columns of the strip.
        for (int x = 8; x < 52; ++x) {
            const float y = after[x] * kUnitsPerPixel;
            EXPECT_NEAR(y, 200.0f, 0.35f * 64.0f) << r.name << " column " << x;
            moved += before[x] != after[x];
        }
        EXPECT_GT(moved, 0) << r.name;
        // The deep body fills the water below the band, down to its depth.
        EXPECT_TRUE(Lit(GLContext::Instance(), 30, static_cast<int>(60.0f / kUnitsPerPixel))) << r.name;
        DestroyObjects();
    }
}

// The red, green and blue of the deep body's middle pixel, drawn alone.
std::array<int, 4> BodyColour(SplineWater& water)
{
    GLContext& gl = GLContext::Instance();
    gl.BeginFrame(kUnits, kUnits);
    water.Draw(water.GetZLevel());
    return gl.ReadPixel(30, static_cast<int>(60.0f / kUnitsPerPixel));
}

TEST_F(WaterDrawTest, TheRecordsColourTintsTheWater)
{
    SplineWater* white = MakeWater({Vector2(0, 200), Vector2(300, 200)}, 100.0f);
    const std::array<int, 4> plain = BodyColour(*white);
    DestroyObjects();
    LevelWriter::Object object = Record("water0_128.tga", {Vector2(0, 200), Vector2(300, 200)}, 100.0f);
    const float swamp[4] = {0.5f, 1.0f, 0.25f, 1.0f};
    std::copy(std::begin(swamp), std::end(swamp), object.record.colour);
    SplineWater* tinted = Make<SplineWater>(object);
    const std::array<int, 4> green = BodyColour(*tinted);
    EXPECT_NEAR(green[0], plain[0] * 0.5, 3.0);
    EXPECT_NEAR(green[1], plain[1], 3.0);
    EXPECT_NEAR(green[2], plain[2] * 0.25, 3.0);
    DestroyObjects();
}

}  // namespace
