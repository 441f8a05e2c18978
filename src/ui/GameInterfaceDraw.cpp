// The head-up display's drawing: bars, coin, hearts, texts, the flying
// icons, the control pads and the pause button; the stored-bonus column is
// drawn by its own part.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontProvider.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "ui/GameInterfaceFlyObject.h"
#include "world/ScoreSystem.h"
#include "world/FrameStep.h"

namespace {

// Used below for the half sine of the last heart's beat, which starts and ends at 0.
constexpr float kPi = 3.14159265f;
// Distance travelled sideways at slide 1: the money bar and the score go left, the heart bar, the
// hearts and the pause button go right. At slide 0 they stand in place.
constexpr float kSlideShift = 450.0f;
constexpr float kTopRow = 30.0f;
constexpr float kShadowAlpha = 0.5f;
constexpr float kTextShadowAlpha = 0.4f;
constexpr float kBarScale = 0.87890625f;
constexpr float kCoinScale = 0.7470703125f;
constexpr float kHeartScale = 0.6591796875f;
constexpr float kTextScale = 0.6591796875f;
constexpr int kTextFont = 7;
constexpr size_t kTextBuffer = 256;

// The heart bar reaches 41 units further left for every slot beyond three.
constexpr float kHeartBarX = 40.0f;
constexpr float kHeartSpacing = 41.0f;
constexpr int kBarSlots = 3;
constexpr float kMoneyBarX = -27.0f;
constexpr float kScoreX = 180.0f;

// The next empty slot fills from 5 % to 92 % of its width.
constexpr float kFillStart = 0.05f;
constexpr float kFillSpan = 0.87f;
constexpr float kFillGrey = 0.7f;
// The last heart swells and tilts with its beat.
constexpr float kPulseScale = 0.7591796875f;
constexpr float kPulseSwell = 0.1f;
constexpr float kPulseAngle = -3.0f;

// Press scales of the pads, between 1.0 and 1.1.
constexpr float kPressMin = 1.0f;
constexpr float kPressMax = 1.1f;
constexpr float kControlScale = 0.87890625f;
constexpr float kControlAlpha = 0.3f;
constexpr float kControlsDrop = 128.0f;
constexpr float kHintDrop = 200.0f;
constexpr float kHintRate = 3.0f;
constexpr float kPauseScale = 0.439453125f;

// Widths of the money text by its character count; other counts are measured.
struct WidthRow {
    size_t characters;
    float width;
};
constexpr WidthRow kMoneyWidths[] = {{4, 120.0f}, {5, 130.0f}, {6, 145.0f}, {7, 160.0f}};
constexpr float kMoneyPadding = 10.0f;
// Share of the remaining gap closed by one Draw call, whatever its duration. From 130 towards 140
// the width goes to 131, then to 131.9.
constexpr float kMoneyEase = 0.1f;

ImgFontMultiline* Font(int slot)
{
    FontProvider* fonts = FontProvider::Instance();
    return fonts ? &fonts->fonts[slot] : nullptr;
}

void Shadow(Sprite& sprite, const Vector2& at, float scale)
{
    sprite.DrawCR(at, scale, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha);
}

void White(Sprite& sprite, const Vector2& at, float scale, float alpha = 1.0f, float angle = 0.0f)
{
    sprite.DrawCR(at, scale, angle, 1.0f, 1.0f, 1.0f, alpha);
}

// Falls all the time and rises while held, so the net speed of a press is rise - fall. A pad with
// 2 and 5 gains 3 a second and covers the 0.1 range in a thirtieth of a second, then needs a
// twentieth to fall back. The clamp holds it at either end.
float Ease(float value, float fall, bool held, float rise, float dt)
{
    value -= fall * dt;
    if (held)
        value += rise * dt;
    return std::clamp(value, kPressMin, kPressMax);
}

// A missing hero counts as alive and a missing dialog manager as showing nothing. While a dead
// hero or a dialog makes this false, Draw leaves the input flags as they are.
bool ControlsCleared()
{
    const Hero* hero = Hero::Instance();
    const DialogManager* dialogs = DialogManager::Instance();
    return !(hero && hero->IsDead()) && !(dialogs && dialogs->isShowDialog());
}

}  // namespace

std::string GameInterface::MoneyText(int coins)
{
    char text[kTextBuffer];
    std::snprintf(text, sizeof text, "x%03d", coins);
    return text;
}

// Looks the width up by character count and falls back to measuring with the font; x007 gives 120
// + 10 = 130. With an unlisted length and no font provider the padding alone is returned.
float GameInterface::MoneyTextWidth(const std::string& text)
{
    float w = 0.0f;
    bool known = false;
    for (const WidthRow& row : kMoneyWidths)
        if (row.characters == text.size()) {
            w = row.width;
            known = true;
        }
    if (!known)
        if (const ImgFontMultiline* font = Font(kTextFont))
            w = font->GetMsgLen(text);
    return w + kMoneyPadding;
}

// Drawing also advances state: hintAlpha, moneyWidth and the press scales move with the call, so a
// second call in a frame would move them twice. moneyWidth is eased before DrawBars and DrawTexts,
// which both place things by it, and ClearControls comes last because EasePresses and DrawControls
// still read the flags.
void GameInterface::Draw()
{
    const float dt = GameEngine::GetDeltaTime();
    CoolDownBonuses();
    // Runs up while gamepadTimer is not 0 and down otherwise, crossing its full range in a third
    // of a second. DrawControls uses it to sink the pads.
    hintAlpha = std::clamp(hintAlpha + (gamepadTimer != 0.0f ? kHintRate : -kHintRate) * dt, 0.0f, 1.0f);
    const PlayersManager* players = PlayersManager::Instance();
    const std::string moneyText = MoneyText(players ? players->tcoins : 0);
    moneyWidth = (1.0f - kMoneyEase) * moneyWidth + kMoneyEase * MoneyTextWidth(moneyText);
    DrawBars();
    Shadow(coinIcon, coinPoint + Vector2(2.0f, -2.0f), kCoinScale);
    White(coinIcon, coinPoint, kCoinScale);
    DrawHearts();
    DrawTexts(moneyText);
    for (GameInterfaceFlyObject* icon : flyIcons)
        icon->Draw();
    EasePresses();
    DrawControls();
    DrawBonusColumn();
    if (ControlsCleared())
        ClearControls();
}

void GameInterface::DrawBars()
{
    const Vector2& screen = DXRenderSystem::screen_size;
    const float s = slide;
    // No widening up to three slots. Five slots give 41 * 2 = 82 units, which puts the bar at
    // screen.x + 40 - 82 when nothing slides.
    const float wider = kHeartSpacing * static_cast<float>(std::max(HeartSlots(), kBarSlots) - kBarSlots);
    White(line, Vector2(screen.x + kHeartBarX - wider + kSlideShift * s, screen.y - kTopRow), kBarScale);
    White(line, Vector2(moneyWidth + kMoneyBarX - kSlideShift * s, screen.y - kTopRow), kBarScale);
}

void GameInterface::DrawHearts()
{
    const Hero* hero = Hero::Instance();
    // During a restore the hero counts as having no hearts: the slots are drawn empty and a refill
    // shows in slot 0.
    const int n = hero && hero->IsRestore() ? 0 : hearts;
    const Vector2 shift(kSlideShift * slide, 0.0f);
    // The shadow uses the full heart's shape for an empty slot too. A dyingFlag of 1 empties the
    // slots whatever the count.
    const auto drawSlot = [&](int i, float scale, float angle) {
        const Vector2 p = HeartSlotPos(i) + shift;
        heartFull.DrawCR(p + Vector2(2.0f, -1.0f), scale, angle, 0.0f, 0.0f, 0.0f, kShadowAlpha);
        White(i < n && dyingFlag != 1 ? heartFull : heartEmpty, p, scale, 1.0f, angle);
    };
    const int slots = HeartSlots();
    for (int i = 0; i < slots; ++i)
        drawSlot(i, kHeartScale, 0.0f);
    // Partly fills slot n, the first empty one. The clip box is the heart's box moved left by the
    // unfilled share, so what overlaps is the left part: regenTimer 0.5 gives f = 0.485 and a
    // shift of 51.5 % of the width.
    if (regenTimer != 0.0f) {
        const Vector2 p = HeartSlotPos(n) + shift;
        const float f = kFillStart + kFillSpan * regenTimer;
        Box2 heart;
        heart.Set1(p, Vector2(heartFull.width, heartFull.height) * (0.5f * kHeartScale));
        const Box2 grown = heart.GetExtBos(Vector2(1.0f, 1.0f));
        const Vector2 left((1.0f - f) * grown.GetWidth(), 0.0f);
        const Box2 clip(grown.max - left, grown.min - left);
        heartFull.blend = 0;
        heartFull.DrawClipped(heart, clip, kFillGrey, kFillGrey, kFillGrey, 1.0f);
        // heartFull also serves the ordinary slots, so its blend has to be put back before the
        // next drawSlot.
        heartFull.blend = DXRenderSystem::kBlendPremultiplied;
    }
    // Drawn again over slot 0, larger, so it must follow the loop.
    if (n == 1)
        drawSlot(0, kPulseScale + kPulseSwell * std::sin(kPi * heartbeatTimer), kPulseAngle);
}

void GameInterface::DrawTexts(const std::string& moneyText)
{
    ImgFontMultiline* font = Font(kTextFont);
    if (!font)
        return;
    const float H = DXRenderSystem::screen_size.y;
    // The score hangs on the money bar's eased width and slides out with it; at width 130 and
    // slide 0 it is placed at x = 310.
    const float x = moneyWidth + kScoreX - kSlideShift * slide;
    font->PrintL(0.0f, 0.0f, 0.0f, kTextShadowAlpha, kTextScale, coinPoint + Vector2(24.0f, -2.0f), "%s",
                 moneyText.c_str());
    font->PrintL(1.0f, 1.0f, 1.0f, 1.0f, kTextScale, coinPoint + Vector2(22.0f, 0.0f), "%s", moneyText.c_str());
    const ScoreSystem* score = ScoreSystem::Instance();
    char text[kTextBuffer];
    // Pads to seven digits, so 1250 reads 0001250; without a score system the text is all zeros.
    std::snprintf(text, sizeof text, "%07u", score ? score->GetVisible() : 0u);
    font->PrintR(0.0f, 0.0f, 0.0f, kTextShadowAlpha, kTextScale, Vector2(x + 2.0f, H - kTopRow - 2.0f), "%s", text);
    font->PrintR(1.0f, 1.0f, 1.0f, 1.0f, kTextScale, Vector2(x, H - kTopRow), "%s", text);
}

void GameInterface::EasePresses()
{
    const float dt = FrameDeltaTime();
    const MyInput* input = MyInput::Instance();
    const bool left = input && input->left;
    const bool right = input && input->right;
    const bool jump = input && input->up;
    leftPress = Ease(leftPress, 2.0f, left, 5.0f, dt);
    rightPress = Ease(rightPress, 2.0f, right, 5.0f, dt);
    knobPress = Ease(knobPress, 1.0f, left || right, 3.0f, dt);
    jumpPress = Ease(jumpPress, 1.0f, jump, 3.0f, dt);
}

void GameInterface::DrawControls()
{
    const Vector2& screen = DXRenderSystem::screen_size;
    // Subtracted from the positions below, so it lowers the controls: 128 units at full slide and
    // 200 more at full hint, 328 with both.
    const Vector2 down(0.0f, kControlsDrop * slide + kHintDrop * hintAlpha);
    const PlayersManager* players = PlayersManager::Instance();
    const MyInput* input = MyInput::Instance();
    for (Sprite* control : {&sliderTrack, &leftPad, &rightPad, &jumpButton})
        control->blend = 0;
    if (players && players->control_slider != 0) {
        const Vector2& l = DXRenderSystem::psl;
        const Vector2& r = DXRenderSystem::psr;
        const bool steering = input && (input->left || input->right);
        // The knob sits in the middle unless a direction is held; a factor of 0.25 puts it a
        // quarter of the way from psl to psr.
        const float f = steering ? input->factor : 0.5f;
        White(sliderTrack, (l + r) * 0.5f - down, kControlScale, kControlAlpha);
        White(sliderKnob, l + (r - l) * f - down, knobPress * kControlScale);
    } else {
        White(leftPad, DXRenderSystem::pl - down, leftPress * kControlScale, kControlAlpha);
        White(rightPad, DXRenderSystem::pr - down, rightPress * kControlScale, kControlAlpha);
    }
    White(pauseButton, Vector2(screen.x - 18.0f + kSlideShift * slide, screen.y - kTopRow), kPauseScale,
          kControlAlpha);
    if (JNIMetods::isGamepad())
        White(pauseKey, Vector2(screen.x - 35.0f + kSlideShift * slide, screen.y - 60.0f), 1.0f);
    White(jumpButton, DXRenderSystem::pu - down, jumpPress * kControlScale, kControlAlpha);
}

// The frame's held controls end with the frame's drawing; the steering
// factor stays for the main loop to reset.
void GameInterface::ClearControls()
{
    if (MyInput* input = MyInput::Instance()) {
        input->left = false;
        input->right = false;
        input->up = false;
    }
}
