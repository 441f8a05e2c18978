/*
 * Keeps an on/off state on top of the touch handling in Control. Gamepad keys drive the same
 * touchState as touches do, so both end alike: Control::Update runs press back down to 0 and calls
 * OnClick, which flips isOn first and then raises onToggle with the new value. The hit box holds
 * its own centre, so it has to be centred again whenever pos changes.
 */
#include "ui/controls/ClickGlowTable.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "player/JNIMetods.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"

namespace {

constexpr float kPressGrowth = 0.1f;
const Vector2 kShadowOffset(5.0f, -5.0f);
constexpr float kShadowAlpha = 0.5f;
constexpr float kPulseRate = 6.0f;
constexpr float kBadgeAngle = 20.0f;
constexpr float kSin60 = 0.8660254f;
const char* const kKeyPictures[4] = {"btn_a.png", "btn_b.png", "btn_c.png", "btn_d.png"};

// Key numbers of the toggle, as a button's.
constexpr int kKeyA = 1;
constexpr int kKeyB = 2;
constexpr int kKeyD = 3;
constexpr int kKeyC = 4;

int BadgeIndex(int key)
{
    // The pictures are ordered A, B, C, D, while the key numbers have D at 3 and C at 4, so a
    // plain key - 1 would swap the last two badges.
    switch (key) {
    case kKeyB: return 1;
    case kKeyD: return 3;
    case kKeyC: return 2;
    default: return 0;
    }
}

} // namespace

ClickGlowTable::ClickGlowTable(const Vector2& p, const std::string& offPictureName,
                               const std::string& onPictureName, const std::string&, float scale_)
    : Control(p), scale(scale_)
{
    offPicture.Load(DevicePicture(offPictureName));
    onPicture.Load(DevicePicture(onPictureName));
    // The half size comes from the on picture alone: 100 x 60 at scale 0.8 gives 40 x 24. A later
    // change of scale does not resize the box.
    hitBox.Set1(p, Vector2(onPicture.width, onPicture.height) * (0.5f * scale));
    for (int i = 0; i < 4; ++i)
        keyPictures[i].Load(kKeyPictures[i]);
}

ClickGlowTable::~ClickGlowTable() = default;

void ClickGlowTable::Recentre()
{
    hitBox.Set1(pos, hitBox.GetHalfSize());
}

void ClickGlowTable::Update()
{
    // SetOfs moves pos but not the box, so the box catches up here.
    Recentre();
    Control::Update();
}

void ClickGlowTable::setFocus()
{
    if (canFocus())
        focused = true;
}

void ClickGlowTable::Arm()
{
    // A click still waiting in kReleased is left alone, so a new key press cannot pull it back to
    // kPressed.
    if (touchState == kIdle)
        touchState = kPressed;
}

void ClickGlowTable::Release()
{
    if (touchState == kPressed) {
        PlayInterfaceSound("ButtonClick1");
        touchState = kReleased;
    } else {
        touchState = kIdle;
    }
}

void ClickGlowTable::onA()
{
    if (focused || key == kKeyA)
        Arm();
}

void ClickGlowTable::onB()
{
    if (key == kKeyB)
        Arm();
}

void ClickGlowTable::onC()
{
    if (key == kKeyC)
        Arm();
}

void ClickGlowTable::onD()
{
    if (isOn && key == kKeyD)
        Arm();
}

void ClickGlowTable::onAUp()
{
    if (focused || key == kKeyA) {
        if (touchState == kPressed) {
            PlayInterfaceSound("ButtonClick1");
            touchState = kReleased;
        } else if (key == kKeyA) {
            touchState = kIdle;
        }
    }
}

void ClickGlowTable::onBUp()
{
    if (isOn && key == kKeyB)
        Release();
}

void ClickGlowTable::onCUp()
{
    if (key == kKeyC)
        Release();
}

void ClickGlowTable::onDUp()
{
    if (key == kKeyD)
        Release();
}

void ClickGlowTable::OnClick()
{
    isOn = !isOn;
    if (onToggle.Count() > 0)
        onToggle.Raise(isOn);
}

bool ClickGlowTable::TestInsersection(const Vector2& p) const
{
    return hitBox.TestIntersection(p);
}

bool ClickGlowTable::TestInsersection2(const Vector2& p) const
{
    return hitBox.TestIntersection(p);
}

void ClickGlowTable::Move(const Vector2& d)
{
    Control::Move(d);
    Recentre();
}

void ClickGlowTable::Draw(const Vector2&, float alpha)
{
    const float s = scale;
    const float k = kPressGrowth * press;
    const bool gamepad = JNIMetods::isGamepad();
    // Pulses only under gamepad focus and fades as the press grows, reaching 0 at press 1.
    const float pulse = focused && gamepad ? (1.0f - press) * std::fabs(std::sin(kPulseRate * GameEngine::GetGameTime())) : 0.0f;
    // The shadow is the on picture in black for both states. The sprite keeps its blend mode
    // between draws, so it is set here and again below.
    onPicture.blend = 0;
    onPicture.DrawCR(pos + kShadowOffset, s + k * s, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha * alpha);
    const unsigned blend = alpha == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    onPicture.blend = blend;
    offPicture.blend = blend;
    Sprite& current = isOn ? onPicture : offPicture;
    current.DrawCR(pos, s + k * s + 0.1f * pulse, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    const auto badge = [&](int index, float t) {
        // The badge sits 60 degrees round a circle of half the drawn height at the picture's end.
        // For 200 x 100 at t = 1 and badgeDir (1, 1), r = 50 and the badge is at x = 50 + 25 = 75,
        // y = 43.3 from pos.
        const float r = t * onPicture.height / 2.0f;
        const Vector2 at = pos + Vector2((onPicture.width - onPicture.height) * t / 2.0f + 0.5f * r * badgeDir.x,
                                         kSin60 * r * badgeDir.y);
        keyPictures[index].blend = blend;
        keyPictures[index].DrawCR(at, k + 1.0f + 0.1f * pulse, kBadgeAngle, 1.0f, 1.0f, 1.0f, alpha);
    };
    if (focused && gamepad)
        badge(0, s * (1.0f + 0.1f * pulse) + k * s);
    if (key > 0 && gamepad)
        badge(BadgeIndex(key), s + k * s);
    if (!onLabel.empty())
        FontHelper::Instance()->PrintC(labelFont, pos + Vector2(0.0f, labelDy), TR(isOn ? onLabel : offLabel), alpha, -1);
}
