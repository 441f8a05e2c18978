/*
 * Checks the state a new game object starts with, how its alive flag passes through a save and a
 * load, and two geometry helpers. The object tests build a Camera first, because a new object
 * takes its camera box from the level bounds given to that camera.
 */
#include "world/GameObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

#include "support/TempDir.h"
#include "world/Camera.h"
#include "world/LevelGeometry.h"

namespace {

class Plain : public GameObject {
public:
    void Update() override {}
    // A unit box that differs from the level bounds, so a refreshed camera_box can be told from
    // the initial one.
    Box2 GetCameraBox() const override { return Box2(Vector2(1, 1), Vector2(0, 0)); }
};

TEST(GameObjectTest, ANewObjectSpansTheLevelUntilRefreshed)
{
    Camera camera(Box2(Vector2(500, 400), Vector2(-100, -50)));
    Plain o;
    EXPECT_EQ(o.camera_box.max, Vector2(500, 400));
    EXPECT_EQ(o.camera_box.min, Vector2(-100, -50));
    EXPECT_TRUE(o.alive);
    EXPECT_TRUE(o.drawn);
    EXPECT_FALSE(o.seen);
    EXPECT_FALSE(o.in_view);
    EXPECT_EQ(o.obj_num, -1);
    EXPECT_EQ(o.GetDrawZlevel(), 17);
    EXPECT_TRUE(o.CanDrawZLevel(0));
    EXPECT_FALSE(o.CanDrawZLevel(1));
    o.UpdateCameraBoxC();
    EXPECT_EQ(o.camera_box.max, Vector2(1, 1));
}

TEST(GameObjectTest, StateIsTheAliveFlagAsOneByte)
{
    Camera camera(Box2(Vector2(1, 1), Vector2(0, 0)));
    TempDir dir;
    const std::string path = dir / "state.bin";
    for (bool alive : {true, false}) {
        Plain o;
        o.alive = alive;
        FILE* out = std::fopen(path.c_str(), "wb");
        o.SaveState(out);
        std::fclose(out);
        Plain back;
        // Starting from the opposite value makes the test fail if LoadState leaves the flag
        // untouched.
        back.alive = !alive;
        FILE* in = std::fopen(path.c_str(), "rb");
        back.LoadState(in);
        EXPECT_EQ(std::ftell(in), 1L);
        std::fclose(in);
        EXPECT_EQ(back.alive, alive);
    }
}

TEST(LevelGeometryTest, BlurringACornerReplacesItByFourPoints)
{
    std::deque<Vector2> square = {Vector2(10, 10), Vector2(10, 0), Vector2(0, 0), Vector2(0, 10)};
    // Index 3, the corner (0, 10), gives way to four points: 4 - 1 + 4 = 7, with the new ones at 3
    // to 6.
    BlurPoint(square, 3, 0.2f, 2);
    ASSERT_EQ(square.size(), 7u);
    EXPECT_EQ(square[0], Vector2(10, 10));
    EXPECT_EQ(square[2], Vector2(0, 0));
    // The corner itself is gone; the new points stay inside the square.
    for (size_t i = 3; i < 7; ++i) {
        EXPECT_GT((square[i] - Vector2(0, 10)).Length(), 0.1f) << i;
        EXPECT_TRUE(square[i].x >= 0.0f && square[i].x <= 10.0f && square[i].y >= 0.0f && square[i].y <= 10.0f) << i;
    }
    EXPECT_LT(GetLineIdentFactor(Line2(Vector2(0, 0), Vector2(100, 0)), Line2(Vector2(10, 1), Vector2(20, 1))), 1.5f);
    // The same line run backwards must score as unrelated, so direction counts as much as
    // distance.
    EXPECT_GT(GetLineIdentFactor(Line2(Vector2(0, 0), Vector2(100, 0)), Line2(Vector2(20, 1), Vector2(10, 1))), 1e6f);
}

}  // namespace
