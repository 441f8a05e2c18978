/*
 * Runs a pick-up in two phases: on the ground it behaves as a BaseBonus, and after the touch its
 * icon glides across the screen. The phase lives in fly_timer: OnPakoCD sets it to 1, Update then
 * calls Fly in place of the base step, and at 0 OnEndFly gives the bonus. Derived kinds announce
 * themselves and then call this OnPakoCD to launch the icon. Draw serves the ground phase and
 * PostDraw the flight.
 */
#include "hero/pickups/FlyBonus.h"

#include "app/log/Globals.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/Hero.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Messager.h"

namespace {

constexpr float kRadius = 20.0f;
constexpr float kViewGrowth = 256.0f;
// A flight takes a third of a second.
constexpr float kFlightRate = 3.0f;
// The world's screen-space pass draws this level.
constexpr int kScreenZ = 17;
// Where the messages of bonuses show.
constexpr int kMessagePlacement = 1;

}  // namespace

FlyBonus::FlyBonus(const Vector2& position, const Vector2& velocity, int z_)
    : FlyBonus(position, velocity, z_, "fly_bonus.anm", Hero::kBonusFly, "fly_glow.tga")
{
    Keep(glow);
}

FlyBonus::FlyBonus(const Vector2& position, const Vector2& velocity, int z_, const std::string& animation, int slot,
                   const std::string& glowPicture)
    : BaseBonus(position, velocity, kRadius, z_), icon_slot(slot)
{
    LoadPicture(animation);
    KeepFrames(picture);
    glow.Load(glowPicture);
}

Box2 FlyBonus::GetCameraBox() const
{
    return GetAABB().GetExtBos(Vector2(kViewGrowth, kViewGrowth));
}

void FlyBonus::OnPakoCD()
{
    if (IsFlying())
        return;
    const Camera* camera = Camera::Instance();
    // Taking off the view's corner turns a world position into a screen one, so camera movement
    // does not bend the flight. A body at (500, 300) with the corner at (400, 200) starts at (100,
    // 100).
    start_point = BodyCentre() - (camera ? camera->GetBox().min : Vector2(0.0f, 0.0f));
    const Hero* hero = Hero::Instance();
    // Without a hero the icon stays in place, but the timer still runs out and removes it.
    target_point = hero ? hero->GetBonusIcoPos(icon_slot) : start_point;
    current_point = start_point;
    fly_timer = 1.0f;
    // Derived kinds also pass through here after their own announcement; the name test keeps them
    // from playing this one as well.
    if (GetClassName() == "FlyBonus")
        Announce("BonusFly", "Fly Bonus");
}

void FlyBonus::Announce(const char* sound, const char* message)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(sound, 1.0f, false);
    Messager* messages = Messager::Instance();
    if (message && messages)
        messages->ShowMessage(message, false, kMessagePlacement, 1.0f);
}

void FlyBonus::OnEndFly()
{
    if (Hero* hero = Hero::Instance())
        hero->SetFly(true);
}

void FlyBonus::Update()
{
    if (!alive)
        return;
    if (IsFlying())
        Fly(FrameDeltaTime());
    else
        BaseBonus::Update();
}

void FlyBonus::Fly(float dt)
{
    CountDown(fly_timer, kFlightRate * dt);
    // A step of 0.1 s takes 0.3 off the timer, leaving 0.7, so the icon stands 30% of the way
    // along.
    current_point = start_point + (target_point - start_point) * (1.0f - fly_timer);
    if (fly_timer == 0.0f) {
        if (ParticleSystem* effects = ParticleSystem::Instance())
            effects->PlayPS("bonus_timer_efect.psx", "star2.tga", current_point, z, 0.0f);
        // Update returns early once this is cleared, so the bonus is given a single time.
        alive = false;
        OnEndFly();
    }
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles)
        return;
    OrrinParticle* spark = OrrinParticle::Alloc();
    spark->InitVel("white.tga", current_point, Vector2(0.0f, 0.0f), 0.5f, 0.3f, -1.0f, 1.5f, -1.5f);
    spark->z = kScreenZ;
    spark->sprite = glow;
    spark->angle = fRandom(360.0f);
    particles->Add(spark);
}

void FlyBonus::Draw()
{
    if (!IsFlying())
        BaseBonus::Draw();
}

void FlyBonus::PostDraw()
{
    if (IsFlying())
        picture.DrawCR(current_point, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}
