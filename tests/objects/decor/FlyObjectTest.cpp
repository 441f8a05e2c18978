/*
 * Throws FlyObject remains into a level with plain ground and steps the world, checking how long
 * they last, when their sound is heard and what they pass through. Throw hands the object to the
 * game, and Gone asks the game by class name, so waiting for the end never touches the object
 * itself.
 */
#include <string>

#include "graphics/Sprite.h"
#include "objects/DecorWorld.h"
#include "objects/decor/FlyObject.h"

namespace {

constexpr const char* kPicture = "gnom_kepka.tga";

class FlyObjectTest : public DecorWorld {
protected:
    FlyObject* Throw(const Vector2& at, const Vector2& velocity, const std::string& sound)
    {
        auto* remains = new FlyObject(Sprite(kPicture), at, 0.0f, velocity, 90.0f, 0);
        remains->SetCDSound(sound);
        game->Add(remains);
        return remains;
    }

    bool Gone() const { return game->GetObjects("FlyObject").empty(); }
};

TEST_F(FlyObjectTest, RemainsAreGoneFiveSecondsAfterTheyAreMadeWhereverTheyFall)
{
    const struct {
        const char* name;
        Vector2 velocity;
    } cases[] = {
        {"dropped onto the ground", Vector2(0.0f, 0.0f)},
        {"thrown up high", Vector2(0.0f, 1000.0f)},
    };
    LoadDecor(200.0f, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Throw(Vector2(600.0f, 400.0f), c.velocity, "");
        const int frames = StepsUntil([this] { return Gone(); }, 400);
        EXPECT_NEAR(frames * kDt, FlyObject::kLifetime, 3.0f * kDt);
    }
}

TEST_F(FlyObjectTest, RemainsSoundOnlyAtTheirFirstContactThenFallThroughTheGround)
{
    const struct {
        const char* sound;
        size_t plays;
    } cases[] = {
        {"BeeCollision", 1},
        {"", 0},
    };
    LoadDecor(200.0f, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        // Without this the sound of the first case would still be counted in the second, which
        // expects none.
        heard.clear();
        FlyObject* remains = Throw(Vector2(600.0f, 300.0f), Vector2(0.0f, -200.0f), c.sound);
        // The countdown is -1 until the first contact, so zero or more means the ground has been
        // touched.
        const int landed = StepsUntil([remains] { return remains->GetContactCountdown() >= 0; }, 120);
        ASSERT_LE(landed, 120);
        // Time for the countdown to run down to 0 and the body to sink more than 100 below the
        // ground.
        Steps(60);
        EXPECT_EQ(FramesOf("BeeCollision").size(), c.plays);
        EXPECT_EQ(remains->GetContactCountdown(), 0);
        EXPECT_LT(remains->GetBody()->GetPos().y, kGround - 100.0f);
        StepsUntil([this] { return Gone(); }, 400);
    }
}

TEST_F(FlyObjectTest, RemainsFallThroughTheHero)
{
    LoadDecor(600.0f, {});
    StandHero(Vector2(600.0f, kGround));
    const Box2 body = hero->GetAABB();
    // Starts 20 above the hero's box, so it has to cross the upper half of the body before the
    // wait ends.
    FlyObject* remains = Throw(Vector2(600.0f, body.max.y + 20.0f), Vector2(0.0f, -100.0f), "BeeCollision");
    const int inside = StepsUntil([remains, &body] { return remains->GetBody()->GetPos().y < body.GetCentre().y; }, 60);
    ASSERT_LE(inside, 60);
    EXPECT_EQ(remains->GetContactCountdown(), -1);
    EXPECT_TRUE(FramesOf("BeeCollision").empty());
}

}  // namespace
