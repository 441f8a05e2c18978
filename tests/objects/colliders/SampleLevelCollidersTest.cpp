/*
 * Drops the hero at chosen places of the first pack level and checks the height at which its
 * colliders stop him.
 */
#include "support/HeroWorld.h"
#include "objects/colliders/AngularCollider.h"
#include "objects/colliders/DirectionalCollider.h"

namespace {

using SampleLevelCollidersTest = HeroWorld;

// The first sample level's one-way floor, slope and ground blocks hold the hero.
TEST_F(SampleLevelCollidersTest, TheFirstLevelsCollidersHoldTheHero)
{
    LoadLevel(0);
    // Exactly one of each, so a changed level fails here first.
    ASSERT_EQ(game->GetObjects("DirectionalCollider").size(), 1u);
    ASSERT_EQ(game->GetObjects("AngularCollider").size(), 1u);
    const struct {
        const char* what;
        Vector2 drop;
        float feet;
    } cases[] = {
        {"one-way floor", Vector2(2000.0f, 360.0f), 316.0f},
        {"block before the gap", Vector2(3630.0f, 260.0f), 196.0f},
        {"block after the gap", Vector2(3880.0f, 260.0f), 196.0f},
        {"in the gap", Vector2(3789.0f, 260.0f), 100.0f},
        {"slope", Vector2(2964.0f, 200.0f), 132.0f},
    };
    for (const auto& c : cases) {
        PlaceHero(c.drop);
        // Half a second is enough for the longest fall, 160 units into the gap.
        Frames(30);
        EXPECT_NEAR(Feet(), c.feet, 4.0f) << c.what;
        EXPECT_TRUE(hero->CanJump()) << c.what;
    }
}

}  // namespace
