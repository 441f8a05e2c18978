/*
 * Tests the in-level display: its counters for hearts, lives and coins, the layout of its slots
 * and of the boss bar, its timers, and the icons that fly to a counter. The tests set the
 * display's fields and the player data directly, advance time with HudUpdates, and then read
 * either the fields or a DrawLog of the pictures drawn. A DrawLog has to exist before the draw
 * call it is to record. HudUpdates steps 0.05 seconds unless told otherwise, so twenty updates are
 * one second. Input, render size and level state are shared with the display, so tests that change
 * them within a loop put them back.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine/GameSystem.h"
#include "app/engine/MyInput.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/DrawLog.h"
#include "hero/Hero.h"
#include "support/GLContext.h"
#include "support/VectorNear.h"
#include "tools/LevelWriter.h"
#include "ui/GameInterfaceFlyObject.h"
#include "ui/LevelUiFixture.h"
#include "ui/Menu.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

class HeadUpDisplayTest : public LevelUiTest {
protected:
    // The last effect started on the display's particle level.
    const ParticleSystem::PSData* LastScreenEffect() const
    {
        // The whole list is walked so that the latest match wins, and null comes back when no
        // emitter has z 17. The pointer refers to an entry of the particle system, so callers read
        // it before they run another update.
        const ParticleSystem::PSData* last = nullptr;
        for (const ParticleSystem::PSData& emitter : ParticleSystem::Instance()->GetEmitters())
            if (emitter.z == 17)
                last = &emitter;
        return last;
    }

    // The world point that a screen point shows while the camera is not zoomed.
    Vector2 WorldAt(const Vector2& screen) const { return screen + Camera::Instance()->view_origin; }

    // One picture serves for coins, hearts and lives alike, since these tests look at where an
    // icon flies and what it adds, not at what it shows.
    AnimatedSprite Picture() const
    {
        AnimatedSprite picture;
        picture.Load("money3.anm");
        return picture;
    }
};

TEST_F(HeadUpDisplayTest, CountersKeepLivesAndHeartsInBounds)
{
    enum Op { kHit, kKilled, kIncLife, kRefill };
    struct Case {
        const char* what;
        int slots, hearts, lives;
        Op op;
        int wantHearts, wantLives;
        bool wantLost;
    };
    // A hit on the last of 5 slots' hearts with 3 lives takes a life and refills: 5 hearts, 2
    // lives, and DelEnergy returns true. With 0 lives the same hit still refills and returns true,
    // but the lives stay at 0.
    const Case cases[] = {
        {"losing the last heart costs a life and refills", 5, 1, 3, kHit, 5, 2, true},
        {"an instant death costs a life and refills", 5, 4, 3, kKilled, 5, 2, true},
        {"a hit with hearts to spare costs one heart", 5, 3, 3, kHit, 2, 3, false},
        {"no life below zero", 5, 1, 0, kHit, 5, 0, true},
        {"a life at 98", 5, 5, 98, kIncLife, 5, 99, false},
        {"no life above 99", 5, 5, 99, kIncLife, 5, 99, false},
        {"a refill fills the heart slots whatever it is asked", 6, 2, 3, kRefill, 6, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        players->hslots = c.slots;
        hud->hearts = c.hearts;
        hud->lives = c.lives;
        // Only DelEnergy reports a lost life; for the other operations this stays false, as their
        // cases expect.
        bool lost = false;
        switch (c.op) {
        case kHit: lost = hud->DelEnergy(false); break;
        case kKilled: lost = hud->DelEnergy(true); break;
        case kIncLife: hud->IncLife(1); break;
        case kRefill: hud->SetEnergyCount(5); break;
        }
        EXPECT_EQ(hud->hearts, c.wantHearts);
        EXPECT_EQ(hud->lives, c.wantLives);
        EXPECT_EQ(lost, c.wantLost);
    }
}

TEST_F(HeadUpDisplayTest, TheCoinTotalPrintsWithAtLeastThreeDigitsAndAWidthByItsLength)
{
    struct Case {
        int coins;
        const char* text;
        float width;
    };
    // A width of zero marks a text too long for the fixed widths: four characters take 130, five
    // 140 and six 155, while the eight of x1234567 are measured with the font.
    for (const Case& c : {Case{7, "x007", 130.0f}, Case{1000, "x1000", 140.0f}, Case{12345, "x12345", 155.0f},
                          Case{1234567, "x1234567", 0.0f}}) {
        SCOPED_TRACE(c.text);
        const std::string text = GameInterface::MoneyText(c.coins);
        EXPECT_EQ(text, c.text);
        const float width = c.width != 0.0f ? c.width : fonts->fonts[7].GetMsgLen(text) + 10.0f;
        EXPECT_FLOAT_EQ(GameInterface::MoneyTextWidth(text), width);
    }
}

TEST_F(HeadUpDisplayTest, HeartSlotsEndAtTheRightEdgeBelowTheTop)
{
    // With three slots the x positions are W - 150, W - 109 and W - 68: the last slot is the fixed
    // one, and the others extend to its left in steps of 41.
    players->hslots = 3;
    hud->SetEnergyCount(0);
    HudUpdates(1);
    for (int i = 0; i < 3; ++i)
        ExpectNear(hud->heartSlotPos[i], Vector2(W() - 68.0f - 41.0f * static_cast<float>(2 - i), H() - 30.0f));
    // Points beyond the last slot are the last slot's.
    ExpectNear(hud->GetEnegryPos(7), hud->GetEnegryPos(2));
}

// The heart pictures the drawing placed, left to right, shadows left out.
std::vector<DrawLog::Entry> Hearts(const DrawLog& log)
{
    std::vector<DrawLog::Entry> hearts;
    // The rfind from position 0 is a test for the prefix alone. Entries are copied, so the result
    // does not depend on the log staying alive.
    for (const DrawLog::Entry& entry : log.entries)
        if (entry.kind == DrawLog::Entry::kPicture && !entry.shadow && entry.name.rfind("heart_", 0) == 0)
            hearts.push_back(entry);
    // Entries with the same x may come out in either order, so a caller that expects two pictures
    // in one slot should count them by name and not by index.
    std::sort(hearts.begin(), hearts.end(),
              [](const DrawLog::Entry& a, const DrawLog::Entry& b) { return a.anchor.x < b.anchor.x; });
    return hearts;
}

TEST_F(HeadUpDisplayTest, ABossBarSpacesItsHeartsByTheBossesLives)
{
    Sprite portrait;
    portrait.Load("button_empty.png");
    // The spacing follows the maximum and not the lives left: 10 and 15 give 30, 7 and 9 give 34,
    // 3 and 6 give 38. The pair 4 of 10 therefore spaces like a full bar of 10.
    const struct {
        int lives, maxLives;
        float spacing;
    } cases[] = {{15, 15, 30.0f}, {4, 10, 30.0f}, {9, 9, 34.0f}, {7, 7, 34.0f}, {6, 6, 38.0f}, {1, 3, 38.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxLives);
        DrawLog log;
        hud->DrawBoss(portrait, c.lives, c.maxLives, 0.0f);
        const std::vector<DrawLog::Entry> hearts = Hearts(log);
        ASSERT_EQ(hearts.size(), static_cast<size_t>(c.maxLives));
        for (int i = 0; i < c.maxLives; ++i) {
            // For 4 of 10 lives, hearts 0 to 3 are full and 4 to 9 empty, counted from the left;
            // this relies on the sorting in Hearts.
            EXPECT_EQ(hearts[i].name, i < c.lives ? "heart_full2.png" : "heart_empty1.png") << i;
            if (i > 0) {
                EXPECT_NEAR(hearts[i].anchor.x - hearts[i - 1].anchor.x, c.spacing, 1e-3f) << i;
            }
        }
    }
}

// The red a heart slot shows as the display draws it over a grey backdrop:
// the full heart's shadow, then the slot's own picture; each pixel counts
// by how far its red stands above its green and blue.
long RedOfSlot(const char* picture)
{
    constexpr int kSide = GLContext::kWidth;
    GLContext& gl = GLContext::Instance();
    // Grey has equal channels, so backdrop pixels that nothing covers add zero to the sum.
    gl.BeginFrame(kSide, kSide, 0.5f, 0.5f, 0.5f);
    Sprite shadow("heart_full2.png");
    Sprite slot(picture);
    shadow.blend = slot.blend = DXRenderSystem::kBlendPremultiplied;
    const Vector2 centre(kSide / 2.0f, kSide / 2.0f);
    shadow.DrawCR(centre + Vector2(2.0f, -1.0f), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f);
    slot.DrawCR(centre, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<unsigned char> pixels(kSide * kSide * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    long red = 0;
    // A pure red pixel (255, 0, 0) adds 255 and a grey one 0. Pixels with less red than the mean
    // of green and blue are cut off at 0, so that they cannot cancel red found elsewhere.
    for (size_t i = 0; i < pixels.size(); i += 4)
        red += std::max(0, pixels[i] - (pixels[i + 1] + pixels[i + 2]) / 2);
    return red;
}

TEST_F(HeadUpDisplayTest, AnEmptyHeartSlotShowsLessThanHalfTheRedOfAFullOne)
{
    const long full = RedOfSlot("heart_full2.png");
    const long empty = RedOfSlot("heart_empty1.png");
    // A full heart is mostly red: a fifth of the window at full strength.
    EXPECT_GT(full, 64L * 64L / 5L * 128L);
    // Given a full sum of 200000, the empty slot may show at most 100000.
    EXPECT_GE(full - empty, full / 2) << "full " << full << ", empty " << empty;
}

// At every window shape, the boss bar of a boss of few or many lives holds
// its portrait and every heart inside its panel's inked box, and the
// portrait stays on the screen, however wide its picture.
TEST_F(HeadUpDisplayTest, TheBossBarsPortraitAndHeartsLieInsideItsPanelAtEveryWindowSize)
{
    const struct {
        int width, height;
    } sizes[] = {{1024, 768}, {1280, 720}, {1280, 800}, {1920, 1080}, {2560, 1080}, {800, 600}};
    AnimatedSprite wide, square;
    wide.Load("triton_move.anm");
    square.Load("snowman_run.anm");
    // Zero is the display fully slid in; any other value would shift the bar while its bounds are
    // measured.
    hud->slide = 0.0f;
    for (const auto& size : sizes) {
        game_system.render->Init(size.width, size.height);
        for (AnimatedSprite* animation : {&wide, &square}) {
            Sprite portrait = animation->GetCurFrame();
            for (int maxLives : {15, 10, 7, 3}) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + portrait.name +
                             ", " + std::to_string(maxLives) + " lives");
                DrawLog log;
                hud->DrawBoss(portrait, 4, maxLives, 0.0f);
                // This points into the log's own entries, so nothing more may be drawn while it is
                // in use. The loop below also skips the panel by this address.
                const DrawLog::Entry* panel = nullptr;
                for (const DrawLog::Entry& e : log.entries)
                    if (!e.shadow && e.name == "gui_line.png")
                        panel = &e;
                ASSERT_NE(panel, nullptr);
                int inside = 0;
                for (const DrawLog::Entry& e : log.entries) {
                    if (e.shadow || &e == panel)
                        continue;
                    SCOPED_TRACE(e.name);
                    // The left bound is the panel's edge or the screen's, whichever is further
                    // right: where a panel starts at -20, the portrait must still begin at 0 or
                    // beyond.
                    EXPECT_GE(e.box.min.x, std::max(panel->box.min.x, 0.0f));
                    EXPECT_LE(e.box.max.x, panel->box.max.x);
                    EXPECT_GE(e.box.min.y, panel->box.min.y);
                    EXPECT_LE(e.box.max.y, panel->box.max.y);
                    ++inside;
                }
                // The hearts and the portrait, 16 pictures for 15 lives. Without this count the
                // bounds would hold just as well for a bar that drew nothing.
                EXPECT_EQ(inside, maxLives + 1);
            }
        }
    }
    // Puts back the 1280 by 720 size, so that the last size of the loop does not carry over.
    game_system.render->Init(1280, 720);
}

TEST_F(HeadUpDisplayTest, EverySlotIsEmptyWhileTheHeroDiesOrWaitsForTheSaveMe)
{
    players->hslots = 5;
    hud->hearts = 1;
    // The last heart's pulse draws its slot once more, over the five.
    const struct {
        const char* what;
        bool dying, waiting;
        int full, empty;
    } cases[] = {
        {"playing: the last heart and its pulse", false, false, 2, 4},
        {"dying: the pulse empty too", true, false, 0, 6},
        {"waiting for the save-me offer: no pulse", false, true, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HudUpdates(1);
        if (c.dying)
            game->display.dying.Raise();
        const int state = hero->state;
        if (c.waiting)
            hero->state = Hero::kWaitRevival;
        DrawLog log;
        hud->Draw();
        // The waiting state holds for the drawing only; the updates of a following case must run
        // with the hero's real state.
        hero->state = state;
        int full = 0, empty = 0;
        for (const DrawLog::Entry& heart : Hearts(log)) {
            full += heart.name == "heart_full2.png" ? 1 : 0;
            empty += heart.name == "heart_empty1.png" ? 1 : 0;
        }
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(empty, c.empty);
    }
}

TEST_F(HeadUpDisplayTest, InSliderStyleWithNoPadHeldTheKnobSitsInTheMiddleOfTheTrack)
{
    players->control_slider = 1;
    // The share is the knob's place along the track. On a track from 100 to 300 a factor of 0.9
    // puts it at 280 while steering, but at 200 when no pad is held, the factor being ignored.
    const struct {
        const char* what;
        bool held;
        float factor, share;
    } cases[] = {{"no pad held", false, 0.9f, 0.5f}, {"steering", true, 0.9f, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case anew, since drawing the display releases the held controls.
        input.right = c.held;
        input.factor = c.factor;
        DrawLog log;
        hud->Draw();
        const DrawLog::Entry* track = nullptr;
        const DrawLog::Entry* knob = nullptr;
        for (const DrawLog::Entry& entry : log.entries) {
            if (entry.shadow)
                continue;
            if (entry.name == "slider.png")
                track = &entry;
            if (entry.name == "button_empty.png")
                knob = &entry;
        }
        ASSERT_NE(track, nullptr);
        ASSERT_NE(knob, nullptr);
        const float left = DXRenderSystem::psl.x, right = DXRenderSystem::psr.x;
        EXPECT_NEAR(track->anchor.x, (left + right) / 2.0f, 1e-3f);
        EXPECT_NEAR(knob->anchor.x, left + (right - left) * c.share, 1e-3f);
    }
    input.right = false;
    input.factor = 0.5f;
}

TEST_F(HeadUpDisplayTest, TenSecondsInViewGiveAHeartAndAPauseWindowStopsTheCount)
{
    players->hslots = 5;
    hud->hearts = 2;
    hud->regenTimer = 0.0f;
    int updates = 0;
    // The limit of 400 updates, twice the expected number, ends the loop if no heart ever comes.
    while (hud->hearts == 2 && updates < 400) {
        HudUpdates(1);
        ++updates;
    }
    EXPECT_EQ(hud->hearts, 3);
    // Ten seconds at 0.05 are 200 updates; five either way allow for rounding in the timer.
    EXPECT_GE(updates, 195);
    EXPECT_LE(updates, 205);
    // Five seconds bring the timer to about half, as it runs from 0 to 1 in ten. That gives the
    // pause window a count to wipe out.
    HudUpdates(100);
    EXPECT_GT(hud->regenTimer, 0.4f);
    menu->ShowWindow("GameMenuWindow");
    HudUpdates(1);
    EXPECT_EQ(hud->regenTimer, 0.0f);
    // Fifteen seconds, more than a heart needs, so a count that still ran would show.
    HudUpdates(300);
    EXPECT_EQ(hud->hearts, 3);
    menu->HideWinodw("GameMenuWindow");
    hud->hearts = 5;
    HudUpdates(50);
    EXPECT_EQ(hud->regenTimer, 0.0f) << "full hearts regenerate nothing";
}

TEST_F(HeadUpDisplayTest, TheLastHeartBeatsEveryElevenTwelfthsOfASecondWithTheMusicDucked)
{
    hud->hearts = 1;
    const std::string heart = sounds->GetSoundFileName("Heart");
    std::vector<int> beats;
    for (int update = 1; update <= 170; ++update) {
        HudUpdates(1, 1.0f / 60.0f);
        // The timer stands at exactly 1 only on the update that starts a beat, which makes it the
        // mark of one.
        if (hud->heartbeatTimer == 1.0f) {
            beats.push_back(update);
            ASSERT_FALSE(sounds->GetRecentSounds().empty());
            EXPECT_EQ(sounds->GetRecentSounds().front(), heart);
        }
        // Checked on every update and not just on beats: the ducking is kept up for as long as one
        // heart is left.
        EXPECT_EQ(sounds->low_music_frames, 3);
    }
    // Beats are 55 updates apart, and 55 / 60 of a second is eleven twelfths.
    EXPECT_EQ(beats, (std::vector<int>{1, 56, 111, 166}));
    // A pause stops the beat where it stands.
    game->pause = true;
    // Four updates past the beat at 166, so the timer is between beats. The hundred paused updates
    // that follow are longer than a whole beat, and the timer must not move at all.
    const float phase = hud->heartbeatTimer;
    HudUpdates(100, 1.0f / 60.0f);
    EXPECT_EQ(hud->heartbeatTimer, phase);
}

TEST_F(HeadUpDisplayTest, TheDisplaySlidesOutInHalfASecondWhileHiddenAndBackWhenShown)
{
    // One second is enough to finish any slide in, so the test starts from a display at rest.
    HudUpdates(20);
    ASSERT_EQ(hud->slide, 0.0f);
    hud->Show(false);
    HudUpdates(5);
    // Five updates are 0.25 seconds, half of the way from 0, shown, to 1, hidden.
    EXPECT_NEAR(hud->slide, 0.5f, 1e-5f);
    HudUpdates(5);
    EXPECT_EQ(hud->slide, 1.0f);
    hud->Show(true);
    game->pause = true;
    HudUpdates(10);
    EXPECT_EQ(hud->slide, 1.0f) << "the paused world still hides it";
    game->pause = false;
    HudUpdates(10);
    EXPECT_EQ(hud->slide, 0.0f);
}

TEST_F(HeadUpDisplayTest, ACoinAddsTwoCoinsAtOnceAndItsValueWhenItsIconArrives)
{
    HudUpdates(20);
    const int32_t coins = players->tcoins;
    const int32_t money = hud->money;
    AnimatedSprite picture = Picture();
    hud->AddCoin(WorldAt(Vector2(500.0f, 300.0f)), picture, 25);
    // Two separate counts: the player's coins grow by 2 at the launch whatever the value, while
    // the display's money waits for the icon and then grows by the 25.
    EXPECT_EQ(players->tcoins, coins + 2);
    ASSERT_EQ(hud->flyIcons.size(), 1u);
    GameInterfaceFlyObject* icon = hud->flyIcons.front();
    ExpectNear(icon->target, hud->coinPoint);
    // A flight lasts a third of a second: six updates reach 0.30 and the icon is still under way,
    // the seventh reaches 0.35 and it lands.
    for (int update = 1; update <= 6; ++update) {
        HudUpdates(1);
        EXPECT_EQ(hud->money, money) << update;
    }
    // Three updates from the end the coin is near the middle of its hop.
    HudUpdates(1);
    EXPECT_EQ(hud->money, money + 25);
    EXPECT_TRUE(hud->flyIcons.empty());
    EXPECT_EQ(players->tcoins, coins + 2);
}

TEST_F(HeadUpDisplayTest, TheCoinHopsAboveItsPathAndShrinks)
{
    HudUpdates(20);
    AnimatedSprite picture = Picture();
    hud->AddCoin(WorldAt(Vector2(500.0f, 300.0f)), picture, 10);
    GameInterfaceFlyObject* icon = hud->flyIcons.front();
    // Both ends are copied before the update, so that the expected point does not depend on what
    // the update does to the icon.
    const Vector2 start = icon->start;
    const Vector2 target = icon->target;
    // One step of a sixth of a second is half of the flight.
    GameEngine::SetDeltaTime(1.0f / 6.0f);
    hud->Update();
    // Half-way: 64 above the straight line, at two thirds of its size.
    const Vector2 line = target + (start - target) * 0.5f;
    ExpectNear(icon->pos, line + Vector2(0.0f, 64.0f));
    // The scale falls with the share of the way still to go, from 0.99 at the start to 0.33 at the
    // target; half-way it is 0.66.
    EXPECT_NEAR(icon->scale, 0.33f + 0.66f * 0.5f, 1e-5f);
}

TEST_F(HeadUpDisplayTest, AHeartInFlightLandsInTheSlotThatIsEmptyWhenItArrives)
{
    players->hslots = 5;
    hud->hearts = 2;
    HudUpdates(1);
    AnimatedSprite picture = Picture();
    hud->regenTimer = 0.5f;
    hud->AddEnergy(WorldAt(Vector2(400.0f, 200.0f)), picture);
    EXPECT_EQ(hud->regenTimer, 0.0f) << "a launched heart restarts the regeneration";
    // Slots count from zero, so with 2 hearts the first empty slot is index 2.
    ExpectNear(hud->flyIcons.front()->target, hud->GetEnegryPos(2));
    HudUpdates(2);
    hud->hearts = 3;  // one regenerated meanwhile
    HudUpdates(5);
    EXPECT_TRUE(hud->flyIcons.empty());
    EXPECT_EQ(hud->hearts, 4);
    const ParticleSystem::PSData* effect = LastScreenEffect();
    ASSERT_NE(effect, nullptr);
    // The landing looks up the slot again: with 3 hearts by then it fills index 3, although the
    // icon was launched towards index 2.
    ExpectNear(effect->origin, hud->GetEnegryPos(3));
}

TEST_F(HeadUpDisplayTest, AHeartWithEveryHeartFullFliesToTheLastSlotAndAddsNothing)
{
    players->hslots = 4;
    // The argument does not matter, as the call fills all four slots.
    hud->SetEnergyCount(0);
    HudUpdates(1);
    AnimatedSprite picture = Picture();
    hud->AddEnergy(WorldAt(Vector2(400.0f, 200.0f)), picture);
    ExpectNear(hud->flyIcons.front()->target, hud->GetEnegryPos(3));
    HudUpdates(7);
    EXPECT_TRUE(hud->flyIcons.empty());
    EXPECT_EQ(hud->hearts, 4);
}

TEST_F(HeadUpDisplayTest, LivesFlyToTheLifePointWithOrWithoutAPictureAndKeepFlyingWhilePaused)
{
    HudUpdates(20);
    const int lives = hud->lives;
    // Copied now, because the pause below makes the display slide out while the icons are in the
    // air.
    const Vector2 target = hud->lifePoint;
    AnimatedSprite picture = Picture();
    hud->AddLife(WorldAt(Vector2(400.0f, 200.0f)), picture);
    hud->AddLife(WorldAt(Vector2(600.0f, 200.0f)));
    ASSERT_EQ(hud->flyIcons.size(), 2u);
    EXPECT_EQ(hud->flyIcons.back()->kind, GameInterfaceFlyObject::kLifeTrail);
    game->pause = true;
    HudUpdates(6);
    EXPECT_EQ(hud->lives, lives);
    HudUpdates(1);
    EXPECT_EQ(hud->lives, lives + 2) << "both arrive in the same frame, in launch order";
    EXPECT_TRUE(hud->flyIcons.empty());
    const ParticleSystem::PSData* effect = LastScreenEffect();
    ASSERT_NE(effect, nullptr);
    // The life point as it was at launch.
    ExpectNear(effect->origin, target);
}

TEST_F(HeadUpDisplayTest, TheDoughnutsHeartsEachGetTheirEffect)
{
    players->hslots = 5;
    hud->hearts = 1;
    const size_t before = ParticleSystem::Instance()->GetEmitters().size();
    // Eight hearts are asked for and only four fit, yet five effects start, one for each slot's
    // worth and not one for each heart gained.
    hud->AddEnergy2(8);
    EXPECT_EQ(hud->hearts, 5);
    EXPECT_EQ(ParticleSystem::Instance()->GetEmitters().size(), before + 5);
}

TEST_F(HeadUpDisplayTest, DrawingEndsTheHeldControlsUnlessTheHeroIsDead)
{
    input.left = input.up = true;
    input.factor = 0.2f;
    hud->Draw();
    EXPECT_FALSE(input.left);
    EXPECT_FALSE(input.up);
    EXPECT_EQ(input.factor, 0.2f) << "the steering factor stays";
    // From here on the hero is dead, and drawing must leave a held control as it is.
    hero->Kill();
    input.right = true;
    hud->Draw();
    EXPECT_TRUE(input.right);
}

TEST_F(HeadUpDisplayTest, ALevelWithoutAHeroShowsTheDisplayAndLetsTheBonusesBeUsed)
{
    // The old manager is destroyed first; assigning the new one directly would construct it while
    // the old one still existed.
    levels.reset();
    UseOwnFolder({{"nohero.bin", Encode(LevelWriter(Box2(Vector2(2000.0f, 1000.0f), Vector2(0.0f, 0.0f))))}});
    levels = std::make_unique<LevelManager>("");
    levels->ChangeFirstLevel("nohero.bin");
    levels->LoadLevel(0);
    ASSERT_EQ(Hero::Instance(), nullptr);
    // Fetched again, because the pointer held so far belongs to the level that was just torn down.
    hud = GameInterface::Instance();
    ASSERT_NE(hud, nullptr);
    // One magnet in stock, so that the touch at the end has a bonus to use.
    players->magnet_c = 1;
    HudUpdates(20);
    EXPECT_EQ(hud->slide, 0.0f) << "not dead, not restoring";
    input.left = true;
    hud->Draw();
    EXPECT_FALSE(input.left);
    EXPECT_TRUE(hud->OnTouchBeg(hud->bonusPos[GameInterface::kMagnet])) << "no bonus timer runs";
}

}  // namespace
