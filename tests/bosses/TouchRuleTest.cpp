// The bosses that share the touch rule, touched from the side while the
// hero rises through the air: a hero whose centre is below the body's
// centre is hurt, one above it is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BossWorld.h"
#include "bosses/BossDevil.h"
#include "bosses/BossPen.h"
#include "bosses/DevilBall.h"
#include "bosses/Hag.h"

namespace {

// The body a touch reaches and the contact handler that takes it.
struct Touched {
    Box2 body;
    std::function<void(const Vector2&)> touch;
};

class TouchRuleTest : public BossWorld {
protected:
    // Puts the hero against the body's left side, its centre `rise` above
    // the body's centre (below it when negative), moving up and off the
    // ground, and touches the body at the hero's side half way up: whether
    // the hero lost a heart.
    bool SideTouchHurts(const Touched& boss, float rise)
    {
        const Vector2 half = hero->GetAABB().GetHalfSize();
        const Vector2 centre = boss.body.GetCentre();
        hero->MoveTo(Vector2(boss.body.min.x - half.x, centre.y + rise));
        hero->SetVelocity(Vector2(0.0f, 200.0f));
        hero->UnSetCanJump();
        const int hearts = GameInterface::Instance()->hearts;
        boss.touch(Side());
        return GameInterface::Instance()->hearts < hearts;
    }

public:
    // The arenas of the bosses that use the rule, the fight resumed.
    Touched Hag()
    {
        auto* hag = StartArena<::Hag>("helowin10.bin", "Hag", true);
        Steps(10);
        return {hag->GetAABB(), [this, hag](const Vector2& p) { hag->OnCollision(hero, p); }};
    }

    Touched Penguin()
    {
        auto* pen = StartArena<BossPen>("winter05.bin", "BossPen", true);
        Steps(10);
        return {pen->GetAABB(), [this, pen](const Vector2& p) { pen->OnCollision(hero, p); }};
    }

    // A fireball of the devil's, held high in the arena's air.
    Touched Fireball()
    {
        auto* devil = StartArena<BossDevil>("hell10.bin", "BossDevil", true);
        Steps(2);
        auto* ball = new DevilBall(devil->fireball, Vector2(480.0f, 500.0f), 1.0f, false);
        game->Add(ball);
        return {ball->GetAABB(), [this, ball](const Vector2& p) { ball->OnCollision(hero, p); }};
    }
};

TEST_F(TouchRuleTest, ASideTouchHurtsAHeroBelowTheBodysCentreAndSparesOneRisingAboveIt)
{
    struct Case {
        const char* boss;
        Touched (TouchRuleTest::*start)();
    };
    const Case cases[] = {
        {"hag", &TouchRuleTest::Hag},
        {"devil's fireball", &TouchRuleTest::Fireball},
        {"penguin", &TouchRuleTest::Penguin},
    };
    for (const Case& c : cases) {
        for (const bool above : {true, false}) {
            SCOPED_TRACE(std::string(c.boss) + (above ? ", above the centre" : ", below the centre"));
            levels.reset();
            game = nullptr;
            const Touched boss = (this->*c.start)();
            ASSERT_NE(game, nullptr);
            // A quarter of the body's height off its centre: still beside
            // the body, never over its top.
            const float rise = 0.25f * (boss.body.max.y - boss.body.min.y);
            EXPECT_EQ(SideTouchHurts(boss, above ? rise : -rise), !above);
        }
    }
}

} // namespace
