/*
 * Checks what the world answers when the tables that LevelHooks installs are absent, and that
 * installing them connects the real particle manager. The world reaches classes, effects and
 * windows through static calls on Game, LevelEffects and LevelWindows, so the tables are state
 * shared by the whole process. The fixture therefore empties them before a test and installs them
 * again after it.
 */
#include "game/LevelHooks.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/events/BaseManager.h"
#include "app/files/File.h"
#include "effects/particles/ParticleManager.h"
#include "world/Game.h"
#include "world/LevelEffects.h"
#include "world/LevelWindows.h"

namespace {

// Takes the roof's tables from the world for one test and puts them back.
class LevelHooksTest : public ::testing::Test {
protected:
    // A null table stands for "not installed". All three must be emptied, since LevelHooksTest
    // checks the class, effect and window calls separately.
    void SetUp() override
    {
        Game::SetClasses(nullptr);
        LevelEffects::Install(nullptr);
        LevelWindows::Install(nullptr);
    }
    // Runs after a failed test as well, so later tests in the same process find the tables in
    // place.
    void TearDown() override { LevelHooks::Install(); }
};

TEST_F(LevelHooksTest, WithoutTheRoofTheWorldKnowsNoClassDisplayOrHeldCoins)
{
    Game game;
    File file;
    // Without a class table even a class name such as "Hero" yields null instead of an object.
    EXPECT_EQ(game.OrrinGetObjectClassName(file, "Hero", "hero", nullptr), nullptr);
    EXPECT_EQ(Game::MakeDisplay(), nullptr);
    EXPECT_EQ(game.HeldCoins(), 0);
}

TEST_F(LevelHooksTest, WithoutTheRoofTheLevelHasNoParticlesOrGrassAndItsCallsDoNothing)
{
    EXPECT_EQ(LevelEffects::MakeEmitters(), nullptr);
    EXPECT_EQ(LevelEffects::MakeParticles(), nullptr);
    EXPECT_EQ(LevelEffects::MakeGrass(), nullptr);
    // A particle manager made while the roof was there hears nothing of the
    // calls once it is gone.
    LevelHooks::Install();
    std::unique_ptr<BaseManager> particles(LevelEffects::MakeParticles());
    ASSERT_NE(ParticleManager::Instance(), nullptr);
    LevelEffects::Install(nullptr);
    // AddGrass is handed a named vector, so a copy is kept to show that the call without a table
    // leaves the points as they were.
    std::vector<Vector2> points = {Vector2(0.0f, 0.0f), Vector2(64.0f, 0.0f)};
    const std::vector<Vector2> given = points;
    LevelEffects::AddGrass(points, 0, 0, true, 1.0f, Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f));
    LevelEffects::Smoke("smoke3.tga.32", Vector2(0.0f, 0.0f), 1.0f, 0, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 1.0f,
                        1.0f, 0.0f, 0.0f, 0);
    LevelEffects::Update();
    LevelEffects::Draw(0);
    LevelEffects::DrawParticles(Game::kMultiZ);
    LevelEffects::ClearParticles();
    // The manager is still alive here and reachable through Instance, so an empty list shows that
    // Smoke was not passed on to it.
    EXPECT_TRUE(ParticleManager::Instance()->GetParticles().empty());
    EXPECT_EQ(points.size(), given.size());
    EXPECT_EQ(points.back().x, given.back().x);
}

TEST_F(LevelHooksTest, WithoutTheRoofNoWindowIsShownAndRequestsDoNothing)
{
    LevelWindows::ShowWindow("MainWindow");
    LevelWindows::HideAll();
    LevelWindows::Activate();
    LevelWindows::HoldInput(5);
    LevelWindows::FocusDialogButtons();
    LevelWindows::ShowIntroDialog();
    LevelWindows::ForgetVideoContinue();
    LevelWindows::Deactivate();
    LevelWindows::ShowResults();
    LevelWindows::ZoomOutMap(Vector2(0.0f, 0.0f));
    LevelWindows::ShowBossDialog(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    EXPECT_FALSE(LevelWindows::ShowSoonDialog(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f)));
    EXPECT_FALSE(LevelWindows::DialogShown());
    EXPECT_FALSE(LevelWindows::IsShow("MainWindow"));
    EXPECT_FALSE(LevelWindows::IsVisible("MainWindow"));
    // The one query here whose answer without a table is true; the other yes-or-no queries answer
    // false and the page number is 0.
    EXPECT_TRUE(LevelWindows::MapInLoop());
    EXPECT_FALSE(LevelWindows::BossDialogUsed());
    EXPECT_FALSE(LevelWindows::IntroDialogUsed());
    EXPECT_FALSE(LevelWindows::IntroDialogPending());
    EXPECT_EQ(LevelWindows::IntroPage(), 0);
}

TEST_F(LevelHooksTest, InstalledTheWorldMakesTheRoofsParticleManager)
{
    LevelHooks::Install();
    // MakeParticles hands out a BaseManager that the caller owns. The cast checks its real type,
    // and the Instance check that the singleton is this very object and not a second one.
    std::unique_ptr<BaseManager> particles(LevelEffects::MakeParticles());
    ASSERT_NE(dynamic_cast<ParticleManager*>(particles.get()), nullptr);
    EXPECT_EQ(ParticleManager::Instance(), particles.get());
}

} // namespace
