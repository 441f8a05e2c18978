// The boss base through Triton: lives and the health bar, the fight record
// and the introduction, stomps, touches and blasts, and the harpoon.
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "BossWorld.h"
#include "app/log/Globals.h"
#include "bosses/Garpun.h"
#include "bosses/Triton.h"
#include "graphics/DXRenderSystem.h"
#include "support/GLContext.h"

namespace {

// A Triton that counts the lives it was told it lost.
struct CountedTriton : Triton {
    using Triton::Triton;
    // Takes the place of Triton's own handler without calling it, so a test can count the calls.
    void OnChangeLives() override { ++changes; }
    int changes = 0;
};

// Sets up Triton in two ways: over plain flat ground, where the tests call its handlers at chosen
// moments, or in its real arena for the harpoon throw. Whether the introduction plays depends on
// the player record, so ResumeFight has to come before the level is started.
class TritonTest : public BossWorld {
protected:
    // Triton over the flat ground, its picture's corner at the point, far
    // to the right of the hero.
    static LevelWriter::Object TritonAt(const Vector2& corner)
    {
        return LevelWriter::Placed("triton.tga", "triton.tga", {corner}, 8);
    }

    void StartWithTriton(const Vector2& corner = Vector2(2000.0f, 600.0f))
    {
        // Triton is part of the level here, so it is looked up by name once the level has been
        // built.
        StartOwn(Flat({TritonAt(corner)}));
        triton = First<Triton>("Triton");
        ASSERT_NE(triton, nullptr);
    }

    // The fight was begun before: no introduction.
    void ResumeFight() { players->SetExtData(0.0f, 0.0f, 5.0f, 0.0f, "Triton", ""); }

    // The foot of the hero comes down on Triton.
    void Stomp(Triton& boss) { boss.OnCollision(hero, Sole()); }

    // A touch on the hero's side, half way up.
    void Touch(Triton& boss) { boss.OnCollision(hero, Side()); }

    // The hero lands on Triton, falling from just above it.
    bool LandOn(Triton& boss)
    {
        // True when the lives change within 30 frames. Stomp calls the handler directly, while
        // this goes through a real fall and contact.
        const int before = boss.lives;
        DropOn(boss.GetAABB(), boss.GetVelocity().x);
        return StepUntil([&] { return boss.lives != before; }, 30) <= 30;
    }

    static std::string Log(const TempDir& folder)
    {
        // A file that cannot be opened gives an empty text, not an error.
        std::ifstream in(folder / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static int Count(const std::string& text, const std::string& word)
    {
        int n = 0;
        // The search goes on one character after each find, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    }

    Triton* triton = nullptr;
};

TEST_F(TritonTest, LivesFallOneAHitAndTheLastFadesTheMusicAndMakesTheHeroImmune)
{
    // Triton's placement is passed apart from the level's own objects, so that Spawn can build it
    // as the counting type.
    StartOwn(Flat({}), {TritonAt(Vector2(2000.0f, 600.0f))});
    CountedTriton* boss = Spawn<CountedTriton>(0);
    ASSERT_EQ(boss->lives, 15);
    ASSERT_EQ(boss->maxLives, 15);
    sounds->PlayBackground("Boss");
    // Fourteen hits take the lives from 15 to 1. DecLife answers false while a life is left, and
    // after the third hit, for example, 12 lives remain and the handler has run 3 times.
    for (int hit = 1; hit < 15; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_FALSE(boss->DecLife());
        EXPECT_EQ(boss->changes, hit);
        EXPECT_EQ(sounds->GetRequestedMusic(), "Boss");
        EXPECT_FALSE(hero->immune);
    }
    EXPECT_TRUE(boss->DecLife());
    EXPECT_EQ(boss->lives, 0);
    // The count stays at 14: the hit that takes the last life does not call OnChangeLives.
    EXPECT_EQ(boss->changes, 14);
    EXPECT_EQ(sounds->GetRequestedMusic(), "");
    EXPECT_TRUE(hero->immune);
}

TEST_F(TritonTest, ABossMarksTheLevelAndCountsAsOneOfItsEnemies)
{
    StartWithTriton();
    EXPECT_TRUE(game->boss_level);
    EXPECT_EQ(game->enemies_total, 1);
}

TEST_F(TritonTest, AFreshFightIsRecordedAndOpensWithTheBossDialog)
{
    // The log is opened before the level starts so that it cannot miss the opening of the dialog.
    SetLogFile((data / "log.txt").c_str());
    StartWithTriton();
    EXPECT_EQ(triton->state, Triton::kIntro);
    EXPECT_EQ(triton->swimDir, -1.0f);
    EXPECT_EQ(players->GetString1(), "Triton");
    EXPECT_EQ(players->GetInt1(), 5.0f);
    EXPECT_EQ(players->GetFloat1(), 0.0f);
    EXPECT_EQ(players->GetString2(), "");
    // A new player data reads the record back from the save file.
    players.reset();
    // The old object is destroyed first, so the name checked next cannot come from its memory.
    players = std::make_unique<PlayersManager>();
    EXPECT_EQ(players->GetString1(), "Triton");
    Step();
    EXPECT_TRUE(hero->paused);
    // Frames times the frame step gives seconds: the introduction lasts half a second, give or
    // take two frames.
    EXPECT_NEAR(StepUntil([this] { return triton->state != Triton::kIntro; }, 60) * kDt, 0.5f, 2.0f * kDt);
    EXPECT_EQ(triton->state, Triton::kPatrol);
    EXPECT_FALSE(hero->paused);
    SetLogFile(nullptr);
    // Exactly one entry shows that the dialog is not opened again on each frame of the
    // introduction.
    EXPECT_EQ(Count(Log(data), "ShowBossDialog"), 1);
}

TEST_F(TritonTest, AResumedFightSkipsTheIntroductionAndStartsWithFullLives)
{
    // The record must be in place before the level starts, because Triton is already patrolling
    // when the start returns.
    ResumeFight();
    SetLogFile((data / "log.txt").c_str());
    StartWithTriton();
    EXPECT_EQ(triton->state, Triton::kPatrol);
    EXPECT_EQ(triton->swimDir, 1.0f);
    EXPECT_EQ(triton->lives, 15);
    EXPECT_EQ(triton->maxLives, 15);
    // Sixty frames outlast the half second of an introduction, so a late pause would show.
    Steps(60);
    EXPECT_FALSE(hero->paused);
    SetLogFile(nullptr);
    EXPECT_EQ(Count(Log(data), "ShowBossDialog"), 0);
}

TEST_F(TritonTest, TheBarSlidesInAtTwoASecondAndShowsTheLivesLeft)
{
    ResumeFight();
    StartWithTriton();
    // 1 is fully hidden and 0 fully shown.
    EXPECT_EQ(triton->barHide, 1.0f);
    Step();
    EXPECT_NEAR(triton->barHide, 1.0f - 2.0f * kDt, 1e-4f);
    const int in = StepUntil([this] { return triton->barHide == 0.0f; }, 60);
    // Sliding from 1 to 0 at 2 a second takes 0.5 s. One frame was already stepped above, which
    // the tolerance of two frames covers.
    EXPECT_NEAR(in * kDt, 0.5f, 2.0f * kDt);
    // Five real landings bring the lives from 15 to 10, each after the cooldown of the last has
    // reached zero.
    for (int stomp = 1; stomp <= 5; ++stomp) {
        SCOPED_TRACE(stomp);
        ASSERT_TRUE(LandOn(*triton));
        // The hit blink and its cooldown pass before the next.
        StepUntil([this] { return triton->hitCooldown == 0.0f; }, 90);
    }
    ASSERT_EQ(triton->lives, 10);
    ASSERT_EQ(triton->barHide, 0.0f);

    // The bar the boss draws is the one of 10 full hearts out of 15.
    const float h = DXRenderSystem::screen_size.y;
    // Draws into a fresh frame and returns its pixels row by row, so that two pictures can be
    // compared whole.
    const auto Picture = [h](const std::function<void()>& draw) {
        GLContext& gl = GLContext::Instance();
        gl.BeginFrame(1.0f, 1.0f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Only the strip from 110 to 60 units below the top is shown, stretched over the whole
        // window, so the change of one heart covers more pixels.
        glOrthof(0.0f, 544.0f, h - 110.0f, h - 60.0f, -1.0f, 1.0f);
        glMatrixMode(GL_MODELVIEW);
        draw();
        std::vector<std::array<int, 4>> pixels;
        for (int y = 0; y < GLContext::kHeight; ++y)
            for (int x = 0; x < GLContext::kWidth; ++x)
                pixels.push_back(gl.ReadPixel(x, y));
        return pixels;
    };
    GameInterface* hud = GameInterface::Instance();
    const auto drawn = Picture([this] { triton->PostDraw(); });
    const auto Bar = [&](int lives) {
        // Draws the bar straight through the display with Triton's portrait, 15 as the full count
        // and a last argument of 0, matching the fully shown bar asserted above.
        return Picture([&] {
            Sprite frame = triton->portrait.GetCurFrame();
            hud->DrawBoss(frame, lives, 15, 0.0f);
        });
    };
    // The comparison sits inside EXPECT_TRUE so that a failure does not print the pixel lists.
    EXPECT_TRUE(drawn == Bar(10));
    // One life more or less must change the picture; otherwise the match with 10 would prove
    // nothing.
    EXPECT_FALSE(drawn == Bar(11));
    EXPECT_FALSE(drawn == Bar(9));
}

TEST_F(TritonTest, AStompSendsItDivingAndOnlyAStompAfterTheCooldownCounts)
{
    ResumeFight();
    StartWithTriton();
    Steps(10);
    Stomp(*triton);
    EXPECT_EQ(triton->lives, 14);
    EXPECT_EQ(triton->state, Triton::kHit);
    EXPECT_FALSE(triton->collisionEvent.enabled);
    // The stomp switches the contact event off, and a single frame brings it back.
    Step();
    EXPECT_TRUE(triton->collisionEvent.enabled);
    EXPECT_LT(triton->GetVelocity().y, -500.0f);
    // While it dives nothing counts, not even a touch.
    const int hearts = GameInterface::Instance()->hearts;
    Stomp(*triton);
    Touch(*triton);
    EXPECT_EQ(triton->lives, 14);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts);
    // Back on patrol inside the second after the stomp, a stomp hurts the hero.
    StepUntil([this] { return triton->state == Triton::kPatrol; }, 60);
    // The next checks hold only while the cooldown runs; once it was over, the same stomp would
    // take a life instead of a heart.
    ASSERT_GT(triton->hitCooldown, 0.0f);
    Stomp(*triton);
    EXPECT_EQ(triton->lives, 14);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
}

TEST_F(TritonTest, ASideTouchHurtsTheHero)
{
    ResumeFight();
    StartWithTriton();
    Steps(10);
    const int hearts = GameInterface::Instance()->hearts;
    Touch(*triton);
    // A touch on the side costs Triton nothing; the hero alone pays for it.
    EXPECT_EQ(triton->lives, 15);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
}

TEST_F(TritonTest, ABlastCountsOnceAThirdOfASecondAndNotInTheSecondAfterAStomp)
{
    ResumeFight();
    StartWithTriton();
    Steps(10);
    const Vector2 centre = triton->GetAABB().GetCentre();
    triton->OnExplore(nullptr, centre, 50.0f);
    triton->OnExplore(nullptr, centre, 50.0f);
    // Both blasts come in the same frame, so the second finds the flash still running and is
    // ignored.
    EXPECT_EQ(triton->lives, 14);
    EXPECT_EQ(triton->flashTimer, 1.0f);
    // A blast that does not reach it counts nothing.
    StepUntil([this] { return triton->flashTimer == 0.0f; }, 30);
    // The flash has run out by now, so distance is the one reason left for ignoring this blast: it
    // is 1000 units off with a radius of 50.
    triton->OnExplore(nullptr, centre + Vector2(0.0f, 1000.0f), 50.0f);
    EXPECT_EQ(triton->lives, 14);
    triton->OnExplore(nullptr, triton->GetAABB().GetCentre(), 50.0f);
    EXPECT_EQ(triton->lives, 13);
    EXPECT_EQ(triton->state, Triton::kPatrol);
    StepUntil([this] { return triton->flashTimer == 0.0f; }, 30);
    Stomp(*triton);
    StepUntil([this] { return triton->state == Triton::kPatrol; }, 60);
    triton->OnExplore(nullptr, triton->GetAABB().GetCentre(), 50.0f);
    // The stomp took the 13 lives to 12. The blast after it changes nothing, although Triton is
    // back on patrol and its flash had ended before the stomp.
    EXPECT_EQ(triton->lives, 12);
}

TEST_F(TritonTest, TheHarpoonComesATenthOfASecondIntoTheThrowAndFliesAtSixHundred)
{
    ResumeFight();
    LoadArena("water10.bin");
    triton = First<Triton>("Triton");
    ASSERT_NE(triton, nullptr);
    const int thrown = StepUntil([this] { return triton->state == Triton::kThrow; }, 1200);
    ASSERT_LE(thrown, 1200);
    EXPECT_EQ(Made<Garpun>(), 0);
    // The direction is kept from the start of the throw, so the harpoon is compared with where
    // Triton faced then.
    const float direction = triton->swimDir;
    const int made = StepUntil([this] { return Made<Garpun>() > 0; }, 30);
    EXPECT_NEAR(made * kDt, 0.1f, 1.5f * kDt);
    Garpun* harpoon = First<Garpun>("Garpun");
    ASSERT_NE(harpoon, nullptr);
    EXPECT_EQ(harpoon->swimDir, direction);
    // Its flight, from the frame its own update first sets its speed until
    // it meets the wall or the hero.
    Step();
    ASSERT_TRUE(harpoon->flying);
    const Vector2 start = harpoon->GetAABB().GetCentre();
    Vector2 last = start;
    int flown = 0;
    // Follows the flight for at most 12 frames. The position is kept only while the harpoon still
    // flies, so the frame of the impact does not spoil the average speed.
    while (flown < 12) {
        Step();
        if (!harpoon->flying)
            break;
        ++flown;
        last = harpoon->GetAABB().GetCentre();
        EXPECT_NEAR(harpoon->GetVelocity().x, direction * 600.0f, 1.0f);
    }
    // At least three frames are needed for a fair average, and this also rules out dividing by
    // zero.
    ASSERT_GE(flown, 3);
    // Checks the distance really covered, besides the velocity reported in each frame.
    EXPECT_NEAR((last.x - start.x) / (flown * kDt), direction * 600.0f, 30.0f);
    EXPECT_NEAR(last.y, start.y, 1.0f);
}

TEST_F(TritonTest, AHarpoonThatHitsTheHeroHurtsItOnceThenFallsThroughEverything)
{
    ResumeFight();
    StartWithTriton();
    Steps(5);
    // The harpoon starts 200 units to the right of the hero and flies left; at 600 a second it
    // needs at most a third of a second.
    auto* harpoon = new Garpun(hero->GetAABB().GetCentre() + Vector2(200.0f, 0.0f), -1.0f);
    game->Add(harpoon);
    const int hearts = GameInterface::Instance()->hearts;
    ASSERT_LE(StepUntil([&] { return !harpoon->flying; }, 60), 60);
    EXPECT_EQ(GameInterface::Instance()->hearts, hearts - 1);
    // With every bit of the exclusion mask set and no level attached, the spent harpoon has
    // nothing left to collide with.
    EXPECT_EQ(harpoon->GetObject()->properties.exclusion, 0xFFFFFFFFu);
    EXPECT_EQ(harpoon->level, nullptr);
    const float vy = harpoon->GetVelocity().y;
    Steps(10);
    // Ten frames of free fall at 1500 units a second squared; any contact would break the steady
    // gain in speed.
    EXPECT_NEAR(harpoon->GetVelocity().y, vy - 1500.0f * 10.0f * kDt, 20.0f);
}

TEST_F(TritonTest, ARiseTowardAHeroLevelWithItsMiddleKeepsAFiniteSpeed)
{
    ResumeFight();
    StartWithTriton();
    Steps(5);
    // Tries a height of exactly zero and one just to either side of it, where a ratio taken with
    // the height would grow without bound.
    for (float height : {0.0f, 0.4f, -0.4f}) {
        SCOPED_TRACE(height);
        // The rise is set up by hand on each pass, because Update may change these fields, and
        // each height has to start from the same moment.
        triton->state = Triton::kRise;
        triton->stateTimer = 0.9f;
        triton->bobTime = 0.5f;
        triton->jumpHeight = height;
        triton->Update();
        const Vector2 v = triton->GetVelocity();
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // The limit is 300 times pi, about 942 units a second, in either direction.
        EXPECT_LE(std::fabs(v.y), 300.0f * 3.1416f);
    }
}

}  // namespace
