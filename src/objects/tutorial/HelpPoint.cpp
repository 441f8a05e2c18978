/*
 * Circles a marker about a spot and trades it for a hint panel when the hero is near. Update
 * passes nearness, or a linger still running, to Step, which moves the state on and counts one
 * shared timer from 1 down to 0. GetPanelVisibility turns state and timer into a fade that Draw
 * applies to the panel and, inverted, to the marker. While a dialog is shown Update returns early,
 * so state and timers stand still.
 */
#include "objects/tutorial/HelpPoint.h"

#include <cmath>

#include "app/core/Countdown.h"
#include "graphics/FontHelper.h"
#include "hero/Hero.h"
#include "text/Lexicon.h"
#include "world/FrameStep.h"
#include "world/LevelWindows.h"

namespace {

constexpr float kNear = 64.0f;
constexpr float kViewGrowth = 256.0f;
constexpr float kFadeRate = 3.0f;
constexpr float kHoldRate = 1.0f;
constexpr float kFirstLinger = 1.0f;
// The marker circles 10 units about the spot, a turn every two seconds.
constexpr float kTurnRate = 180.0f;
constexpr float kCircle = 10.0f;
constexpr float kPanelLift = 60.0f;
constexpr float kTextLift = 70.0f;
constexpr float kPanelScale = 1.1f;
constexpr float kPanelAlpha = 0.75f;
constexpr float kTextMargin = 40.0f;
constexpr int kHintFont = 14;
constexpr float kDegrees = 3.14159265f / 180.0f;

bool DialogShown()
{
    return LevelWindows::DialogShown();
}

}  // namespace

HelpPoint::HelpPoint(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    panel.Load("help_panel.tga");
    marker.Load("help.anm");
    marker_position = GetSpriteBox().GetCentre();
}

Box2 HelpPoint::GetCameraBox() const
{
    return GetSpriteBox().GetExtBos(Vector2(kViewGrowth, kViewGrowth));
}

// It is the centre of the hero's box that must come within the grown box; a dead or absent hero is
// not near.
bool HelpPoint::HeroNear() const
{
    const Hero* hero = Hero::Instance();
    return hero && !hero->IsDead() &&
           GetSpriteBox().GetExtBos(Vector2(kNear, kNear)).TestIntersection(hero->GetAABB().GetCentre());
}

void HelpPoint::Update()
{
    if (DialogShown())
        return;
    const float dt = FrameDeltaTime();
    Step(HeroNear() || linger > 0.0f, dt);
    if (linger > 0.0f)
        linger -= kHoldRate * dt;
    marker_angle += kTurnRate * dt;
    const float a = marker_angle * kDegrees;
    marker_position = GetSpriteBox().GetCentre() + Vector2(-kCircle * std::sin(a), kCircle * std::cos(a));
}

// A timer that has run out moves the state on in the next update; a fade
// out, once begun, runs to its end.
void HelpPoint::Step(bool active, float dt)
{
    switch (state) {
    case kHidden:
        if (!active)
            break;
        state = kFadingIn;
        timer = 1.0f;
        // In the hidden state linger is either the initial -1 or the 0 set after a fade-out, so
        // the exact comparison holds and the first hold is given once.
        if (linger == -1.0f)
            linger = kFirstLinger;
        break;
    case kFadingIn:
        if (!active) {
            state = kFadingOut;
            // The fade turns round without a jump: at timer 0.7 the panel is 0.3 visible, and
            // fading out from timer 0.3 shows the same 0.3.
            timer = 1.0f - timer;
        } else if (IsFinished(timer)) {
            state = kShown;
            timer = 1.0f;
        } else {
            CountDown(timer, kFadeRate * dt);
        }
        break;
    case kShown:
        if (active) {
            // Refilled while active, so the one-second hold counts from the moment the hero
            // leaves.
            timer = 1.0f;
        } else if (IsFinished(timer)) {
            state = kFadingOut;
            timer = 1.0f;
        } else {
            CountDown(timer, kHoldRate * dt);
        }
        break;
    case kFadingOut:
        if (IsFinished(timer)) {
            state = kHidden;
            timer = 1.0f;
            linger = 0.0f;
        } else {
            CountDown(timer, kFadeRate * dt);
        }
        break;
    default:
        break;
    }
}

float HelpPoint::GetPanelVisibility() const
{
    switch (state) {
    case kFadingIn: return 1.0f - timer;
    case kShown: return 1.0f;
    case kFadingOut: return timer;
    default: return 0.0f;
    }
}

void HelpPoint::Draw(int z)
{
    if (DialogShown())
        return;
    const float shown = GetPanelVisibility();
    const Vector2 spot = GetSpriteBox().GetCentre();
    if (z == z_level) {
        // With the panel hidden the marker has size 0.75 and alpha 1; with it fully shown, 0.5 and
        // 0.25.
        const float v = 1.0f - shown;
        marker.DrawCR(marker_position, (0.5f + 0.25f * v) * scale, 0.0f, 1.0f, 1.0f, 1.0f, 0.25f + 0.75f * v);
    }
    if (z != kPanelZ || state == kHidden)
        return;
    const float w = static_cast<float>(panel.GetXSize());
    const float h = static_cast<float>(panel.GetYSize());
    // Half the height is added because DrawCR takes the centre: a panel 100 high is centred 110
    // above the spot.
    panel.DrawCR(spot + Vector2(0.0f, kPanelLift + h * 0.5f), kPanelScale, 0.0f, 1.0f, 1.0f, 1.0f,
                 kPanelAlpha * shown);
    if (shown != 0.0f)
        FontHelper::Instance()->PrintCHelp(kHintFont, spot + Vector2(0.0f, kTextLift + h * 0.5f),
                                           static_cast<float>(static_cast<int>(kPanelScale * w - kTextMargin)),
                                           TR(tag), shown, 0);
}
