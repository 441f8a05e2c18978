// How the hero is drawn: its animation with the hurt blink and flash, the
// ghost trail of the boots, the swim ring, the immunity glow, its shadow and
// the column of bonus icons.

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "effects/OrrinParticle.h"
#include "effects/ParticleManager.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "ui/GameInterface.h"
#include "world/Camera.h"
#include "world/FrameStep.h"

using namespace HeroShared;

namespace {

// Windows over which the bonus column is not drawn.
const char* const kCoveringWindows[] = {"LevelCompleteWindow", "DialogWindow", "GameMenuWindow", "OptionsWindow",
                                        "RestoreWindow",       "ShopWindow",   "CoinsWindow"};

}  // namespace

void Hero::PostDraw()
{
    if (hidden)
        return;
    for (const char* name : kCoveringWindows)
        if (TopWindowIs(name))
            return;
    GameInterface* hud = GameInterface::Instance();
    if (!hud)
        return;
    int row = 0;
    hud->DrawBonus(icons[kIcoRg], 1.0f, static_cast<float>(row++));
    hud->DrawBonus(icons[kIcoCd], 1.0f, static_cast<float>(row++));
    if (fly_flag != 0.0f)
        hud->DrawBonus(icons[kIcoFly], 1.0f, static_cast<float>(row++));
    const struct {
        float timer;
        int icon;
    } timed[] = {{boty_time, kIcoAcc}, {imm_time, kIcoImm}, {magnit_time, kIcoMagnet}, {krug_time, kIcoKrug}};
    for (const auto& t : timed)
        if (Runs(t.timer))
            hud->DrawBonus(icons[t.icon], std::min(3.0f * t.timer, 1.0f), static_cast<float>(row++));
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
    const float blink = std::cos(hurt_cooldown * 30.0f * kPi) >= 0.0f ? 1.0f : 0.2f;
    MirrorCurrent();
    const bool own = z == z_level;
    if (own) {
        current.Draw(position, colour[0], colour[1], colour[2], colour[3] * blink);
        if (hurt_flash > 0.0f) {
            hurt_flash = std::max(hurt_flash - 3.0f * dt, 0.0f);
            Sprite frame = current.GetCurFrame();
            frame.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
            const float red = std::pow(std::sin(kPi * hurt_flash), 2.0f);
            for (int i = 0; i < 4; ++i)
                frame.Draw(position, 1.0f, 0.0f, 0.0f, red);
        }
        hurt_cooldown = std::max(hurt_cooldown - 0.5f * dt, 0.0f);
        DrawGhost();
    }
    const bool ringed = Runs(krug_time) && (ring_float != 0 || in_water != 0);
    ring_alpha = Clamp(ring_alpha + (ringed ? 3.0f : -3.0f) * dt, 0.0f, 1.0f);
    if (ringed && Camera::Instance())
        Camera::Instance()->SetDownCDPos(BodyCorner());
    if (own && ring_alpha > 0.0f && state == kGo) {
        const float lag = Clamp(GetVelocity().y / -60.0f, -5.0f, 5.0f) - 15.0f;
        krug.DrawCR(BodyCentre() + Vector2(0.0f, lag), DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f, ring_alpha);
    }
    if (own)
        DrawGlow();
}

void Hero::DrawGhost()
{
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !Runs(boty_time) || (BodyCentre() - boty_trail).Length() <= 10.0f)
        return;
    boty_trail = BodyCentre();
    OrrinParticle* ghost = OrrinParticle::Alloc();
    ghost->InitVel("blur_pako.tga", BodyCentre() + Vector2(0.0f, 5.0f), Vector2(0.0f, 0.0f), 0.2f, 0.5f, -1.0f,
                   state == kBellySlide ? 0.7f : 1.0f, 0.0f);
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
    const float strength = std::min(5.0f * imm_time, 1.0f);
    const float pulse = 0.5f + 0.1f * std::sin(8.0f * GameEngine::GetGameTime());
    const Vector2 centre = BodyCentre();
    if (current_id == kZopa)
        glow.DrawCRS(centre + Vector2(Sign(facing), -20.0f), 1.5f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, strength * pulse);
    else
        glow.DrawCR(centre, 1.2f, 0.0f, 1.0f, 1.0f, 1.0f, strength * pulse);
}

void Hero::DrawShadow()
{
    if (hidden)
        return;
    MirrorCurrent();
    current.Draw(position + Vector2(10.0f, -5.0f), 0.0f, 0.0f, 0.0f, 0.5f);
}
