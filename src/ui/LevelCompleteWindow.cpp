/*
 * Plays the end-of-level tally and then offers the buttons. OnShowWindow resets the tally and
 * saves the result; from then on Draw drives everything by calling Tally once the window is fully
 * in. Tally first pops the rows in one after another, then counts coins, kills and secrets up
 * while the meter fills five stars, with phase, phaseTimer, flashTimer and meter carrying the
 * state between frames. Crossing a threshold can start a flash, which halts the count until it is
 * over. When phase reaches kDone the buttons fade in.
 */
#include "ui/LevelCompleteWindow.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "graphics/FontProvider.h"
#include "text/Lexicon.h"
#include "ui/GameInterface.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "world/ScoreSystem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ShopButton.h"
#include "world/Angel.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelManager.h"

// Set while the tally runs and taken back by the first frame of the fade-in, so hideAdDown3 is
// called once there per tally.
bool LevelCompleteWindow::hideBanner = false;
float LevelCompleteWindow::popTick = 1.0f;
// Static and untouched by OnShowWindow, as is popTick: the choice of pop sounds carries on from
// one showing to the next.
int LevelCompleteWindow::popCounter = 0;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kLastLevelIndex = LevelManager::kLevelCount - 1;


// Rates per second of the tally's timers.
constexpr float kPopRate = 3.0f;
constexpr float kFlashRate = 1.5f;
// Coins and kills take four thirds of a second each, secrets about 0.27 and a flash two thirds.
constexpr float kCountRate = 0.75f;
constexpr float kSecretsRate = 3.75f;
constexpr float kPopSwell = 0.2f;
constexpr float kFlownIn = 0.99f;
// Added before cutting to a whole number, so a count reaches its total slightly early: 20 coins at
// run 0.996 give 19.92 + 0.1 and show as 20.
constexpr float kCountRounding = 0.1f;
// Lifts the rescaled meter just above 1 at its end, so it passes the last threshold and Count's
// test for a full meter: a sum of 1.25 ends at 1.251 / 1.25 = 1.0008.
constexpr float kRescale = 0.001f;
// The pops of a running count: a tick of a twentieth of a second.
constexpr float kFinished = 1e-6f;
constexpr float kPopTickRate = 20.0f;
constexpr int kPopSounds = 5;
constexpr float kPopVolume = 0.5f;

// The meter's thresholds, each nudging the meter past itself; the last
// three flash their points.
struct Threshold {
    float at;
    int points;
};
// The last threshold sits just under 1, so a rounding error in a full meter does not miss it.
const Threshold kThresholds[] = {{0.2f, 0}, {0.4f, 0}, {0.6f, LevelResult::kBonus1},
                                   {0.8f, LevelResult::kBonus2}, {0.9999f, LevelResult::kBonus3}};
constexpr float kThresholdNudge = 0.0001f;

// The backdrop: a dark column as wide as the screen is high, between two
// light strips.
constexpr float kBackdropAlpha = 0.8f;
constexpr float kLeftStripAlpha = 0.98f;
constexpr float kRightStripAlpha = 0.9f;
constexpr float kStripWidth = 10.0f;
constexpr float kBackdropTop = 801.0f;

// The rows under the meter.
struct Row {
    const char* label;
    const char* value;
    float below;  // under the first row
};
// The order is shared: RowAlpha takes phase / 100 as the row that is popping, and DrawRows lists
// its values in the same order.
const Row kRowTable[LevelCompleteWindow::kRows] = {
    {"LC_Score", "LC_Score2", 0.0f}, {"LC_Time", "LC_Time2", 41.0f},   {"LC_Coins", "LC_Coins2", 100.0f},
    {"LC_Frags", "LC_Frags2", 141.0f}, {"LC_SR", "LC_SR2", 182.0f},
};
constexpr float kFirstRowBelow = 196.0f * 0.65f;
constexpr float kRowsRight = 20.0f;
// The labels keep this far from the panel's left border.
constexpr float kLabelMargin = 12.0f;
constexpr float kLabelRise = 2.0f;
constexpr int kLabelFont = 15;
constexpr int kValueFont = 0;

constexpr float kFlashLift = 60.0f;
constexpr float kGlowTurn = 20.0f;
constexpr float kGlowAlpha = 0.3f;
constexpr float kGlowScale = 1.5f;
constexpr float kFlashSwell = 0.2f;
// Indexed by star - 3, the third star first. The texts are not derived from LevelResult's bonuses
// and have to be kept in step by hand.
const char* const kFlashTexts[] = {"+1000", "+2000", "+5000"};

float W()
{
    return DXRenderSystem::screen_size.x;
}

float H()
{
    return DXRenderSystem::screen_size.y;
}

int CurrentLevelIndex()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetCurLevelIndex() : 0;
}

// The level number the rating prompt is asked about, counted from 1.
int RatedLevel()
{
    return CurrentLevelIndex() + 1;
}

void PlaySound(const char* id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(id, 1.0f, false);
}

Button* MakeButton(Button* button, float scale)
{
    button->scale.x = scale;
    return button;
}

} // namespace

LevelCompleteWindow::LevelCompleteWindow()
{
    Current<LevelCompleteWindow>::Set(this);
    const float cx = DXRenderSystem::screen_center.x;
    const float ksr = DXRenderSystem::ksr;
    const float e = H() / 4.4f;
    const float y = H() / 2.0f - e - 50.0f;
    shop = static_cast<ShopButton*>(MakeButton(new ShopButton(Vector2(cx - 1.5f * e, y), "button_shop.png", ""), ksr));
    restart = MakeButton(new Button(Vector2(cx - 0.5f * e, y), "button_reload.png", "", Vector2()), ksr);
    menu = MakeButton(new Button(Vector2(cx + 0.5f * e, y), "button_menu.png", "", Vector2()), ksr);
    next = MakeButton(new Button(Vector2(cx + 1.5f * e, y), "button_left2.png", "", Vector2()), ksr);
    shop->onClick.Add(delegates.NewDelegate(this, &LevelCompleteWindow::OnShop));
    restart->onClick.Add(delegates.NewDelegate(this, &LevelCompleteWindow::OnRestart));
    menu->onClick.Add(delegates.NewDelegate(this, &LevelCompleteWindow::OnMenu));
    next->onClick.Add(delegates.NewDelegate(this, &LevelCompleteWindow::OnNext));
    for (Button* button : {static_cast<Button*>(shop), restart, menu, next})
        AddControl(button);
    next->setFocus();
    emptyStar.Load("big_star_d.png.32");
    partStar.Load("big_star_ed.png.32");
    fullStar.Load("big_star_e.png.32");
    starGlow.Load("big_star_back.png.32");
    starGlow.blend = DXRenderSystem::kBlendAdditive;
    for (Button* button : {next, menu, restart}) {
        button->enabled = false;
        button->alphaMul = 0.0f;
    }
}

LevelCompleteWindow::~LevelCompleteWindow()
{
    Current<LevelCompleteWindow>::Clear(this);
}

LevelCompleteWindow* LevelCompleteWindow::Instance()
{
    return Current<LevelCompleteWindow>::Get();
}

std::string LevelCompleteWindow::GetClassName() const
{
    return "LevelCompleteWindow";
}

// Showing

void LevelCompleteWindow::OnShowWindow()
{
    const Game* game = Game::Instance();
    levelTime = game ? game->level_time : 0.0f;
    // Must be exactly 1: PopRow takes that value as the first frame of a row and plays its sound.
    phaseTimer = 1.0f;
    flashTimer = 0.0f;
    phase = kPopScore;
    meter = 0.0f;
    popAlpha = 0.0f;
    shownCoins = shownKills = shownSecrets = 0;
    for (Button* button : {next, menu, restart, static_cast<Button*>(shop)})
        button->enabled = true;
    LayOutButtons();
    HideButtons();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("");
    if (GameInterface* hud = GameInterface::Instance())
        hud->Show(false);
    SaveLevelResult();
    PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return;
    players->IncT(levelTime);
    players->UpdateGC(true);
    meter = 0.0f;
    JNIMetods::addEvent("finish_level_" + std::to_string(players->GetCurLevelNum()));
}

// The last level has no next one to go to, nor a shop before it.
void LevelCompleteWindow::LayOutButtons()
{
    const float cx = DXRenderSystem::screen_center.x;
    const float h = H() / 3.5f;
    Button* focus = next;
    if (CurrentLevelIndex() < kLastLevelIndex) {
        // At a height of 600 the four buttons stand 141.2 units apart at y = 78.6. On the last
        // level the two that remain stand 171.4 units either side of the centre at y = 88.6.
        const float l = H() / 4.25f;
        const float y = H() / 2.0f - h - 50.0f;
        next->SetPos(Vector2(cx + 1.5f * l, y));
        menu->SetPos(Vector2(cx + 0.5f * l, y));
        restart->SetPos(Vector2(cx - 0.5f * l, y));
        shop->SetPos(Vector2(cx - 1.5f * l, y));
    } else {
        // Moved far off the screen, because FadeButtonsIn enables all four buttons and would
        // otherwise offer these two as well.
        const Vector2 away(-1000.0f, -10000.0f);
        next->SetPos(away);
        shop->SetPos(away);
        const float y = H() / 2.0f - h - 40.0f;
        menu->SetPos(Vector2(cx + h, y));
        restart->SetPos(Vector2(cx - h, y));
        focus = menu;
    }
    SetOfs(ofs);
    for (Control* control : controls)
        control->unsetFocus();
    focus->setFocus();
}

void LevelCompleteWindow::HideButtons()
{
    for (Button* button : {next, menu, restart, static_cast<Button*>(shop)}) {
        button->enabled = false;
        button->alphaMul = 0.0f;
    }
}

// The tally

void LevelCompleteWindow::Tally(float dt)
{
    // The phase at the start of the frame picks the work, even if it changes on the way. Count
    // also runs after kDone, where it keeps the totals and the meter up and lets a last flash run
    // out.
    const int p0 = phase;
    if (p0 != kDone)
        hideBanner = true;
    if (p0 <= kPopSecrets && p0 % 100 == 0)
        PopRow(dt);
    else
        Count(p0, dt);
    if (phase != kDone)
        return;
    // Runs on the change to kDone alone; it winds phaseTimer up again for the fade.
    if (p0 != kDone)
        EnterDone();
    FadeButtonsIn(dt);
}

void LevelCompleteWindow::PopRow(float dt)
{
    flashTimer = 0.0f;
    if (phaseTimer == 1.0f)
        PlaySound("WindowFly");
    CountDown(phaseTimer, kPopRate * dt);
    // The sine gives the fade a lead: at half time the alpha is 0.2 + 0.5 = 0.7 instead of 0.5.
    popAlpha = std::clamp(kPopSwell * std::sin(kPi * phaseTimer) + 1.0f - phaseTimer, 0.0f, 1.0f);
    shownCoins = shownKills = shownSecrets = 0;
    if (phaseTimer != 0.0f)
        return;
    // Row phases lie 100 apart, and the counts follow the last one. RowAlpha shows a finished row
    // in full by itself, so popAlpha can return to 0 for the next row.
    phase = phase == kPopSecrets ? kCountCoins : phase + 100;
    phaseTimer = 1.0f;
    popAlpha = 0.0f;
}

bool LevelCompleteWindow::SkipEmptyRows()
{
    // The checks run in counting order, so one call can pass several empty rows: without coins and
    // kills the phase goes from kCountCoins through kCountKills to kCountSecrets in the same
    // frame. The result keeps Pop silent for that frame.
    bool skipped = false;
    const auto skip = [&](int from, int32_t count, int to) {
        if (phase == from && count == 0) {
            phase = to;
            phaseTimer = 1.0f;
            skipped = true;
        }
    };
    skip(kCountCoins, result.coinsCollected, kCountKills);
    skip(kCountKills, result.enemiesKilled, kCountSecrets);
    skip(kCountSecrets, result.secretsFound, kDone);
    return skipped;
}

void LevelCompleteWindow::Count(int p0, float dt)
{
    CountDown(flashTimer, kFlashRate * dt);
    const bool skipped = SkipEmptyRows();
    const float before = meter;
    const float coins = result.coinRatio * result.coinWeight;
    const float kills = result.killRatio * result.killWeight;
    const float G = coins + kills;
    const float F = G + result.secretRatio * result.secretWeight;
    const float run = 1.0f - phaseTimer;
    const auto shown = [run](int32_t count) {
        return static_cast<int>(static_cast<float>(count) * run + kCountRounding);
    };
    // Starts from the totals; the switch then holds back the row being counted and those after it,
    // so finished and skipped rows show their full counts.
    shownCoins = result.coinsCollected;
    shownKills = result.enemiesKilled;
    shownSecrets = result.secretsFound;
    switch (phase) {
    case kCountCoins:
        shownCoins = shown(result.coinsCollected);
        shownKills = shownSecrets = 0;
        meter = coins * run;
        break;
    case kCountKills:
        shownKills = shown(result.enemiesKilled);
        shownSecrets = 0;
        // With coins 0.4, kills 0.3 and run 0.5 the meter stands at 0.4 + 0.15 = 0.55.
        meter = coins + kills * run;
        break;
    case kCountSecrets:
        shownSecrets = shown(result.secretsFound);
        meter = G + result.secretRatio * result.secretWeight * run;
        break;
    default: meter = F; break;
    }
    if (F > 1.0f)
        meter = (meter + kRescale) / F;
    // Has to follow the rescaling and precede the test for a full meter. Crossing the last
    // threshold sets flashTimer, which puts off kDone until the flash has been seen and, like any
    // flash, keeps RunPhaseTimer from moving the count on.
    CrossThresholds(before);
    if (meter > 1.0f && flashTimer == 0.0f)
        phase = kDone;
    // A skipped row's timer starts again at once, at the rate of the row the
    // frame began with.
    if (flashTimer == 0.0f && p0 != kDone)
        RunPhaseTimer(p0, dt);
    Pop(skipped, dt);
}

void LevelCompleteWindow::RunPhaseTimer(int p0, float dt)
{
    CountDown(phaseTimer, (p0 == kCountSecrets ? kSecretsRate : kCountRate) * dt);
    if (phaseTimer != 0.0f)
        return;
    phaseTimer = 1.0f;
    // Secrets are the last count, and a kDone that Count has just set must not be stepped past.
    phase = p0 == kCountSecrets || phase == kDone ? kDone : phase + 100;
}

// One pop a tick while a count runs up, through five pop sounds in turn.
void LevelCompleteWindow::Pop(bool skipped, float dt)
{
    // The wrap to 1 takes a frame of its own and marks the moment to sound. At 60 frames a second
    // a tick falls by a third per frame, so a pop comes every fourth frame; kFinished catches a
    // remainder left by rounding.
    if (popTick > kFinished)
        CountDown(popTick, kPopTickRate * dt);
    else
        popTick = 1.0f;
    if (flashTimer != 0.0f || skipped || phase == kDone)
        return;
    // Grows with every frame of a running count, not with every sound, so the next sound depends
    // on the frames in between: four frames after Pop3 comes Pop2.
    ++popCounter;
    if (popTick != 1.0f)
        return;
    const std::string id = "Pop" + std::to_string(popCounter % kPopSounds + 1);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSurExt(id, kPopVolume, 1.0f);
}

void LevelCompleteWindow::CrossThresholds(float before)
{
    for (const Threshold& threshold : kThresholds) {
        // Crossed means below it last frame and at or above it now. A jump from 0.55 to 0.85
        // crosses both 0.6 and 0.8: both add their points, but they share one flash. Count
        // computes the meter anew each frame, so the nudges do not add up over time.
        if (before >= threshold.at || meter < threshold.at)
            continue;
        meter += kThresholdNudge;
        PlaySound("Crystall");
        if (threshold.points == 0)
            continue;
        flashTimer = 1.0f;
        // Shown, not saved: the result was saved when the window was shown.
        if (ScoreSystem* score = ScoreSystem::Instance())
            score->Add(static_cast<unsigned>(threshold.points));
    }
}

void LevelCompleteWindow::EnterDone()
{
    phaseTimer = 1.0f;
    JNIMetods::showRate(RatedLevel());
    if (LevelManager* levels = LevelManager::Instance())
        levels->show_ad = true;
}

void LevelCompleteWindow::FadeButtonsIn(float dt)
{
    if (hideBanner) {
        JNIMetods::hideAdDown3();
        hideBanner = false;
    }
    // Without a rate the fade takes one second. The buttons are enabled from its first frame, long
    // before they are fully visible.
    CountDown(phaseTimer, dt);
    for (Button* button : {next, menu, restart, static_cast<Button*>(shop)}) {
        button->enabled = true;
        button->alphaMul = 1.0f - phaseTimer;
    }
}

// Drawing

void LevelCompleteWindow::Draw(const Vector2& v)
{
    const float s = alpha * (dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress));
    const Vector2 offset = ofs + v;
    DrawBackdrop(s);
    Window::Draw(v);
    const float U = H() / 600.0f;
    for (int i = 0; i < kStars; ++i)
        emptyStar.DrawCR(StarPos(i, offset), U / 2.0f, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    // The tally waits until alpha and dimming are both nearly full. As it runs inside Draw, it
    // advances once per call, and the buttons drawn above show its changes a frame later.
    if (s > kFlownIn)
        Tally(GameEngine::GetDeltaTime());
    DrawMeter(offset);
    DrawFlash(offset);
    DrawRows(offset);
}

void LevelCompleteWindow::DrawBackdrop(float s)
{
    if (s == 0.0f)
        return;
    const float left = (W() - H()) / 2.0f;
    const float right = (W() + H()) / 2.0f;
    const auto band = [this](float x0, float x1, float grey, float a) {
        const Vector2 corners[4] = {Vector2(x0, -1.0f), Vector2(x0, kBackdropTop), Vector2(x1, kBackdropTop),
                                    Vector2(x1, -1.0f)};
        const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)};
        dimPicture.DrawQuad(corners, rel, grey, grey, grey, a);
    };
    // Squared for a soft start: at s = 0.5 the column's alpha is 0.8 * 0.25 = 0.2.
    const float s2 = s * s;
    band(left, right, 0.0f, kBackdropAlpha * s2);
    band(left - kStripWidth, left, 1.0f, kLeftStripAlpha * s2);
    band(right, right + kStripWidth, 1.0f, kRightStripAlpha * s2);
}

// A zigzag over the rows, the second and fourth stars higher.
Vector2 LevelCompleteWindow::StarPos(int i, const Vector2& offset) const
{
    // At a height of 600, d is 93.1: the outer stars and the middle one hang that far below the
    // top and the other two 65.2. They stand 103.4 units apart.
    const float X = offset.x + W() / 2.0f;
    const float d = H() / 2.0f - H() / 2.9f;
    const float xs[kStars] = {-H() / 2.9f, -H() / 5.8f, 0.0f, H() / 5.8f, H() / 2.9f};
    const float drop = i % 2 == 1 ? 0.7f * d : d;
    return Vector2(X + xs[i], H() + offset.y - drop);
}

void LevelCompleteWindow::DrawStarClippd(const Vector2& pos, float scale, float fill)
{
    if (fill <= 0.0f)
        return;
    const float f = std::min(fill, 1.0f);
    if (f == 1.0f) {
        fullStar.DrawCR(pos, scale, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
        return;
    }
    Box2 area;
    area.Set1(pos, Vector2(emptyStar.width, emptyStar.height) * (scale / 2.0f));
    Box2 clip;
    // The clip box starts below the star and rises with the fill, so the star fills from the
    // bottom up. At scale 0.5 and f = 0.5 it lies 16 + 50 = 66 units lower than the star's centre.
    // The extra 10 units keep the sides from being cut.
    clip.Set1(pos + Vector2(0.0f, -32.0f * scale - 200.0f * scale * (1.0f - f)),
              Vector2(partStar.width, partStar.height) * (scale / 2.0f) + Vector2(10.0f, 1.0f));
    partStar.DrawClipped(area, clip, 1.0f, 1.0f, 1.0f, alpha);
}

void LevelCompleteWindow::DrawMeter(const Vector2& offset)
{
    const float U = H() / 600.0f;
    // Each star stands for a fifth of the meter: at 0.5 the first two are full, the third gets 0.5
    // and the last two come out at or below 0 and draw nothing.
    for (int i = 0; i < kStars; ++i)
        DrawStarClippd(StarPos(i, offset), U / 2.0f, (meter - 0.2f * static_cast<float>(i)) * 5.0f);
}

void LevelCompleteWindow::DrawFlash(const Vector2& offset)
{
    const float f = flashTimer;
    // The small addend keeps 0.6 * 5 from being cut to 2 by rounding. As n is at least 3 and star
    // at most 5, the index star - 3 stays within the three texts.
    const int n = static_cast<int>(5.0f * meter + 0.0001f);
    if (f == 0.0f || n < 3)
        return;
    const int star = std::min(n, kStars);
    const Vector2 at = StarPos(star - 1, offset);
    const float U = H() / 600.0f;
    const float swell = std::sin(kPi * f);
    // At f = 1 the rounded pi can make the sine slightly negative; the addend keeps the root's
    // argument above 0. The root also makes glow and text appear faster than the star swells.
    const float g = std::sqrt(swell + 0.00001f);
    starGlow.DrawCR(at, kGlowScale * U, kGlowTurn * f, 1.0f, 1.0f, 1.0f, kGlowAlpha * g * alpha);
    fullStar.DrawCR(at, U / 2.0f + kFlashSwell * swell, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    if (FontProvider* fonts = FontProvider::Instance())
        fonts->fonts[kValueFont].PrintC(1.0f, 1.0f, 1.0f, g * alpha, DXRenderSystem::ksr + swell,
                                        at + Vector2(0.0f, -kFlashLift), "%s", kFlashTexts[star - 3]);
}

float LevelCompleteWindow::RowAlpha(int row) const
{
    // Once the pops are over the rows stay fully shown. During them, a phase of 200 shows rows 0
    // and 1 in full, row 2 at popAlpha and hides the rest.
    if (phase > kPopSecrets || phase % 100 != 0)
        return 1.0f;
    const int popping = phase / 100;
    return row < popping ? 1.0f : row == popping ? popAlpha : 0.0f;
}

void LevelCompleteWindow::DrawRows(const Vector2& offset)
{
    const Lexicon* lexicon = Lexicon::Instance();
    FontProvider* fonts = FontProvider::Instance();
    const float U = H() / 600.0f;
    const Vector2 star = StarPos(2, offset);
    const Vector2 first(star.x + kRowsRight, star.y - kFirstRowBelow * U);
    const int seconds = static_cast<int>(levelTime);
    const ScoreSystem* score = ScoreSystem::Instance();
    const int values[kRows][2] = {
        {score ? static_cast<int>(score->GetVisible()) : 0, -1},
        {seconds / 60, seconds % 60},
        {shownCoins, result.totalCoins},
        {shownKills, result.totalEnemies},
        {shownSecrets, result.totalSecrets},
    };
    for (int i = 0; i < kRows; ++i) {
        const float a = RowAlpha(i) * alpha;
        if (a == 0.0f)
            continue;
        const Row& row = kRowTable[i];
        const Vector2 at = first - Vector2(0.0f, row.below);
        // A long label shrinks to the panel's room left of its row point.
        const float room = at.x - (W() - H()) / 2.0f - kLabelMargin;
        // The width handed over stays at least 1 even if no room is left. On a 1280 by 800 screen
        // without offset the row point is x = 660, so the room is 660 - 240 - 12 = 408.
        FontHelper::Instance()->PrintRFit(kLabelFont, at + Vector2(0.0f, kLabelRise), TR(row.label), a,
                                          Vector2(std::max(room, 1.0f), 0.0f));
        if (lexicon && fonts) {
            const std::string value = lexicon->ReadString(row.value, values[i][0], values[i][1]);
            fonts->fonts[kValueFont].PrintL(1.0f, 1.0f, 1.0f, a, 1.0f, at, "%s", value.c_str());
        }
    }
}

// The buttons

void LevelCompleteWindow::OnShop()
{
    if (Menu* stack = Menu::Instance())
        stack->ShowWindow("ShopWindow");
    JNIMetods::hideAdDown();
}

void LevelCompleteWindow::OnRestart()
{
    if (PlayersManager* players = PlayersManager::Instance()) {
        // Steps back one level but not below 0: 4 becomes 3 and 0 stays 0.
        players->cur_level = std::max(players->cur_level - 1, 0);
        players->check_point = 0;
        players->lives = 5;
        players->energy = 5;
    }
    Menu* stack = Menu::Instance();
    if (stack)
        stack->HideWinodw("LevelCompleteWindow");
    if (Angel* angel = Angel::Instance())
        angel->SetFlyAngel(Vector2(0.0f, 0.0f), true);
    if (stack)
        stack->active = false;
    JNIMetods::systemGC();
    JNIMetods::hideAdDown3();
}

void LevelCompleteWindow::OnMenu()
{
    if (Map* map = Map::Instance())
        map->SetReturnToMenuGame();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("Menu");
    JNIMetods::hideAdDown3();
}

void LevelCompleteWindow::OnNext()
{
    const Camera* camera = Camera::Instance();
    // Without a camera the zoom out starts from the screen's centre.
    const Vector2 p = camera ? camera->GetBox().GetCentre() : DXRenderSystem::screen_center;
    if (Map* map = Map::Instance())
        map->SetZoomOut(p, p, true);
    if (Menu* stack = Menu::Instance())
        stack->active = false;
    JNIMetods::systemGC();
    JNIMetods::hideAdDown3();
}

void LevelCompleteWindow::OnBackButton()
{
    // Does the same as the button LayOutButtons gave the focus to: menu on the last level, next on
    // the others.
    if (CurrentLevelIndex() >= kLastLevelIndex)
        OnMenu();
    else
        OnNext();
}
