/*
 * Plays through the display's buttons for bonuses the player has in store. The counts live in the
 * player record; Draw turns them into button places, and the touch handlers work on those places,
 * so a test sets the counts, draws and only then taps. A release lowers the count, puts a bonus
 * object into the game and starts that button's cooldown. The last test calls the press and glow
 * functions on their own, without the display.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "player/PlayerRecord.h"
#include "hero/Hero.h"
#include "support/VectorNear.h"
#include "ui/DialogManager.h"
#include "ui/LevelUiFixture.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

const Vector2 kHidden(-1000.0f, 2000.0f);

class StoredBonusTest : public LevelUiTest {
protected:
    void SetUp() override
    {
        LevelUiTest::SetUp();
        // Runs the display until its slide is exactly 0, so that each test starts from the same
        // settled layout.
        HudUpdates(20);
        ASSERT_EQ(hud->slide, 0.0f);
    }

    // A press and a release at the button's place, as a finger's tap.
    bool Tap(int button)
    {
        // Copied before the press, so both touches land on one point. Only the answer to the lift
        // is returned; a refused press shows up as a false there.
        const Vector2 at = hud->bonusPos[button];
        hud->OnTouchBeg(at);
        return hud->OnTouchEnd(at);
    }

    size_t Released(const char* className) const { return game->GetObjects(className).size(); }

    std::filesystem::path SaveFile() const { return data / PlayersManager::kSaveFile; }

    // A count as the save file holds it.
    int32_t SavedCount(size_t offset) const
    {
        std::ifstream file(SaveFile(), std::ios::binary);
        file.seekg(static_cast<std::streamoff>(offset));
        // Stays the answer when the file is missing or too short, so a failed read cannot pass for
        // a count of 0.
        int32_t value = -1;
        file.read(reinterpret_cast<char*>(&value), sizeof value);
        return file ? value : -1;
    }
};

TEST_F(StoredBonusTest, HeldKindsStandInAColumnUnderTheCoinCounter)
{
    players->acc_c = 2;
    players->magnet_c = 1;
    hud->Draw();
    ExpectNear(hud->bonusPos[GameInterface::kBoots], Vector2(25.0f, H() - 98.0f));
    ExpectNear(hud->bonusPos[GameInterface::kMagnet], Vector2(25.0f, H() - 167.0f));
    ExpectNear(hud->bonusPos[GameInterface::kImmortality], kHidden);
    ExpectNear(hud->bonusPos[GameInterface::kRing], kHidden);
    // Both checks hold only for a height of 600, which ties the formulas above to real
    // coordinates; the two buttons stand 69 units apart.
    EXPECT_FLOAT_EQ(H() - 98.0f, 502.0f);
    EXPECT_FLOAT_EQ(H() - 167.0f, 433.0f);
}

TEST_F(StoredBonusTest, ATapReleasesOneBonusThatIsTakenAtOnceAndSavesTheCount)
{
    players->magnet_c = 1;
    hud->Draw();
    // With the old file gone, a count read back below can only have been written by the tap.
    std::filesystem::remove(SaveFile());
    EXPECT_TRUE(Tap(GameInterface::kMagnet));
    EXPECT_EQ(Released("MagnitBonus"), 1u);
    EXPECT_EQ(players->magnet_c, 0);
    EXPECT_EQ(SavedCount(offsetof(PlayerRecord, magnet_c)), 0);
    EXPECT_EQ(hud->bonusCooldown[GameInterface::kMagnet], 1.0f);
    hud->Draw();
    ExpectNear(hud->bonusPos[GameInterface::kMagnet], kHidden);
    // The bonus flies to the hero and starts its fifteen seconds there.
    Frames(120);
    // The timer has been running for part of these frames, so only a lower bound is checked.
    EXPECT_GT(hero->magnit_time, 10.0f);
}

TEST_F(StoredBonusTest, EveryKindReleasesItsOwnBonus)
{
    struct Case {
        int button;
        // A pointer to the count's member lets one loop body set and read a different count for
        // each kind.
        int32_t PlayerRecord::*count;
        const char* bonus;
    };
    // No time passes between the kinds, yet each tap succeeds: the cooldown belongs to one button
    // and does not hold up the others.
    for (const Case& c : {Case{GameInterface::kBoots, &PlayerRecord::acc_c, "BotyBonus"},
                          Case{GameInterface::kImmortality, &PlayerRecord::imm_c, "UndeadBonus"},
                          Case{GameInterface::kMagnet, &PlayerRecord::magnet_c, "MagnitBonus"},
                          Case{GameInterface::kRing, &PlayerRecord::krug_c, "KrugBonus"}}) {
        SCOPED_TRACE(c.bonus);
        (*players).*c.count = 2;
        hud->Draw();
        EXPECT_TRUE(Tap(c.button));
        EXPECT_EQ(Released(c.bonus), 1u);
        EXPECT_EQ((*players).*c.count, 1);
    }
}

TEST_F(StoredBonusTest, ASecondTapWithinASecondIsRefused)
{
    players->acc_c = 3;
    hud->Draw();
    EXPECT_TRUE(Tap(GameInterface::kBoots));
    // Ten draws of 0.05 seconds make half a second, less than the cooldown of 1.0 that a release
    // sets. Two bonuses are still in store, so the refusal is not for want of one.
    GameEngine::SetDeltaTime(0.05f);
    for (int i = 0; i < 10; ++i)
        hud->Draw();
    EXPECT_FALSE(Tap(GameInterface::kBoots)) << "the press is refused at its start";
    EXPECT_EQ(players->acc_c, 2);
    EXPECT_EQ(Released("BotyBonus"), 1u);
}

TEST_F(StoredBonusTest, AnActiveBonusOrAHiddenDisplayReleasesNothing)
{
    players->magnet_c = 2;
    hud->Draw();
    // A magnet still running refuses the tap outright, whereas the hidden display below takes the
    // tap and releases nothing. The timer goes back to 0 in between so that the second case is
    // tested alone.
    hero->magnit_time = 5.0f;
    EXPECT_FALSE(Tap(GameInterface::kMagnet));
    hero->magnit_time = 0.0f;
    hud->Show(false);
    EXPECT_TRUE(Tap(GameInterface::kMagnet)) << "the tap is still taken";
    EXPECT_EQ(players->magnet_c, 2);
    EXPECT_EQ(Released("MagnitBonus"), 0u);
}

TEST_F(StoredBonusTest, ACameraCutBlocksTheReleaseButNotThePress)
{
    players->krug_c = 1;
    hud->Draw();
    Camera::Instance()->fast_follow = 2;
    EXPECT_TRUE(Tap(GameInterface::kRing));
    EXPECT_EQ(players->krug_c, 1);
}

TEST_F(StoredBonusTest, AFingerThatLeavesTheButtonReleasesNothing)
{
    players->imm_c = 1;
    hud->Draw();
    const Vector2 at = hud->bonusPos[GameInterface::kImmortality];
    // Well outside the button: in the last test 57 units to the side still hit and 60 miss.
    const Vector2 off = at + Vector2(100.0f, 0.0f);
    EXPECT_TRUE(hud->OnTouchBeg(at));
    EXPECT_FALSE(hud->OnTouchMove(off));
    // Coming back does not restore a press that was dropped on the way out; only a new OnTouchBeg
    // does.
    hud->OnTouchMove(at);
    EXPECT_FALSE(hud->OnTouchEnd(at)) << "back on the button, the press is gone";
    EXPECT_TRUE(hud->OnTouchBeg(at));
    EXPECT_FALSE(hud->OnTouchEnd(off));
    EXPECT_EQ(players->imm_c, 1);
}

TEST_F(StoredBonusTest, TheGamepadKeysTapTheShownButtonsInOrder)
{
    players->imm_c = 1;
    players->krug_c = 1;
    hud->Draw();
    hud->OnR();  // only two are shown
    EXPECT_EQ(players->imm_c + players->krug_c, 2);
    // Taps the ring and leaves the immortality, so the key stands for the second button shown,
    // whatever kind that is.
    hud->OnC();
    EXPECT_EQ(players->krug_c, 0);
    EXPECT_EQ(players->imm_c, 1);
}

TEST_F(StoredBonusTest, InABossLevelWithDialogsTheColumnStarts53UnitsLower)
{
    players->acc_c = 1;
    hud->Draw();
    const float usual = hud->bonusPos[GameInterface::kBoots].y;
    // The old level goes before the new one loads, and hud is fetched again so that it does not
    // point at the former display.
    levels.reset();
    LoadLevel(0, "forest10.bin");
    hud = GameInterface::Instance();
    DialogManager dialogs;
    ASSERT_TRUE(dialogs.IsUsedBossDialog());
    hud->Draw();
    EXPECT_FLOAT_EQ(hud->bonusPos[GameInterface::kBoots].y, usual - 53.0f);
}

TEST_F(StoredBonusTest, ThePressGlowRisesInATenthOfASecondAndAPressNeedsTheHitBox)
{
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Vector2 centre(100.0f, 100.0f);
    // The points bracket the edges: 57 across and 31 up hit, 60 across or 34 up miss. A hit
    // restarts the glow at 0, a miss leaves both values alone.
    for (const Case& c : {Case{Vector2(100.0f, 100.0f), true}, Case{Vector2(157.0f, 131.0f), true},
                          Case{Vector2(160.0f, 100.0f), false}, Case{Vector2(100.0f, 134.0f), false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        int pressed = 0;
        float glow = 0.5f;
        EXPECT_EQ(TouchBeg(centre, c.point, pressed, glow), c.inside);
        EXPECT_EQ(pressed, c.inside ? 1 : 0);
        EXPECT_EQ(glow, c.inside ? 0.0f : 0.5f);
    }
    int pressed = 1;
    float glow = 0.0f;
    GameEngine::SetDeltaTime(0.05f);
    // The glow gains 10 a second, so 0.05 seconds add 0.5. The second call reaches 1, and the
    // third shows that it stops there.
    UpdateICOS(pressed, glow);
    EXPECT_NEAR(glow, 0.5f, 1e-6f);
    UpdateICOS(pressed, glow);
    UpdateICOS(pressed, glow);
    EXPECT_EQ(glow, 1.0f);
    // A lift away from the button answers false but still clears the press and the glow.
    EXPECT_FALSE(TouchEnd(centre, Vector2(300.0f, 300.0f), pressed, glow));
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(glow, 0.0f);
}

}  // namespace
