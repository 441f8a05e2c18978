// The head-up display's column of stored-bonus buttons: one button for
// every kind of bonus the player has bought and not yet used. A tap spends
// one: the bonus appears under the button, is taken at once and flies to
// the hero.

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/core/Box2.h"
#include "app/engine/GameEngine.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontProvider.h"
#include "hero/pickups/BotyBonus.h"
#include "hero/Hero.h"
#include "hero/pickups/KrugBonus.h"
#include "hero/pickups/MagnitBonus.h"
#include "hero/pickups/UndeadBonus.h"
#include "ui/DialogManager.h"
#include "ui/GameInterface.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

// A hidden button sits where no touch reaches.
const Vector2 kHidden(-1000.0f, 2000.0f);
// Half sizes, so a button answers within 116 by 64 units. Rows stand 69 apart, which leaves a gap
// of 5 between neighbours, and one touch cannot hit two buttons.
const Vector2 kHitHalfSize(58.0f, 32.0f);
constexpr float kGlowRate = 10.0f;
// After a use the button rests for a second.
constexpr float kCooldown = 1.0f;

// The column: x slides out to the left; rows 69 apart from the first row
// under the coin counter, 53 lower in a level with a boss dialog.
constexpr float kColumnX = 25.0f;
constexpr float kSlideShift = 450.0f;
constexpr float kFirstRow = 98.0f;
constexpr float kBossRow = 151.0f;
constexpr float kRowSpacing = 69.0f;
// The released bonus appears a little left of the button's point.
constexpr float kReleaseShift = 30.0f;

constexpr float kBackScale = 0.3955078125f;
constexpr float kBackGlow = 0.045f;
constexpr float kBackAlpha = 0.8f;
constexpr float kGlowGrowth = 0.1f;
const Vector2 kIconOffset(-9.0f, 0.0f);
const Vector2 kCountOffset(4.0f, -1.0f);
constexpr float kCountScale = 0.439453125f;
constexpr int kCountFont = 8;
const Vector2 kLetterOffset(45.0f, 15.0f);
constexpr float kLetterScale = 0.87890625f;

// Ties a kind of bonus to its stock in the player's record and its timer on the hero through
// member pointers, so the touch, release and drawing code can serve all kinds by index.
struct ButtonKind {
    int32_t PlayerRecord::*count;
    float Hero::*timer;
    const char* icon;
    float iconScale;
    BaseBonus* (*make)(const Vector2& at);
};

// A constructor has no address to store in the table, so each bonus class gets a plain function
// that calls it.
template <class T>
BaseBonus* Make(const Vector2& at)
{
    return new T(at, Vector2(0.0f, 0.0f), 0);
}

// The order must match the BonusButton enum, since both index the same arrays.
const ButtonKind kButtons[GameInterface::kBonusButtons] = {
    {&PlayerRecord::acc_c, &Hero::boty_time, "ico_acc.png", 0.5853515863418579f, Make<BotyBonus>},
    {&PlayerRecord::imm_c, &Hero::imm_time, "ico_imm.png", 0.6591796875f, Make<UndeadBonus>},
    {&PlayerRecord::magnet_c, &Hero::magnit_time, "ico_magnet.png", 0.6591796875f, Make<MagnitBonus>},
    {&PlayerRecord::krug_c, &Hero::krug_time, "icon_krug.png", 0.615234375f, Make<KrugBonus>},
};

// Indexed by place in the shown column, not by kind: if magnets are the only stock, their button
// carries the first letter.
const char* const kKeyLetters[GameInterface::kBonusButtons] = {"btn_b.png", "btn_c.png", "btn_r.png", "btn_l.png"};

int Count(int i)
{
    // Without a PlayersManager every stock reads 0, which hides the whole column.
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->*kButtons[i].count : 0;
}

// No hero runs no bonus.
float HeroTimer(int i)
{
    const Hero* hero = Hero::Instance();
    return hero ? hero->*kButtons[i].timer : 0.0f;
}

bool CameraCut()
{
    const Camera* camera = Camera::Instance();
    return camera && camera->fast_follow != 0;
}

bool Inside(const Vector2& centre, const Vector2& point)
{
    Box2 box;
    box.Set1(centre, kHitHalfSize);
    return box.TestIntersection(point);
}

}  // namespace

// A miss leaves the press and the glow as they were. A hit restarts the glow from 0, and
// UpdateICOS raises it from there.
bool TouchBeg(const Vector2& centre, const Vector2& point, int& pressed, float& glow)
{
    if (!Inside(centre, point))
        return false;
    glow = 0.0f;
    pressed = 1;
    return true;
}

// Leaving the button drops the press for good: sliding back in does not restore it, because only
// TouchBeg sets it.
void TouchMove(const Vector2& centre, const Vector2& point, int& pressed, float& glow)
{
    if (Inside(centre, point))
        return;
    pressed = 0;
    glow = 0.0f;
}

bool TouchEnd(const Vector2& centre, const Vector2& point, int& pressed, float& glow)
{
    // The press has to be read before it is cleared below. A finger that lands elsewhere and lifts
    // over the button is no tap.
    const bool tapped = Inside(centre, point) && pressed == 1;
    pressed = 0;
    glow = 0.0f;
    return tapped;
}

void UpdateICOS(int pressed, float& glow)
{
    // A frame of 0.02 s moves the glow by 0.2, so it is full after five such frames.
    const float step = kGlowRate * GameEngine::GetDeltaTime();
    glow = std::clamp(glow + (pressed == 1 ? step : -step), 0.0f, 1.0f);
}

void GameInterface::LoadBonusPictures()
{
    bonusBack.Load("button_bonus.png.hblur");
    bonusBackDisabled.Load("button_bonus_dis.png.hblur");
    for (int i = 0; i < kBonusButtons; ++i) {
        bonusIcons[i].Load(kButtons[i].icon);
        keyLetters[i].Load(kKeyLetters[i]);
    }
}

// The hero's bonus and the cool-down block a button; a camera cut only
// greys it and stops the release.
bool GameInterface::BonusEnabled(int i) const
{
    // Both timers are compared with exactly 0, so whatever runs them down must stop at 0 and not
    // pass below it.
    return HeroTimer(i) == 0.0f && bonusCooldown[i] == 0.0f;
}

bool GameInterface::OnTouchBeg(const Vector2& point)
{
    // Any touch ends the gamepad hint, whether or not it hits a button; moves and lifts do the
    // same.
    gamepadTimer = 0.0f;
    bool taken = false;
    for (int i = 0; i < kBonusButtons; ++i)
        if (BonusEnabled(i) && TouchBeg(bonusPos[i], point, bonusPressed[i], bonusGlow[i]))
            taken = true;
    return taken;
}

bool GameInterface::OnTouchMove(const Vector2& point)
{
    gamepadTimer = 0.0f;
    for (int i = 0; i < kBonusButtons; ++i)
        TouchMove(bonusPos[i], point, bonusPressed[i], bonusGlow[i]);
    return false;
}

bool GameInterface::OnTouchEnd(const Vector2& point)
{
    gamepadTimer = 0.0f;
    bool tapped[kBonusButtons] = {};
    bool any = false;
    // Every button drops its press here, wherever the finger lifts, and this comes before the
    // early return, so hiding the display or a camera cut cannot leave a button held.
    for (int i = 0; i < kBonusButtons; ++i) {
        tapped[i] = TouchEnd(bonusPos[i], point, bonusPressed[i], bonusGlow[i]);
        any = any || tapped[i];
    }
    // The tap is still reported as taken although nothing is released.
    if (showTarget == 1.0f || CameraCut())
        return any;
    // Stock, timer and cool-down are tested at the lift as well, since they may have changed while
    // the finger was down.
    for (int i = 0; i < kBonusButtons; ++i)
        if (tapped[i] && Count(i) > 0 && BonusEnabled(i))
            Release(i);
    return any;
}

// Without a game or a player record it returns before anything is spent, and the cool-down does
// not start either.
void GameInterface::Release(int i)
{
    Game* game = Game::Instance();
    PlayersManager* players = PlayersManager::Instance();
    if (!game || !players)
        return;
    const Vector2& screen = DXRenderSystem::screen_size;
    Vector2 at = bonusPos[i];
    if (const Camera* camera = Camera::Instance()) {
        const Box2 view = camera->GetBox();
        const Vector2 size = view.max - view.min;
        // Maps the button's screen point to the same fraction of the camera's view. On a 1600 by
        // 900 screen with a view of 800 by 450, a button at (25, 802) gives the view's corner plus
        // (12.5, 401).
        at = view.min + Vector2(size.x * bonusPos[i].x / screen.x, size.y * bonusPos[i].y / screen.y);
    }
    at.x -= kReleaseShift;
    BaseBonus* bonus = kButtons[i].make(at);
    bonus->OnPakoCD();
    game->Add(bonus);
    // A reference into the player's record, so the new count is in place when SaveState is called
    // below.
    int32_t& count = players->*kButtons[i].count;
    count = std::max(count - 1, 0);
    // A used bonus is gone for good, even if the level is never finished.
    players->SaveState();
    // BonusEnabled refuses another tap for this second even while the hero's timer still reads 0.
    bonusCooldown[i] = kCooldown;
}

// Counts only kinds in stock. With magnets and rings alone, k 1 skips the first two kinds, passes
// the magnet as k falls to 0, and taps the ring. If fewer buttons are shown, nothing happens.
void GameInterface::TapShown(int k)
{
    for (int i = 0; i < kBonusButtons; ++i) {
        if (Count(i) == 0)
            continue;
        if (k-- == 0) {
            const Vector2 at = bonusPos[i];
            // A press and a lift at the button's own point go through the touch handlers, so a key
            // obeys the same stock, timer and camera rules as a finger.
            OnTouchBeg(at);
            OnTouchEnd(at);
            return;
        }
    }
}

void GameInterface::OnB()
{
    TapShown(0);
}

void GameInterface::OnC()
{
    TapShown(1);
}

void GameInterface::OnR()
{
    TapShown(2);
}

void GameInterface::OnL()
{
    TapShown(3);
}

void GameInterface::CoolDownBonuses()
{
    for (float& cooldown : bonusCooldown)
        CountDown(cooldown, GameEngine::GetDeltaTime());
}

// Places the buttons as well as drawing them: the touch handlers and Release work with the points
// stored by the last call.
void GameInterface::DrawBonusColumn()
{
    const float H = DXRenderSystem::screen_size.y;
    const DialogManager* dialogs = DialogManager::Instance();
    const float x = kColumnX - kSlideShift * slide;
    // Rows run downward from the top: on a screen 900 high the first stands at 802, or at 749 with
    // a boss dialog, and the next 69 lower.
    float y = H - (dialogs && dialogs->IsUsedBossDialog() ? kBossRow : kFirstRow);
    FontProvider* fonts = FontProvider::Instance();
    const bool gamepad = JNIMetods::isGamepad();
    int shown = 0;
    for (int i = 0; i < kBonusButtons; ++i) {
        const int count = Count(i);
        if (count == 0) {
            // Moves the hit area away too, so a button that has run out cannot be touched where it
            // last stood.
            bonusPos[i] = kHidden;
            continue;
        }
        bonusPos[i] = Vector2(x, y);
        const float g = bonusGlow[i];
        const bool enabled = BonusEnabled(i) && !CameraCut();
        (enabled ? bonusBack : bonusBackDisabled)
            .DrawCR(bonusPos[i], kBackScale + kBackGlow * g, 0.0f, 1.0f, 1.0f, 1.0f, kBackAlpha);
        if (enabled && gamepad) {
            const float letterScale = kLetterScale + kGlowGrowth * g;
            // The letter moves outward as it grows. At rest the factor is 1 + 0.1 * 0.8789, about
            // 1.088, which puts it near (49, 16.3) from the button's point.
            keyLetters[shown].DrawCR(bonusPos[i] + kLetterOffset * (1.0f + kGlowGrowth * letterScale), letterScale,
                                     0.0f, 1.0f, 1.0f, 1.0f, kBackAlpha);
        }
        bonusIcons[i].DrawCR(bonusPos[i] + kIconOffset, kButtons[i].iconScale + kGlowGrowth * g, 0.0f, 1.0f, 1.0f,
                             1.0f, 1.0f);
        if (fonts)
            fonts->fonts[kCountFont].PrintL(1.0f, 1.0f, 1.0f, 1.0f, kCountScale + kGlowGrowth * g,
                                            bonusPos[i] + kCountOffset, "x%d", count);
        // Reached only for kinds in stock, so the column closes up without gaps and the letters
        // stay in step with TapShown.
        y -= kRowSpacing;
        ++shown;
    }
}
