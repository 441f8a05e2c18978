// How the hero is drawn: its animation with the hurt blink and flash, the
// ghost trail of the boots, the swim ring, the immunity glow, its shadow and
// the column of bonus icons.

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/DisplayEvents.h"

using namespace HeroShared;

namespace {

// Windows over which the bonus column is not drawn.
const char* const kCoveringWindows[] = {"LevelCompleteWindow", "DialogWindow", "GameMenuWindow", "OptionsWindow",
                                        "RestoreWindow",       "ShopWindow",   "CoinsWindow"};
// A bonus icon fades out over the last third of a second of its timer.
constexpr float kIconFadeRate = 3.0f;

// Hurt: how fast the body blinks while it cannot be hurt and how faint it
// blinks, how fast the red flash fades, how many red layers it draws and how
// fast the drawing counts the hurt cooldown down.
constexpr float kBlinkRate = 30.0f;
constexpr float kBlinkAlpha = 0.2f;
constexpr float kFlashFade = 3.0f;
constexpr int kFlashLayers = 4;
constexpr float kHurtCooldownRate = 0.5f;

// The swim ring: how fast it fades in and out, how it lags the vertical
// speed and how far below the centre it sits.
constexpr float kRingFadeRate = 3.0f;
constexpr float kRingLagSpeed = -60.0f;
constexpr float kRingLagLimit = 5.0f;
constexpr float kRingDrop = 15.0f;

// The boots' ghost trail: a ghost each time the body moved this far, a little
// above the centre, with its life and alpha, smaller while sliding.
constexpr float kGhostSpacing = 10.0f;
constexpr float kGhostRise = 5.0f;
constexpr float kGhostLife = 0.2f;
constexpr float kGhostAlpha = 0.5f;
constexpr float kGhostSlideScale = 0.7f;

// The immunity glow: how fast it fades out at the end, its pulse, and its
// size and place around the body (stretched along a slide).
constexpr float kGlowFadeRate = 5.0f;
constexpr float kGlowAlpha = 0.5f;
constexpr float kGlowPulse = 0.1f;
constexpr float kGlowPulseRate = 8.0f;
constexpr float kGlowScale = 1.2f;
constexpr float kSlideGlowScale = 1.5f;
constexpr float kSlideGlowDrop = -20.0f;

// The shadow's offset and alpha.
const Vector2 kShadowOffset(10.0f, -5.0f);
constexpr float kShadowAlpha = 0.5f;

}  // namespace

void Hero::PostDraw()
{
    if (hidden)
        return;
    for (const char* name : kCoveringWindows)
        if (TopWindowIs(name))
            return;
    DisplayEvents* display = DisplayEvents::Current();
    if (!display)
        return;
    auto& draw = display->bonus_drawn;
    int row = 0;
    draw.Raise(icons[kIcoRg], 1.0f, static_cast<float>(row++));
    draw.Raise(icons[kIcoCd], 1.0f, static_cast<float>(row++));
    if (fly_flag != 0.0f)
        draw.Raise(icons[kIcoFly], 1.0f, static_cast<float>(row++));
    const struct {
        float timer;
        int icon;
    } timed[] = {{boty_time, kIcoAcc}, {imm_time, kIcoImm}, {magnit_time, kIcoMagnet}, {krug_time, kIcoKrug}};
    for (const auto& t : timed)
        if (Runs(t.timer))
            draw.Raise(icons[t.icon], std::min(kIconFadeRate * t.timer, 1.0f), static_cast<float>(row++));
}

// ---- Drawing ----

void Hero::MirrorCurrent()
{
    if (current_id == kTurn) {
        current.SetFlip(false, false);
        return;
    }
    if (facing < 0.0f)
        current.SetFlip(true, false);
    else if (facing > 0.0f)
        current.SetFlip(false, false);
}

void Hero::Draw(int z)
{
    if (hidden || state == kWaitRevival)
        return;
    const float dt = FrameDeltaTime();
    const float blink = std::cos(hurt_cooldown * kBlinkRate * kPi) >= 0.0f ? 1.0f : kBlinkAlpha;
    MirrorCurrent();
    const bool own = z == z_level;
    if (own) {
        current.Draw(position, colour[0], colour[1], colour[2], colour[3] * blink);
        if (hurt_flash > 0.0f) {
            hurt_flash = std::max(hurt_flash - kFlashFade * dt, 0.0f);
            Sprite frame = current.GetCurFrame();
            frame.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
            const float red = std::pow(std::sin(kPi * hurt_flash), 2.0f);
            for (int i = 0; i < kFlashLayers; ++i)
                frame.Draw(position, 1.0f, 0.0f, 0.0f, red);
        }
        hurt_cooldown = std::max(hurt_cooldown - kHurtCooldownRate * dt, 0.0f);
        DrawGhost();
    }
    const bool ringed = Runs(krug_time) && (ring_float != 0 || in_water != 0);
    ring_alpha = Clamp(ring_alpha + (ringed ? kRingFadeRate : -kRingFadeRate) * dt, 0.0f, 1.0f);
    if (ringed && Camera::Instance())
        Camera::Instance()->SetDownCDPos(BodyCorner());
    if (own && ring_alpha > 0.0f && state == kGo) {
        const float lag = Clamp(GetVelocity().y / kRingLagSpeed, -kRingLagLimit, kRingLagLimit) - kRingDrop;
        krug.DrawCR(BodyCentre() + Vector2(0.0f, lag), DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f, ring_alpha);
    }
    if (own)
        DrawGlow();
}

void Hero::DrawGhost()
{
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !Runs(boty_time) || (BodyCentre() - boty_trail).Length() <= kGhostSpacing)
        return;
    boty_trail = BodyCentre();
    OrrinParticle* ghost = OrrinParticle::Alloc();
    ghost->InitVel("blur_pako.tga", BodyCentre() + Vector2(0.0f, kGhostRise), Vector2(0.0f, 0.0f), kGhostLife,
                   kGhostAlpha, -1.0f, state == kBellySlide ? kGhostSlideScale : 1.0f, 0.0f);
    ghost->sprite = current.GetCurFrame();
    ghost->sprite.Load("blur_pako.tga");
    ghost->sprite.SetFlip(facing > 0.0f, false);
    ghost->z = z_level - 1;
    particles->Add(ghost);
}

void Hero::DrawGlow()
{
    if (!Runs(imm_time))
        return;
    const float strength = std::min(kGlowFadeRate * imm_time, 1.0f);
    const float pulse = kGlowAlpha + kGlowPulse * std::sin(kGlowPulseRate * GameEngine::GetGameTime());
    const Vector2 centre = BodyCentre();
    if (current_id == kZopa)
        glow.DrawCRS(centre + Vector2(Sign(facing), kSlideGlowDrop), kSlideGlowScale, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                     strength * pulse);
    else
        glow.DrawCR(centre, kGlowScale, 0.0f, 1.0f, 1.0f, 1.0f, strength * pulse);
}

void Hero::DrawShadow()
{
    if (hidden)
        return;
    MirrorCurrent();
    current.Draw(position + kShadowOffset, 0.0f, 0.0f, 0.0f, kShadowAlpha);
}
