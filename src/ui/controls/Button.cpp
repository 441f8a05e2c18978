/*
 * Draws a picture button and turns gamepad keys into its press states. A key down takes it from
 * idle to pressed and a key up from pressed to released; neither raises the click, which OnClick
 * does. pos is basePos plus the window's offset, and the hit box has to be reset whenever pos
 * changes. Draw works out one size from scale, press and focus pulse, and uses it for the shadow,
 * picture, badge placement and label.
 */
#include "ui/controls/Button.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"

namespace {

// The pressed picture grows by this fraction.
constexpr float kPressGrowth = 0.1f;
// Buttons further left than this are parked off-screen.
constexpr float kParkedX = -100.0f;
// The release test grows the hit box by this many units on every side.
constexpr int kReleaseMargin = 10;
// Right and down, since y grows upward.
const Vector2 kShadowOffset(5.0f, -5.0f);
constexpr float kShadowAlpha = 0.5f;
constexpr float kPulseRate = 6.0f;
constexpr float kBadgeAngle = 20.0f;
constexpr float kBadgeScale = 1.25f;
// sin 60 degrees: the badge sits at 60 degrees on the button's right end.
constexpr float kSin60 = 0.8660254f;
// A label keeps inside this share of the picture it is printed on, and
// shrinks when its language's words are longer.
constexpr float kLabelWidthShare = 0.82f;
constexpr float kLabelHeightShare = 0.8f;
// The order must match the numbers BadgeIndex returns.
const char* const kKeyPictures[4] = {"btn_a.png", "btn_b.png", "btn_c.png", "btn_d.png"};

// Indices into keyPictures by key number.
int BadgeIndex(int key)
{
    switch (key) {
    case Button::kKeyB: return 1;
    case Button::kKeyD: return 3;
    case Button::kKeyC: return 2;
    default: return 0;
    }
}

} // namespace

Button::Button(const Vector2& p, const std::string& pictureName, const std::string& key_,
               const Vector2& boxOffset)
    : Control(p), textKey(key_), boxOfs(boxOffset)
{
    // Loaded first, because HalfSize reads the picture's dimensions for the hit box.
    picture.Load(DevicePicture(pictureName));
    caption = TR(textKey);
    hitBox.Set1(p + boxOfs, HalfSize());
    for (int i = 0; i < 4; ++i)
        keyPictures[i].Load(kKeyPictures[i]);
}

Button::~Button() = default;

// Takes no account of scale, so the hit box keeps the picture's own size however large the button
// is drawn.
Vector2 Button::HalfSize() const
{
    return Vector2(picture.width, picture.height) * 0.5f;
}

// The test uses the current position, offset included; a button at exactly -100 counts as parked.
bool Button::canFocus() const
{
    return focusable && enabled && pos.x > kParkedX;
}

// A refused request is silent, and focus on other controls is not cleared here.
void Button::setFocus()
{
    if (canFocus())
        focused = true;
}

void Button::KeyDown()
{
    if (!enabled)
        return;
    // A key down that comes while the last release is still pending only returns the button to
    // idle; it takes another one to press it.
    if (touchState == kReleased) {
        touchState = kIdle;
    } else if (touchState == kIdle) {
        press = 0.01f;
        touchState = kPressed;
    }
}

// Without a press before it, a release does nothing, not even the click sound.
void Button::KeyUp()
{
    if (!enabled || touchState != kPressed)
        return;
    PlayInterfaceSound("ButtonClick1");
    touchState = kReleased;
}

void Button::onA()
{
    if (AnswersA())
        KeyDown();
}

void Button::onB()
{
    if (key == kKeyB)
        KeyDown();
}

void Button::onC()
{
    if (key == kKeyC)
        KeyDown();
}

void Button::onD()
{
    if (key == kKeyD)
        KeyDown();
}

void Button::onAUp()
{
    if (AnswersA())
        KeyUp();
}

void Button::onBUp()
{
    if (key == kKeyB)
        KeyUp();
}

void Button::onCUp()
{
    if (key == kKeyC)
        KeyUp();
}

void Button::onDUp()
{
    if (key == kKeyD)
        KeyUp();
}

void Button::SetOfs(const Vector2& o)
{
    // Worked out from the base position, so repeating a call with the same offset does not move
    // the button further.
    pos = basePos + o;
    hitBox.Set1(pos + boxOfs, hitBox.GetHalfSize());
}

void Button::Move(const Vector2& d)
{
    // Both positions shift, so the move survives the next SetOfs.
    pos += d;
    basePos += d;
    hitBox.Set1(pos + boxOfs, HalfSize());
}

void Button::OnClick()
{
    if (onClick.Count() > 0)
        onClick.Raise();
}

bool Button::TestInsersection(const Vector2& p) const
{
    return hitBox.TestIntersection(p);
}

bool Button::TestInsersection2(const Vector2& p) const
{
    return hitBox.TestIntersectionExt(p, kReleaseMargin);
}

std::string Button::GetClassName() const
{
    return "Button";
}

// The hit box keeps its old size until Move takes it from the new picture.
void Button::SetTexture(const std::string& name)
{
    picture.Load(DevicePicture(name));
}

void Button::SetText(const char* key_, const std::string& arg)
{
    textKey = key_;
    textArg = arg;
    caption = TRP<const char*>(textKey, textArg.c_str());
}

void Button::UpdateOfsList(float a)
{
    // A vertical wave of height 2a, with neighbours 1.7 radians apart: at phase 0 the first entry
    // is 0 and the second about 1.98a.
    for (size_t i = 0; i < offsetList.size(); ++i)
        offsetList[i] = Vector2(0.0f, 2.0f * a * std::sin(1.7f * static_cast<float>(i) + 2.0f * offsetPhase));
}

void Button::Draw(const Vector2&, float alpha)
{
    offsetList.clear();
    const float s = scale.x;
    const float e = alphaMul * alpha;
    const float k = kPressGrowth * press;
    const bool gamepad = JNIMetods::isGamepad();
    const bool focusCase = focused && gamepad;
    // Focus wins over the button's own key, and neither badge shows without a gamepad.
    const bool keyCase = !focusCase && key > kNoKey && gamepad;
    const float pulse = focusCase ? (1.0f - press) * std::fabs(std::sin(kPulseRate * GameEngine::GetGameTime())) : 0.0f;
    // At scale 1 and press 0.5 an unfocused button is drawn at 1.05 and a focused one at up to
    // 1.075; the pulse dies away as press nears 1.
    const float S = focusCase ? s * (1.0f + 0.05f * pulse) + k * s : s + k * s;
    const unsigned blend = e == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    if (!noShadow) {
        // The picture keeps its blend mode from the previous frame, so the shadow has to reset it.
        picture.blend = 0;
        picture.DrawCR(pos + kShadowOffset, S, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha * e);
    }
    picture.blend = blend;
    picture.DrawCR(pos, S, 0.0f, 1.0f, 1.0f, 1.0f, e);
    if (focusCase || keyCase) {
        Sprite& badge = keyPictures[focusCase ? 0 : BadgeIndex(key)];
        const float r = S * picture.height / 2.0f;
        // The first term reaches the centre of the right end. For a 300 by 100 picture at size 1
        // and badgeDir (1, 1) the badge lands 125 right and 43.3 up.
        const Vector2 at = pos + Vector2((picture.width - picture.height) * S / 2.0f + 0.5f * r * badgeDir.x,
                                         kSin60 * r * badgeDir.y);
        const float badgeScale = focusCase ? (k + 1.0f + 0.1f * pulse) * kBadgeScale : (k + 1.0f) * kBadgeScale;
        badge.blend = blend;
        badge.DrawCR(at, badgeScale, kBadgeAngle, 1.0f, 1.0f, 1.0f, e);
    }
    if (!label.empty()) {
        // A 300 by 100 picture at size 1 leaves the label 246 by 80. The box grows with the press,
        // but labelDy stays fixed.
        const Vector2 fit(picture.width * S * kLabelWidthShare, picture.height * S * kLabelHeightShare);
        FontHelper::Instance()->PrintCFit(labelFont, pos + Vector2(0.0f, labelDy), TR(label), e, fit);
    }
}
