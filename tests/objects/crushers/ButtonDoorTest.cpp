/*
 * Runs a small level where a plate drives one door and a second door answers to the hero's
 * position alone. SetUp loads the level before it looks up the objects and subscribes to the
 * clicks. Each test then places the hero, steps frames and compares door positions and speeds with
 * the expected ones. Clicks and sounds are both kept as frame numbers, so their distances convert
 * straight to seconds.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objects/crushers/ButtonObject.h"
#include "objects/CrusherWorld.h"
#include "objects/crushers/Door.h"
#include "ui/GameInterface.h"

namespace {

// The button's plate on the ground, its button door to the right and a
// closing door further on.
constexpr float kButtonX = 500.0f;
constexpr float kDoorX = 700.0f;
constexpr float kClosingX = 1500.0f;

class ButtonDoorTest : public CrusherWorld {
protected:
    void SetUp() override
    {
        CrusherWorld::SetUp();
        LevelWriter::Object closing = One("door1.tga", Vector2(kClosingX, kGround));
        closing.record.tag = "[Close]";
        Load(Level(300.0f, {One("ButtonOff.tga", Vector2(kButtonX, kGround - 16.0f)),
                            One("door1.tga", Vector2(kDoorX, kGround)), closing}));
        button = All<ButtonObject>("ButtonObject").front();
        // Sorted by kind, not by list order, so the order in which the level creates its doors
        // does not matter.
        for (Door* door : All<Door>("Door"))
            (door->IsClosingDoor() ? closer : door_) = door;
        // A fatal failure here keeps the test body from running, so the tests use both pointers
        // unchecked.
        ASSERT_NE(door_, nullptr);
        ASSERT_NE(closer, nullptr);
        button->click.Add(provider.NewDelegate(this, &ButtonDoorTest::OnClick));
        GameInterface::Instance()->hearts = 3;
    }

    // Raised inside the frame being stepped.
    void OnClick() { clicks.push_back(frame + 1); }

    static float Vy(Door* door) { return door->GetVelocity().y; }
    static float Bottom(Door* door) { return door->GetAABB().min.y; }
    float Seconds(int frames) const { return static_cast<float>(frames) * kDt; }

    ButtonObject* button = nullptr;
    Door* door_ = nullptr;
    Door* closer = nullptr;
    std::vector<int> clicks;
};

TEST_F(ButtonDoorTest, TheButtonOpensItsDoorWhileTouchedAndTheDoorSlamsAfter)
{
    EXPECT_NEAR(Bottom(door_), kGround, 0.5f);
    StandHero(Vector2(kButtonX + 64.0f, button->GetAABB().max.y), 0);
    // A result above 30 means the touch never came; it is asserted after the stepping, before any
    // timing is compared.
    const int touched = StepsUntil([this] { return button->GetPressLevel() > 0.0f; }, 30);
    const int first_touch = frame;
    float rising = 0.0f;
    // The climb of 150 at 100 per second takes 1.5 s, and the loop has to outlast it for the door
    // to be fully open below.
    for (int f = 0; f < 150; ++f) {
        Step();
        rising = std::max(rising, Vy(door_));
    }
    // Read before the hero leaves, since the door drops afterwards.
    const float open_bottom = Bottom(door_);
    // The plate sank under the hero.
    EXPECT_LT(button->GetAABB().GetCentre().y, kGround - 5.0f);
    // Off the button.
    StandHero(Vector2(300.0f, kGround), 0);
    const int left = frame;
    float slamming = 0.0f;
    int slam_start = -1;
    for (int f = 0; f < 90; ++f) {
        Step();
        // Only the first fast frame is kept. Without a slam the value stays -1, which makes the
        // time since the last click negative and fails its row.
        if (Vy(door_) < -100.0f && slam_start < 0)
            slam_start = frame;
        slamming = std::min(slamming, Vy(door_));
    }
    ASSERT_LE(touched, 30);
    // The rows below call front() and back(), which need non-empty lists.
    ASSERT_FALSE(clicks.empty());
    const std::vector<int> up = FramesOf("ButtonUp");
    ASSERT_EQ(up.size(), 1u);
    ASSERT_EQ(FramesOf("Button").size(), 1u);
    // Example: a last click on frame 200 and a slam first seen on frame 210 measure 10 steps, the
    // expected delay.
    const struct {
        const char* what;
        float measured;
        float expected;
        float tolerance;
    } cases[] = {
        {"first click after the first touch", Seconds(clicks.front() - first_touch), 0.2f, kDt},
        {"\"Button\" with the first click", Seconds(FramesOf("Button").front() - clicks.front()), 0.0f, 0.001f},
        {"door rising speed", rising, 100.0f, 1.0f},
        {"door open, 150 above its place", open_bottom - kGround, 150.0f, 2.0f},
        {"\"ButtonUp\" after the last touch", Seconds(up.front() - left), 1.0f / 3.0f, 0.04f},
        {"slam after the last click", Seconds(slam_start - clicks.back()), 10.0f * kDt, kDt},
        {"slamming speed", slamming, -800.0f, 1.0f},
        {"door shut where it was placed", Bottom(door_) - kGround, 0.0f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.measured, c.expected, c.tolerance) << c.what;
    // Clicks stop when the touches stop: none after the button rose.
    EXPECT_LT(clicks.back(), up.front());
}

TEST_F(ButtonDoorTest, ASlammingDoorStopsOnTheHeroUnderIt)
{
    StandHero(Vector2(kButtonX + 64.0f, button->GetAABB().max.y), 0);
    Steps(150);
    // The door must be nearly fully up, or the hero would be placed inside it.
    ASSERT_GT(Bottom(door_), kGround + 140.0f);
    // Under the open door as it slams.
    StandHero(Vector2(kDoorX + 32.0f, kGround), 0);
    Steps(90);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_NEAR(Feet(), kGround, 3.0f);
    // The door may sink up to 4 into the hero's head and still count as stopped on it.
    EXPECT_GT(Bottom(door_), hero->GetAABB().max.y - 4.0f);
}

TEST_F(ButtonDoorTest, AClosingDoorDropsShutOnceTheHeroHasPassedIt)
{
    const float edge = closer->GetAABB().max.x;
    // Placed at ground level like the other door, this one starts raised by 150.
    EXPECT_NEAR(Bottom(closer), kGround + 150.0f, 0.5f);
    // Just short of 40 beyond its right edge: it stays open.
    StandHero(Vector2(edge + 38.0f, kGround), 30);
    EXPECT_NEAR(Bottom(closer), kGround + 150.0f, 0.5f);
    // 60 beyond the edge is past the limit of 40, so the drop is timed from here.
    StandHero(Vector2(edge + 60.0f, kGround), 0);
    const int shut = StepsUntil([this] { return Bottom(closer) < kGround + 0.01f; }, 120);
    EXPECT_NEAR(Seconds(shut), 0.5f, 2.0f * kDt);
    // It stays shut though the hero goes back...
    StandHero(Vector2(edge - 200.0f, kGround), 60);
    EXPECT_NEAR(Bottom(closer), kGround, 0.01f);
    // ...until a revival at the checkpoint before it opens it again.
    hero->Kill();
    ASSERT_LE(StepsUntil([this] { return menu->IsShow("RestoreWindow"); }, 600), 600);
    // The door's position is read one step after the window appears.
    Step();
    EXPECT_NEAR(Bottom(closer), kGround + 150.0f, 0.5f);
}

}  // namespace
