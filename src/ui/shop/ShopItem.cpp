/*
 * Draws one row of the shop and turns touches and key presses on it into a buy event. Draw works
 * out the buy box from the row's position, and the touch handlers test against that box, so a row
 * must have been drawn before it can be pressed. A press is remembered in buyPressed or keyDown
 * and becomes a purchase on release, through Buy. The row never handles coins: the shop listens to
 * onBuy, does the paying, and sets the level, price and complete mark from outside.
 */
#include "ui/shop/ShopItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/engine/GameEngine.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"

namespace {

constexpr float kHeaderHeight = 80.0f;
constexpr float kOfferHeight = 160.0f;
constexpr float kVideoHeight = 120.0f;
// Per second, so a full press or release of the button takes 1/20 s.
constexpr float kPressRate = 20.0f;
// A touch in the shop's top bar never presses a row.
constexpr float kTopBarDepth = 140.0f;
// The buy box: the right-hand part of the row, inset from its edges.
constexpr float kBoxLeft = 220.0f;
constexpr float kBoxRight = 30.0f;
constexpr float kBoxInset = 15.0f;
constexpr float kPulseRate = 6.0f;
constexpr float kShadowAlpha = 0.5f;
// Fonts of the row's texts.
constexpr int kHeaderFont = 2;
constexpr int kCaptionFont = 8;
constexpr int kPriceFont = 16;
constexpr int kTitleFont = 19;
constexpr int kDescFont = 20;
constexpr int kVideoDescFont = 24;
// The pattern's ends keep this share of its size; its middle stretches.
constexpr float kEdge = 0.3f;
constexpr float kBackLeft = 10.0f;
constexpr float kBackRight = 27.0f;
constexpr float kPipStep = 47.0f;

const char* const kBuyPicture = "button_buy.png";
const char* const kBuyDonePicture = "button_buy_d.png";

float Dt()
{
    return GameEngine::GetDeltaTime();
}

float W()
{
    return DXRenderSystem::screen_size.x;
}

float K()
{
    return DXRenderSystem::ksr;
}

FontHelper* Fonts()
{
    return FontHelper::Instance();
}

// The picture centred at p with a black shadow beside it.
void Shadowed(Sprite& picture, const Vector2& p, const Vector2& shadowOffset, float scale, float a)
{
    // The shadow is the same picture tinted black in blend mode 0, and the caller's mode is put
    // back before the picture itself is drawn. The shadow's alpha falls with the square of a: at a
    // = 0.5 it is 0.125 against the picture's 0.5.
    const unsigned blend = picture.blend;
    picture.blend = 0;
    picture.DrawCR(p + shadowOffset, scale, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha * a * a);
    picture.blend = blend;
    picture.DrawCR(p, scale, 0.0f, 1.0f, 1.0f, 1.0f, a);
}

// The player's stored count of the bonus a row sells; -1 for other rows.
int StoredBonuses(int id)
{
    const PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return -1;
    // A count of 0 is a real answer that the description still prints, so rows without a count
    // need -1 instead.
    switch (id) {
    case ShopWindow::kBootsId: return players->acc_c;
    case ShopWindow::kMagnetId: return players->magnet_c;
    case ShopWindow::kImmortalityId: return players->imm_c;
    case ShopWindow::kRingId: return players->krug_c;
    default: return -1;
    }
}

} // namespace

ShopWindow::ShopItem::ShopItem(int type_, std::string titleKey_, std::string descKey_, std::string icon,
                               std::string price_, std::string param_)
    : price(std::move(price_)), titleKey(std::move(titleKey_)), descKey(std::move(descKey_)),
      param(std::move(param_)), type(type_)
{
    pattern.Load(type == kUpgrade || type == kBonus ? "shop_pattern2.png" : "shop_pattern.png");
    pattern.blend = DXRenderSystem::kBlendPremultiplied;
    buyPicture.Load(kBuyPicture);
    buyDonePicture.Load(kBuyDonePicture);
    coinPicture.Load("coin.png");
    completePicture.Load("complete.png");
    keyPicture.Load("btn_a.png");
    if (type != kHeader) {
        iconPicture.Load(icon);
        iconPicture.blend = DXRenderSystem::kBlendPremultiplied;
    }
    // These pips are the default; the shop calls SetH1H2 again for the water row.
    if (type == kUpgrade)
        SetH1H2("h1.png", "h2.png");
    buyCaption = Caption();
}

ShopWindow::ShopItem::~ShopItem() = default;

const char* ShopWindow::ShopItem::Caption() const
{
    return type == kVideo ? "Go!" : "Buy";
}

float ShopWindow::ShopItem::getYSize() const
{
    // ScrollLimit and the shop's drawing follow these heights by themselves, but the shop's focus
    // offsets are separate constants and have to be adjusted by hand when a height changes.
    switch (type) {
    case kHeader: return kHeaderHeight;
    case kUpgrade:
    case kBonus: return kOfferHeight;
    default: return kVideoHeight;
    }
}

void ShopWindow::ShopItem::SetH1H2(const std::string& on, const std::string& off)
{
    levelOnPicture.Load(on);
    levelOnPicture.blend = DXRenderSystem::kBlendPremultiplied;
    levelOffPicture.Load(off);
    levelOffPicture.blend = DXRenderSystem::kBlendPremultiplied;
}

void ShopWindow::ShopItem::Complete(bool withSound)
{
    complete = true;
    // The done picture overwrites the button's own, which is why Reset has to load the buy picture
    // again.
    buyPicture = buyDonePicture;
    if (withSound)
        PlayInterfaceSound("Buy");
}

void ShopWindow::ShopItem::Reset()
{
    complete = false;
    buyPicture.Load(kBuyPicture);
    buyDonePicture.Load(kBuyDonePicture);
    buyCaption = Caption();
}

void ShopWindow::ShopItem::Buy()
{
    PlayInterfaceSound("ButtonClick2");
    // Nothing on the row changes here. The handler decides whether the coins suffice and may mark
    // this row complete.
    if (onBuy.Count() > 0)
        onBuy.Raise(this);
}

void ShopWindow::ShopItem::OnTouchBeg(const Vector2& p)
{
    if (p.y > DXRenderSystem::screen_size.y - kTopBarDepth)
        buyPressed = 0;
    if (!TakesPart())
        return;
    if (buyBox.TestIntersection(p)) {
        // Draw moves buyBox along with the list, so the release is tested against a copy taken at
        // the press.
        pressBox = buyBox;
        buyPressed = 1;
    } else {
        buyPressed = 0;
    }
}

void ShopWindow::ShopItem::OnTouchMove(const Vector2& p)
{
    // Moving off the button does not cancel the press.
    if (p.y > DXRenderSystem::screen_size.y - kTopBarDepth)
        buyPressed = 0;
}

void ShopWindow::ShopItem::OnTouchEnd(const Vector2& p)
{
    if (p.y > DXRenderSystem::screen_size.y - kTopBarDepth)
        buyPressed = 0;
    if (!TakesPart())
        return;
    // A purchase needs both a touch that began on the button and a release inside the box copied
    // then. The flag is cleared whether or not the release hits, since the shop does not drag its
    // list while a row is pressed.
    const bool released = buyPressed == 1 && pressBox.TestIntersection(p);
    buyPressed = 0;
    if (released)
        Buy();
}

void ShopWindow::ShopItem::OnADown()
{
    if (focused && TakesPart())
        keyDown = true;
}

void ShopWindow::ShopItem::OnAUp()
{
    if (!focused || !TakesPart())
        return;
    // A key pressed on one row and released after the focus has moved finds keyDown false on the
    // new row, so nothing is bought there by accident.
    const bool pressed = keyDown;
    keyDown = false;
    if (pressed)
        Buy();
}

void ShopWindow::ShopItem::SetBlend(float a)
{
    // The exact comparison works because two alphas of 1 average and square to exactly 1; the
    // slightest fade switches to mode 0.
    const unsigned blend = a == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    for (Sprite* picture :
         {&iconPicture, &buyPicture, &completePicture, &pattern, &levelOnPicture, &levelOffPicture})
        picture->blend = blend;
}

void ShopWindow::ShopItem::Draw(const Vector2& pos, float a1, float a2)
{
    pressAnim = std::clamp(pressAnim + (buyPressed == 1 ? kPressRate : -kPressRate) * Dt(), 0.0f, 1.0f);
    const float x = pos.x, y = pos.y, h = getYSize();
    // Here y grows upward from the row's bottom edge. A row 160 high gets a box 190 wide and 130
    // high. This stays ahead of the returns below so that a row that is not drawn still has its
    // box in step.
    buyBox.Set3(Vector2(x + W() - kBoxLeft, y + kBoxInset), Vector2(x + W() - kBoxRight, y + h - kBoxInset));
    if (y > DXRenderSystem::screen_size.y || y + h < 0.0f)
        return;
    const float mean = (a1 + a2) / 2.0f;
    // Squaring makes a fade steeper: a row given 0.5 at both ends is drawn at 0.25.
    const float a = mean * mean;
    if (a == 0.0f)
        return;
    SetBlend(a);
    if (type == kHeader) {
        Fonts()->PrintC(kHeaderFont, Vector2(DXRenderSystem::screen_center.x, y + 23.0f), TR(titleKey), a, -1);
        return;
    }
    // The background comes first because the icon, button and texts are painted over it.
    DrawBack(pos, h, a, a);
    Shadowed(iconPicture, Vector2(x + 71.0f, y + h - 59.0f), Vector2(3.0f, -3.0f), K(), a);
    DrawButton(x, y, h, a);
    DrawPrice(x, y, h, a);
    DrawTexts(x, y, h, a);
    DrawLevels(x, y, h, a);
}

void ShopWindow::ShopItem::DrawButton(float x, float y, float h, float a)
{
    if (complete) {
        completePicture.DrawCR(Vector2(x + W() - h / 2.0f - 28.0f, y + h / 2.0f + 1.0f), 1.05f * K(), 0.0f, 1.0f,
                               1.0f, 1.0f, a);
        return;
    }
    const Vector2 B(x + W() - 130.0f, y + h - 58.0f);
    const bool gamepad = JNIMetods::isGamepad();
    float pulse = 0.0f;
    // The pulse swings between 0 and 1 about twice a second and stays at 1 while the key is held.
    if (focused && gamepad)
        pulse = keyDown ? 1.0f : std::fabs(std::sin(kPulseRate * GameEngine::GetGameTime()));
    // With a screen factor of 1 the button rests at 0.75 and grows to 0.9 when press and pulse are
    // both full.
    const float scale = 0.75f * K() + 0.1f * pressAnim + 0.05f * pulse;
    Shadowed(buyPicture, B, Vector2(3.0f, -4.0f), scale, a);
    if (focused && gamepad) {
        // The key hint sits up and to the right of the button's centre by 0.3 of the buy picture's
        // size, and the pulse pushes it out by up to 7 percent.
        const Vector2 size(buyPicture.width, buyPicture.height);
        keyPicture.DrawCR(B + size * (0.3f * K() * (1.0f + 0.07f * pulse)), 1.1f + 0.035f * pulse, 0.0f, 1.0f, 1.0f,
                          1.0f, a * a);
    }
    Fonts()->PrintC(kCaptionFont, B, TR(buyCaption), a, -1);
}

void ShopWindow::ShopItem::DrawPrice(float x, float y, float h, float a)
{
    // An upgrade's price is printed by DrawLevels, next to its coin.
    if (type == kBonus && !complete)
        Fonts()->PrintC(kPriceFont, Vector2(x + W() - 268.0f, y + h - 40.0f), price, a, -1);
}

void ShopWindow::ShopItem::DrawTexts(float x, float y, float h, float a)
{
    Fonts()->PrintL(kTitleFont, Vector2(x + 127.0f, y + h - 36.0f), TR2P<const char*>(titleKey, param.c_str()), a,
                    -1);
    // The count is read at each drawing, so a bought bonus shows up in its description without the
    // row being told. Without player data a bonus row falls back to param.
    const int stored = StoredBonuses(id);
    const std::string desc = stored >= 0 ? TRP<int>(descKey, stored) : TRP<const char*>(descKey, param.c_str());
    // An upgrade's pips are centred at y + 75, where the other rows have their description, so its
    // own goes to the bottom at y + 27.
    const Vector2 at = type == kUpgrade ? Vector2(x + 30.0f, y + 27.0f) : Vector2(x + 127.0f, y + h - 89.0f);
    Fonts()->PrintL(type == kVideo ? kVideoDescFont : kDescFont, at, desc, a, -1);
}

void ShopWindow::ShopItem::DrawLevels(float x, float y, float h, float a)
{
    if (type == kUpgrade) {
        for (int i = 0; i < maxLevel; ++i) {
            // Level 3 of 8 lights pips 0 to 2 and leaves five unlit.
            Sprite& pip = i < level ? levelOnPicture : levelOffPicture;
            pip.DrawCR(Vector2(x + 147.0f + kPipStep * static_cast<float>(i), y + h - 85.0f), 0.8f * K(), 0.0f, 1.0f,
                       1.0f, 1.0f, a * a);
        }
        if (!complete) {
            Shadowed(coinPicture, Vector2(x + W() - 185.0f, y + 34.0f), Vector2(2.0f, -2.0f), 0.75f * K(), a);
            Fonts()->PrintL(kPriceFont, Vector2(x + W() - 162.0f, y + 31.0f), price, a, -1);
        }
    } else if (type == kBonus) {
        Shadowed(coinPicture, Vector2(x + W() - 322.0f, y + h - 38.0f), Vector2(2.0f, -2.0f), 0.73f * K(), a);
    }
}

void ShopWindow::ShopItem::DrawBack(const Vector2& pos, float height, float alphaBottom, float alphaTop)
{
    const float w = pattern.width, v = pattern.height;
    // A pattern 200 wide gives columns at 10, 70, W - 87 and W - 27, so both ends stay 60 wide.
    // The screen must be wider than 37 plus 0.6 of the pattern, or the middle columns cross.
    const float xs[4] = {kBackLeft, kBackLeft + kEdge * w, W() - kBackRight - kEdge * w, W() - kBackRight};
    const float us[4] = {0.0f, kEdge, 1.0f - kEdge, 1.0f};
    const float ys[4] = {pos.y, pos.y + kEdge * v, pos.y + height - kEdge * v, pos.y + height};
    const float alphas[4] = {alphaBottom, alphaBottom + kEdge * (alphaTop - alphaBottom),
                             alphaBottom + (1.0f - kEdge) * (alphaTop - alphaBottom), alphaTop};
    // Texture coordinates inside the picture's rectangle of its texture.
    auto uv = [this](float u, float t) {
        return Vector2(pattern.uMin + (pattern.uMax - pattern.uMin) * u,
                       pattern.vMin + (pattern.vMax - pattern.vMin) * t);
    };
    // A band of no height maps to 0 instead of dividing by zero.
    auto t = [&](int j) { return height != 0.0f ? (ys[j] - pos.y) / height : 0.0f; };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Corners run lower left, lower right, upper right, upper left. Neighbouring quads
            // take their shared corners from the same array entries, which leaves no seams.
            pattern.DrawQuadAdv(Vector2(xs[i], ys[j]), uv(us[i], t(j)), 1.0f, 1.0f, 1.0f, alphas[j],
                                Vector2(xs[i + 1], ys[j]), uv(us[i + 1], t(j)), 1.0f, 1.0f, 1.0f, alphas[j],
                                Vector2(xs[i + 1], ys[j + 1]), uv(us[i + 1], t(j + 1)), 1.0f, 1.0f, 1.0f,
                                alphas[j + 1],
                                Vector2(xs[i], ys[j + 1]), uv(us[i], t(j + 1)), 1.0f, 1.0f, 1.0f, alphas[j + 1]);
        }
    }
}
