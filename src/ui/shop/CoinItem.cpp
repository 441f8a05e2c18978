/*
 * Draws one offer row and turns presses on its button into a click event. Drawing does more than
 * paint: it steps the press animation and places the touch box that the touch handlers test, so a
 * row must have been drawn where it stands before touches can land on it. Touch and key A keep
 * separate pressed flags, and both end in the same click.
 */
#include "ui/shop/CoinItem.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"

namespace {

// The bar and everything on it are drawn at this scale.
constexpr float kScale = 0.87890625f;
constexpr float kButtonScale = 0.439453125f;
// The button's touch area is this share of its drawn size.
constexpr float kHitShare = 0.65f;
constexpr float kPressRate = 20.0f;
constexpr float kPulseRate = 6.0f;
// Titles longer than this many bytes break before their brackets.
constexpr size_t kLongTitle = 25;
constexpr int kCaptionFont = 10;
// The share of the button's picture its caption may cover.
constexpr float kCaptionShare = 0.75f;
// The title and description keep this far from the button.
constexpr float kTextGap = 10.0f;
constexpr int kTitleFont = 21;
constexpr int kDescFont = 22;
constexpr int kPriceFont = 17;

// The button's centre on the bar centred at p.
Vector2 ButtonCentre(const Vector2& p, float barWidth)
{
    return p + Vector2(0.6f * kScale * barWidth - 112.5f, 13.18359375f);
}

} // namespace

CoinsWindow::CoinItem::CoinItem(const std::string& titleKey_, const std::string& descKey_, const std::string& price_,
                                const std::string& icon, int id_)
    : titleKey(titleKey_), descKey(descKey_), price(price_), id(id_), buyCaption("Buy")
{
    iconPicture.Load(icon);
    buyPicture.Load("button_buy.png");
    backPicture.Load("coin_line_back.png");
    keyPicture.Load("btn_a.png");
}

std::string CoinsWindow::CoinItem::BreakTitle(const std::string& title)
{
    if (title.size() <= kLongTitle)
        return title;
    std::string broken;
    for (size_t i = 0; i < title.size(); ++i) {
        // At the last character the comparison gets just one byte and fails, so nothing is read
        // past the end. "Watch a video for coins (free)", 30 bytes, becomes two lines, the second
        // "(free)"; the extra step skips the bracket already added.
        if (title.compare(i, 2, " (") == 0) {
            broken += "\n(";
            ++i;
        } else {
            broken += title[i];
        }
    }
    return broken;
}

void CoinsWindow::CoinItem::Draw(const Vector2& P, float a)
{
    const float dt = GameEngine::GetDeltaTime();
    // Moves 20 per unit of time towards pressed or released: at a dt of 0.0167 it takes three
    // frames from 0 to 1, and the clamp stops it there.
    pressAnim = std::clamp(pressAnim + (buyPressed == 1 ? kPressRate : -kPressRate) * dt, 0.0f, 1.0f);
    const float w = backPicture.width, h = backPicture.height;
    backPicture.DrawCR(P, kScale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    iconPicture.DrawCR(P + Vector2(kScale * (h / 2.0f - w / 2.0f) + 1.0f, 0.0f), kScale, 0.0f, 1.0f, 1.0f, 1.0f, a);
    const Vector2 B = ButtonCentre(P, w);
    const bool gamepad = JNIMetods::isGamepad();
    float pulse = 0.0f;
    if (focused && gamepad)
        pulse = keyDown ? 1.0f : std::fabs(std::sin(kPulseRate * GameEngine::GetGameTime()));
    const float scale = kButtonScale + 0.05f * pressAnim + 0.025f * pulse;
    buyPicture.DrawCR(B + Vector2(2.0f, -2.0f), scale, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f * a);
    buyPicture.DrawCR(B, scale, 0.0f, 1.0f, 1.0f, 1.0f, a);
    const Vector2 size(buyPicture.width, buyPicture.height);
    if (focused && gamepad) {
        keyPicture.DrawCR(B + size * (0.2f * DXRenderSystem::ksr * (0.9f + 0.05f * pulse)), 0.7f + 0.03f * pulse, 0.0f,
                          1.0f, 1.0f, 1.0f, a * a);
    }
    FontHelper* fonts = FontHelper::Instance();
    // A long caption shrinks to the button's face.
    fonts->PrintCFit(kCaptionFont, B, TR(buyCaption), a, size * scale * kCaptionShare);
    // Uses the resting scale, 0.87890625 * 0.5 = 0.439453125, and not the animated one, so the
    // touch area holds still while the button swells.
    hitBox.Set1(B, size * (kScale * 0.5f * kHitShare));
    // Starts the texts past a square as wide as the bar is high, where the icon sits: for a bar of
    // 800 by 100 that is 262.7 left of the centre.
    const Vector2 Q(P.x + kScale * (h - w / 2.0f) + 1.0f, P.y + 20.0f);
    // The texts shrink to the room left of the button.
    const Vector2 room(std::max(1.0f, B.x - size.x * scale / 2.0f - kTextGap - Q.x), 0.0f);
    // Broken after translation, since the length that counts is that of the shown text.
    fonts->PrintLFit(kTitleFont, Q, BreakTitle(TR(titleKey)), a, room);
    fonts->PrintLFit(kDescFont, Vector2(Q.x, P.y - 30.0f), TRP<const char*>(descKey, param.c_str()), a, room);
    DrawNoM(P, a);
}

void CoinsWindow::CoinItem::DrawNoM(const Vector2& P, float a)
{
    const Vector2 at = P + Vector2(0.6f * kScale * backPicture.width - 112.5f, -35.15625f);
    FontHelper::Instance()->PrintC(kPriceFont, at, TR(price), a, -1);
}

void CoinsWindow::CoinItem::Click()
{
    PlayInterfaceSound("ButtonClick2");
    if (onBuy.Count() > 0)
        onBuy.Raise(this);
}

void CoinsWindow::CoinItem::OnTouchBeg(const Vector2& p)
{
    buyPressed = hitBox.TestIntersection(p) ? 1 : 0;
}

void CoinsWindow::CoinItem::OnTouchEnd(const Vector2& p)
{
    // Read before the flag is cleared; the click comes last, so its handlers find the row already
    // released.
    const bool released = buyPressed == 1 && hitBox.TestIntersection(p);
    buyPressed = 0;
    if (released)
        Click();
}

void CoinsWindow::CoinItem::OnAUp()
{
    // A release without a press here is ignored, such as when key A went down while the window
    // still showed its question.
    const bool pressed = keyDown;
    keyDown = false;
    if (pressed)
        Click();
}
