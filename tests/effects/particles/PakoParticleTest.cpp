/*
 * Checks the stars that circle the hero and later fly off. While circling, a star works out its
 * place from the hero's centre and the game time; once the static switch set by EnableFly is on,
 * its next update lets it go along its last velocity, and it fades. The switch is shared by the
 * stars and outlives a test, so the fixture turns it off before and after each one. Only tests
 * that need a hero load the level.
 */
#include <cmath>
#include <memory>
#include <string>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/PakoParticle.h"
#include "effects/particles/ParticleManager.h"
#include "hero/Hero.h"
#include "support/LevelFolderTest.h"
#include "tools/PackSection.h"
#include "world/Game.h"

namespace {

constexpr float kStep = 1.0f / 32.0f;

// A sample level with only the hero's registry rows, so that the stars have
// a hero to circle.
class PakoParticleTest : public LevelFolderTest {
protected:
    void SetUp() override
    {
        LevelFolderTest::SetUp();
        std::string registry;
        for (const PackSection::RegistryRow& row : PackSections::HeroAndColliders().registry)
            registry += "<Object File=\"" + row.key + "\" ClassName=\"" + row.class_name + "\"/>\n";
        WriteRegistry(registry);
        // A fixed seed repeats the same random draws in each run.
        SeedRandom(3);
        GameEngine::SetDeltaTime(kStep);
        // Any hero without immortality, in an earlier test too, sends the stars off.
        PakoParticle::EnableFly(false);
    }

    // The switch is static, so a later test would otherwise start with its stars flying off. The
    // game goes before the base fixture is torn down.
    void TearDown() override
    {
        PakoParticle::EnableFly(false);
        game.reset();
        LevelFolderTest::TearDown();
    }

    void LoadLevel()
    {
        game = std::make_unique<Game>();
        game->Load("forest02.bin");
        ASSERT_NE(Hero::Instance(), nullptr);
    }

    // The middle of the physics box, which is the point the stars circle.
    static Vector2 HeroCentre() { return Hero::Instance()->GetHeroPhysics()->GetAABB().GetCentre(); }

    std::unique_ptr<Game> game;
};

TEST_F(PakoParticleTest, AStarCirclesTheHeroPassingBehindAndInFront)
{
    LoadLevel();
    PakoParticle star(Vector2(0, 40));
    EXPECT_EQ(star.sprite.blend, 1u);
    // The sign gives the direction of circling, so the range 3 to 8 holds for the size alone.
    EXPECT_GE(std::fabs(star.orbit_speed), 3.0f);
    EXPECT_LT(std::fabs(star.orbit_speed), 8.0f);
    bool behind = false;
    bool inFront = false;
    // 64 steps are two seconds, at least 6 radians at the slowest speed. That is more than half a
    // turn, so cos takes both signs and both z values are met.
    for (int i = 0; i < 64; ++i) {
        GameEngine::SetDeltaTime(kStep);
        const Vector2 before = star.position;
        star.Update();
        const float a = GameEngine::GetGameTime() * star.orbit_speed + star.phase;
        // An ellipse 30 wide and 12 high to each side of its centre, which lies 40 above the
        // hero's. In the upper half, where cos is positive, the star is behind the hero at z -1;
        // otherwise it is at z 0.
        const Vector2 expected = HeroCentre() + Vector2(30 * std::sin(a), 40 + 12 * std::cos(a));
        EXPECT_NEAR((star.position - expected).Length(), 0.0f, 1e-3f);
        EXPECT_EQ(star.z, std::cos(a) > 0 ? -1 : 0);
        // The velocity is not the circling speed, which is at most 8 * 30 = 240. It holds the
        // direction of motion at a length of 600, ready for flying off.
        EXPECT_NEAR(star.velocity.Length(), 600.0f, 1e-2f);
        EXPECT_GT(Dot(star.velocity, star.position - before), 0.0f);
        behind = behind || star.z == -1;
        inFront = inFront || star.z == 0;
    }
    EXPECT_TRUE(behind);
    EXPECT_TRUE(inFront);
    EXPECT_FALSE(star.IsEndOfLife());
}

TEST_F(PakoParticleTest, FlyingOffEveryStarLeavesAt600AndFadesWithinHalfASecond)
{
    LoadLevel();
    ParticleManager& particles = *ParticleManager::Instance();
    PakoParticle* stars[] = {new PakoParticle(Vector2(0, 30)), new PakoParticle(Vector2(10, 60))};
    for (PakoParticle* star : stars) {
        // The manager owns the stars from here. One update before the switch gives each a place on
        // its orbit and a velocity to leave with.
        particles.Add(star);
        star->Update();
    }
    PakoParticle::EnableFly(true);
    const Vector2 from = stars[0]->position;
    const Vector2 velocity = stars[0]->velocity;
    for (int i = 0; i < 16; ++i)
        particles.Update();
    // Half a second at the speed it had when it was let go.
    EXPECT_TRUE(stars[0]->flying);
    EXPECT_NEAR((stars[0]->position - from - velocity * 0.5f).Length(), 0.0f, 1e-2f);
    EXPECT_GT(stars[1]->brightness, 0.0f);
    // Brightness falls by 2 a second, so 16 steps of 1/32 use up the whole 1. What is left is a
    // trace above 0, which keeps the star in the list until the next update.
    EXPECT_LT(stars[1]->brightness, 1e-6f);
    particles.Update();
    EXPECT_TRUE(particles.GetParticles().empty());
}

TEST_F(PakoParticleTest, WithoutAHeroAStarStaysWhereItIs)
{
    PakoParticle star(Vector2(0, 40));
    star.position = Vector2(5, 5);
    star.Update();
    EXPECT_EQ(star.position, Vector2(5, 5));
    EXPECT_FALSE(star.flying);
    // Once flying it no longer needs one.
    PakoParticle::EnableFly(true);
    star.Update();
    EXPECT_TRUE(star.flying);
    // Turning the switch off does not call a flying star back.
    PakoParticle::EnableFly(false);
    star.Update();
    EXPECT_TRUE(star.flying);
    // Both updates since the switch went on have faded it: 1 - 2 * 2 / 32 = 0.875.
    EXPECT_NEAR(star.brightness, 1.0f - 4 * kStep, 1e-6f);
}

} // namespace
