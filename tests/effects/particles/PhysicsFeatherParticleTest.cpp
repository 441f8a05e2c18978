/*
 * Checks a feather that is pushed away from a point and then falls. Its velocity is the push,
 * scaled by a timer that runs from 1 down to 0, plus a fall velocity that gravity keeps raising;
 * the draw angle turns to follow the sum. The tests build feathers directly and update them by
 * hand, without a particle list.
 */
#include "effects/particles/PhysicsFeatherParticle.h"

#include <cmath>

#include "effects/shattering/ShatterFixture.h"

namespace {

class PhysicsFeatherParticleTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        WritePicture("feather.tga", 32, 32);
        picture.Load("feather.tga");
    }

    Sprite picture;
};

TEST_F(PhysicsFeatherParticleTest, ThePushFadesOverASecondWhileTheFeatherTurnsIntoItsMotion)
{
    const struct {
        std::vector<Vector2> strip;
        float orientation;
    } rows[] = {
        {{{0, 0}, {40, 0}, {40, 10}, {0, 10}}, 0.0f},
        {{{0, 0}, {10, 0}, {10, 40}, {0, 40}}, 90.0f},
    };
    for (const auto& r : rows) {
        const std::vector<Vector2> uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Box2 bounds;
        bounds.Set4(r.strip, Vector2(0, 0));
        const Vector2 centre = bounds.GetCentre();
        // The first strip has its centre at (20, 5), and the push starts 50 units to the left of
        // it, so the push velocity must point straight right at the full 200. The upright strip
        // gets 90 degrees of orientation, which is added to its draw angle.
        PhysicsFeatherParticle f(centre, picture, r.strip, uvs, 3, centre - Vector2(50, 0), 200.0f, 3.0f, 1.0f);
        EXPECT_EQ(f.orientation, r.orientation);
        EXPECT_NEAR(f.push_velocity.x, 200.0f, 1e-3);
        EXPECT_NEAR(f.push_velocity.y, 0.0f, 1e-3);
        EXPECT_EQ(f.GetClassName(), "PhysicsStripParticle");
        GameEngine::SetDeltaTime(0.1f);
        f.Update();
        f.Update();
        // After 0.2 s the draw angle has fully turned to the motion.
        const Vector2 v = f.push_velocity * f.push_timer + f.fall_velocity;
        EXPECT_NEAR(f.push_timer, 0.8f, 1e-5);
        EXPECT_NEAR(f.angle, Vector2(-v.y, v.x).GetAxisAngle() + r.orientation, 1e-3);
        // With these nine the feather has had 1.1 s, a little over the second the push lasts, so
        // the timer must have stopped at 0 instead of going negative.
        for (int i = 0; i < 9; ++i)
            f.Update();
        // The push is spent: the feather only falls, ever faster.
        EXPECT_EQ(f.push_timer, 0.0f);
        const Vector2 before = f.position;
        // Gravity is added before the move, so the expected step uses the new fall velocity, not
        // the old one.
        const Vector2 fall = f.fall_velocity + f.gravity * 0.1f;
        f.Update();
        EXPECT_NEAR(f.position.x, before.x, 1e-3);
        EXPECT_NEAR(f.position.y, before.y + fall.y * 0.1f, 1e-3);
        f.Draw();
        EXPECT_FALSE(f.IsEndOfLife());
    }
}

TEST_F(PhysicsFeatherParticleTest, LifeCountsDownToAnExactEnd)
{
    PhysicsFeatherParticle f(Vector2(0, 0), picture, {{0, 0}, {1, 1}, {1, 0}}, {{0, 0}, {1, 1}, {1, 0}}, 0,
                             Vector2(0, 0), 10.0f, 0.25f, 1.0f);
    GameEngine::SetDeltaTime(0.1f);
    f.Update();
    f.Update();
    EXPECT_FALSE(f.IsEndOfLife());
    f.Update();
    // The third update uses up 0.3 s of a life of 0.25 s, yet the feather ends only with the
    // fourth.
    EXPECT_FALSE(f.IsEndOfLife());
    f.Update();
    EXPECT_TRUE(f.IsEndOfLife());
    // The life is held at 0 and does not keep the negative remainder.
    EXPECT_EQ(f.life, 0.0f);
    // A feather born dead draws without dividing by its zero life.
    PhysicsFeatherParticle dead(Vector2(0, 0), picture, {}, {}, 0, Vector2(0, 0), 10.0f, 0.0f, 1.0f);
    dead.Draw();
    // With no life to begin with, it counts as ended before any update.
    EXPECT_TRUE(dead.IsEndOfLife());
}

}  // namespace
