/*
 * Loads or drops weights onto bridges and platforms that give way and times how long they hold.
 * Both kinds carry a timer that reads -1 while idle and starts on a landing; a bridge is removed
 * when it runs out, while a platform loses its slider and falls. The tests step until the timer
 * changes, note the frame and compare the frames passed since with the expected delay. Blasts, the
 * restored state of a platform and its picture for a level name are checked as well.
 */
#include <cmath>
#include <string>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/rides/DropPlatform.h"
#include "objects/props/DropingBridge.h"
#include "physics/flatland/Object.h"
#include "tools/Manifest.h"

namespace {

constexpr const char* kBridge = "drop_bridge.tga";
constexpr const char* kPlatform = "drop_platform.tga";
constexpr const char* kBoulder = "kamen_big.tga";
constexpr const char* kBarrel = "barrel.tga";
// A forced jump that lifts the hero's feet about 300 units.
constexpr float kHighJump = 700.0f;
// The bridges' and the platforms' underside.
constexpr float kSpanBottom = 300.0f;

// The picture has to be in the manifest, as its row is read directly.
Vector2 SizeOf(const std::string& picture)
{
    const Manifest::PictureRow* row = Manifest::FindPicture(picture);
    return Vector2(static_cast<float>(row->width), static_cast<float>(row->height));
}

class GivingWayTest : public CrusherWorld {
protected:
    // The picture with its lower edge's middle at the point.
    static LevelWriter::Object Over(const std::string& key, const Vector2& at, const std::string& name = "")
    {
        // Records are placed by the lower left corner, hence the shift by half the width.
        LevelWriter::Object o = LevelWriter::Placed(key, key, {at - Vector2(SizeOf(key).x * 0.5f, 0.0f)}, 1);
        o.record.tag = name;
        return o;
    }

    static float SpanTop(const std::string& key) { return kSpanBottom + SizeOf(key).y; }

    // Bridges are told apart by the x of their middle, to within one unit. Tests look a bridge up
    // again each time instead of keeping a pointer, because it is deleted when it breaks; null
    // then means broken.
    DropingBridge* BridgeAt(float x) const
    {
        for (DropingBridge* bridge : All<DropingBridge>("DropingBridge"))
            if (std::fabs(bridge->GetAABB().GetCentre().x - x) < 1.0f)
                return bridge;
        return nullptr;
    }

    // Drops the hero onto the point from a little above it.
    void DropHeroAt(const Vector2& feet) { StandHero(feet + Vector2(0.0f, 10.0f), 0); }
};

TEST_F(GivingWayTest, TheHeroLandingBreaksABridgeAQuarterSecondLater)
{
    const float top = SpanTop(kBridge);
    Load(Level(300.0f, {Over(kBridge, Vector2(1000, kSpanBottom))}));
    ASSERT_NE(BridgeAt(1000.0f), nullptr);
    DropHeroAt(Vector2(1000.0f, top));
    // The condition reads the timer of a bridge that must still exist, which holds because a
    // landing only starts the count and the removal comes in a later step.
    ASSERT_LE(StepsUntil([this] { return BridgeAt(1000.0f)->GetBreakTimer() != -1.0f; }, 30), 30);
    const int landed = frame;
    // Set in the frame's contacts, it has run down once since.
    EXPECT_NEAR(BridgeAt(1000.0f)->GetBreakTimer(), 1.0f - 4.0f * kDt, 1e-4f);
    // The timer runs four times as fast as the clock, so its start value of 1.0 lasts 0.25
    // seconds.
    ASSERT_LE(StepsUntil([this] { return BridgeAt(1000.0f) == nullptr; }, 60), 60);
    // The timer rests one update at 1e-8; the world removes the bridge in the next.
    EXPECT_NEAR((frame - landed) * kDt, 0.25f, 2.5f * kDt);
    EXPECT_EQ(FramesOf("Most").size(), 1u);
    // The hero falls through where it was.
    Steps(30);
    EXPECT_LT(hero->GetAABB().min.y, kSpanBottom);
}

TEST_F(GivingWayTest, ABoulderBreaksABridgeWithinTwoFramesAndABarrelNever)
{
    const float top = SpanTop(kBridge);
    Load(Level(300.0f, {Over(kBridge, Vector2(1000, kSpanBottom)), Over(kBridge, Vector2(1600, kSpanBottom)),
                        Over(kBoulder, Vector2(1000, top + 40.0f), "[NoCamera]"),
                        Over(kBarrel, Vector2(1600, top + 4.0f))}));
    ASSERT_LE(StepsUntil([this] { return BridgeAt(1000.0f)->GetBreakTimer() != -1.0f; }, 30), 30);
    const int landed = frame;
    // A boulder starts the timer at 0.1 instead of 1.0, which at the fourfold rate is 0.025
    // seconds.
    EXPECT_NEAR(BridgeAt(1000.0f)->GetBreakTimer(), 0.1f - 4.0f * kDt, 1e-4f);
    ASSERT_LE(StepsUntil([this] { return BridgeAt(1000.0f) == nullptr; }, 10), 10);
    EXPECT_LE(frame - landed, 4);
    // The barrel gets far longer on its bridge than the hero or the boulder needed, and the timer
    // has to be still idle after it.
    Steps(120);
    ASSERT_NE(BridgeAt(1600.0f), nullptr);
    EXPECT_EQ(BridgeAt(1600.0f)->GetBreakTimer(), -1.0f);
    EXPECT_EQ(FramesOf("Most").size(), 1u);
}

TEST_F(GivingWayTest, ABlastShattersABridgeWithinSevenTenthsOfItsRadiusSilently)
{
    const float top = SpanTop(kBridge);
    Load(Level(300.0f, {Over(kBridge, Vector2(1000, kSpanBottom)), Over(kBridge, Vector2(1600, kSpanBottom))}));
    // 100 over each: inside 0.7 of 200, outside 0.7 of 120.
    game->explosion.Raise(nullptr, Vector2(1000.0f, top + 100.0f), 200.0f);
    game->explosion.Raise(nullptr, Vector2(1600.0f, top + 100.0f), 120.0f);
    // Two steps are fewer than the hero's quarter second needs, so the blast breaks the bridge
    // without the count, and without its sound.
    Steps(2);
    EXPECT_EQ(BridgeAt(1000.0f), nullptr);
    ASSERT_NE(BridgeAt(1600.0f), nullptr);
    EXPECT_EQ(BridgeAt(1600.0f)->GetBreakTimer(), -1.0f);
    EXPECT_TRUE(FramesOf("Most").empty());
}

TEST_F(GivingWayTest, TheHeroJumpsUpThroughAPlatformAndItFallsHalfASecondAfterHeLands)
{
    Load(Level(1000.0f, {Over(kPlatform, Vector2(1000, kSpanBottom - 60.0f))}));
    DropPlatform* platform = All<DropPlatform>("DropPlatform").front();
    ASSERT_NE(platform, nullptr);
    Steps(10);
    EXPECT_EQ(platform->GetFallTimer(), -1.0f);
    // Idle, it bobs about its start.
    EXPECT_LT(std::fabs(platform->GetAABB().GetCentre().y - platform->GetStart().y), 21.0f);
    // The hero has to start wholly below the platform, or the jump would not show that he passes
    // through it from underneath.
    ASSERT_LT(hero->GetAABB().max.y, platform->GetAABB().min.y);
    hero->SetJump(kHighJump, false, true);
    bool above = false;
    for (int i = 0; i < 90 && platform->GetFallTimer() == -1.0f; ++i) {
        Step();
        // Remembered over the loop, as the hero is above the platform only for part of the jump.
        // It shows that he came down on the top and did not set the timer off from below.
        above = above || hero->GetAABB().min.y > platform->GetAABB().max.y;
    }
    EXPECT_TRUE(above);
    ASSERT_NE(platform->GetFallTimer(), -1.0f);
    const int landed = frame;
    // The hero rides it while it counts.
    EXPECT_NEAR(hero->GetAABB().min.y, platform->GetAABB().max.y, 6.0f);
    // The timer has three states: -1 is idle, a positive value counts down under the hero and 0
    // means falling.
    ASSERT_LE(StepsUntil([platform] { return platform->GetFallTimer() == 0.0f; }, 60), 60);
    EXPECT_NEAR((frame - landed) * kDt, 0.5f, 1.5f * kDt);
    EXPECT_FALSE(platform->HasSlider());
    // With every bit excluded the falling platform collides with nothing, so it can drop through
    // the ground and leave the hero standing there.
    EXPECT_EQ(platform->GetObject()->properties.exclusion, 0xFFFFFFFFu);
    const float fell = platform->GetAABB().GetCentre().y;
    Steps(30);
    EXPECT_LT(platform->GetAABB().GetCentre().y, fell - 30.0f);
    // It fell through the ground with nobody on it.
    Steps(90);
    EXPECT_LT(platform->GetAABB().max.y, kGround);
    EXPECT_LT(hero->GetAABB().min.y, kGround + 5.0f);
}

TEST_F(GivingWayTest, ASavedPlatformIsBackIdleAtItsStartAfterTheRevival)
{
    Load(Level(1000.0f, {Over(kPlatform, Vector2(1000, kSpanBottom - 60.0f), "[Save]")}));
    DropPlatform* platform = All<DropPlatform>("DropPlatform").front();
    ASSERT_NE(platform, nullptr);
    Steps(5);
    hero->SetJump(kHighJump, false, true);
    ASSERT_LE(StepsUntil([platform] { return platform->GetFallTimer() == 0.0f; }, 150), 150);
    Steps(30);
    // The restoring call is made directly, with the platform already fallen well below its start.
    // It has to undo each part of the fall: the timer, the slider, the place and the exclusion
    // bits, which go back to 0x21.
    platform->FinishRestore();
    EXPECT_EQ(platform->GetFallTimer(), -1.0f);
    EXPECT_TRUE(platform->HasSlider());
    EXPECT_NEAR(platform->GetAABB().GetCentre().y, platform->GetStart().y, 0.5f);
    EXPECT_EQ(platform->GetObject()->properties.exclusion, 0x21u);
    Steps(30);
    // The platform bobs again, so it is allowed the wider idle range and not the half unit
    // expected right after the restore.
    EXPECT_LT(std::fabs(platform->GetAABB().GetCentre().y - platform->GetStart().y), 21.0f);
}

TEST_F(GivingWayTest, ThePlatformsPictureFollowsTheLevelsWorld)
{
    const struct Case {
        const char* level;
        const char* picture;
    } cases[] = {
        {"winter07.bin", "drop_platform_winter.tga"}, {"hell02.bin", "drop_platform_lava.tga"},
        {"egipth05.bin", "drop_platform_lava.tga"},   {"water09.bin", "drop_platform_lava.tga"},
        {"forest01.bin", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const char* picture = DropPlatform::PictureFor(c.level);
        // Null means that the level has no picture of its own. It is turned into an empty string
        // on both sides, since a string cannot be made from null and comparing the pointers would
        // not compare the names.
        EXPECT_EQ(picture ? std::string(picture) : std::string(), c.picture ? std::string(c.picture) : std::string());
    }
}

}  // namespace
