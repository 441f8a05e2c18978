/*
 * Checks what a kill pays, which sound it plays and what the next one is worth. Stomps, slides and
 * stones climb counters of their own in steps of 100, while explosions climb within a single
 * frame; a kill is paid at the present value before the counter steps. Kill runs one handler and
 * measures the pay as the difference in the absolute score. The managers belong to the loaded
 * world, and the fixture just borrows them.
 */
#include "world/ComboManager.h"

#include <gtest/gtest.h>

#include "app/engine/GameEngine.h"
#include "audio/SoundManager.h"
#include "world/ScoreSystem.h"
#include "support/WorldServicesFolder.h"

namespace {

// An empty level: its world holds the combo and score managers.
class ComboManagerTest : public WorldServicesFolder {
protected:
    void SetUp() override
    {
        WorldServicesFolder::SetUp();
        Load(std::vector<LevelWriter::Object>{});
        combos = ComboManager::Instance();
        score = ScoreSystem::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use both
        // pointers unchecked.
        ASSERT_NE(combos, nullptr);
        ASSERT_NE(score, nullptr);
    }

    // Runs one kill; answers the score it paid.
    unsigned Kill(void (ComboManager::*kill)(const Vector2&))
    {
        const unsigned before = score->GetAbsolute();
        (combos->*kill)(Vector2(10, 20));
        return score->GetAbsolute() - before;
    }

    ComboManager* combos = nullptr;
    ScoreSystem* score = nullptr;
};

TEST_F(ComboManagerTest, ElevenStompsClimbToAThousandAndStayThere)
{
    // There are eleven entries so that 1000 is paid twice and the cap shows.
    const struct {
        unsigned score;
        const char* sound;
    } stomps[] = {
        {100, "JumpFrag1"}, {200, "JumpFrag2"}, {300, "JumpFrag3"}, {400, "JumpFrag4"},
        {500, "JumpFrag5"}, {600, "JumpFrag6"}, {700, "JumpFrag7"}, {800, "JumpFrag8"},
        {900, "JumpFrag9"}, {1000, "JumpFrag10"}, {1000, "JumpFrag10"},
    };
    int n = 0;
    for (const auto& s : stomps) {
        ++n;
        EXPECT_EQ(Kill(&ComboManager::OnJumpOnBot), s.score) << "stomp " << n;
        EXPECT_EQ(LastSound(), FileOf(s.sound)) << "stomp " << n;
    }
    EXPECT_EQ(combos->jump_combo, 1000);
    combos->ClearJumpProghres();
    EXPECT_EQ(Kill(&ComboManager::OnJumpOnBot), 100u);
}

TEST_F(ComboManagerTest, ExplosionKillsClimbWithinOneFrameOnlyAndAreSilent)
{
    for (unsigned expected : {100u, 200u, 300u})
        EXPECT_EQ(Kill(&ComboManager::OnExploreKillBot), expected);
    EXPECT_EQ(LastSound(), "");
    // The world's frame starts the explosion combo again.
    GameEngine::SetDeltaTime(1.0f / 60.0f);
    // The three kills above ran with no update between them and so count as one frame; this update
    // puts the value back to 100.
    game->Update();
    EXPECT_EQ(Kill(&ComboManager::OnExploreKillBot), 100u);
}

TEST_F(ComboManagerTest, SlideAndStoneKillsStepTheirOwnValuesWithTheKickSounds)
{
    using KillCall = void (ComboManager::*)(const Vector2&);
    const KillCall nogi = &ComboManager::OnNogiOnBot;
    const KillCall stone = &ComboManager::OnStoneKillBot;
    // The two kinds are mixed to show that neither moves the other's counter: the second slide
    // pays 200 although a stone kill paid 100 in between. Slide scores go on to 1000, but the
    // sounds stop at KillNogi6.
    const struct {
        KillCall kill;
        unsigned score;
        const char* sound;
    } kills[] = {
        {nogi, 100, "KillNogi1"},  {stone, 100, "KillNogi1"}, {nogi, 200, "KillNogi2"}, {nogi, 300, "KillNogi3"},
        {stone, 200, "KillNogi2"}, {nogi, 400, "KillNogi4"},  {nogi, 500, "KillNogi5"}, {nogi, 600, "KillNogi6"},
        {nogi, 700, "KillNogi6"},  {nogi, 800, "KillNogi6"},  {nogi, 900, "KillNogi6"}, {nogi, 1000, "KillNogi6"},
        {nogi, 1000, "KillNogi6"},
    };
    int n = 0;
    for (const auto& k : kills) {
        ++n;
        EXPECT_EQ(Kill(k.kill), k.score) << "kill " << n;
        EXPECT_EQ(LastSound(), FileOf(k.sound)) << "kill " << n;
    }
    EXPECT_EQ(combos->jump_combo, 100);
    combos->ClearNogiProghres();
    EXPECT_EQ(combos->kick_combo, 100);
    EXPECT_EQ(combos->stone_combo, 300);
    combos->ClearStoneProgress();
    EXPECT_EQ(combos->stone_combo, 100);
}

TEST_F(ComboManagerTest, StepsAndSoundTablesKnowOnlyTheHundreds)
{
    const struct {
        int value;
        // Values other than the hundreds from 100 to 1000 fall back to 100: 150 and 1100 both do,
        // while 1000 stays.
        int next;
    } steps[] = {{100, 200}, {500, 600}, {900, 1000}, {1000, 1000}, {150, 100}, {0, 100}, {-100, 100}, {1100, 100}};
    for (const auto& s : steps)
        EXPECT_EQ(ComboManager::Step(s.value), s.next) << s.value;
    for (int value : {0, 50, 150, 1100, -100}) {
        ComboManager::PlaySndJump(value);
        ComboManager::PlaySndNogi(value);
        EXPECT_EQ(LastSound(), "") << value;
    }
}

TEST_F(ComboManagerTest, KillsWithoutScoreOrSoundStillStep)
{
    // The world takes its own managers with it, so combos and score dangle from here on and must
    // not be used. The local manager then becomes the instance.
    game.reset();
    sounds.reset();
    ComboManager alone;
    alone.OnJumpOnBot(Vector2(0, 0));
    alone.OnStoneKillBot(Vector2(0, 0));
    EXPECT_EQ(alone.jump_combo, 200);
    EXPECT_EQ(alone.stone_combo, 200);
    EXPECT_EQ(ComboManager::Instance(), &alone);
}

}  // namespace
