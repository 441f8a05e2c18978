/*
 * Runs a coin as a circle body in the physics system: the body decides where the coin is, and
 * position is copied from it. Update applies the drift first and the magnet last, so a pull
 * overrides the glide; blasts arrive through the game's explosion event. The coins share the
 * positions list: the first drifting coin fills it, later ones read it and Draw empties it, so a
 * frame's updates must come before its draws.
 */
#include "hero/pickups/PhysicsMonetka.h"

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "hero/pickups/MagnetPull.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kRadius = 19.0f;
constexpr float kMass = 150.0f;
constexpr float kFriction = 1000.0f;
constexpr uint32_t kCategory = 0x10;
// Never the hero's body: the hero takes coins by touch alone.
constexpr uint32_t kExclusion = 0x200004;
constexpr uint32_t kMeets = 937;
constexpr float kBounce = 0.75f;
constexpr float kBounceVelocity = 200.0f;
constexpr uint32_t kFloats = 0x2;
constexpr int kShadowKind = 1;
constexpr int kMagnetFrames = 3;
constexpr float kDelayFall = 2.0f;
constexpr float kBraking = 150.0f;
// Coins older than this glide toward a neighbour nearer than the reach.
constexpr float kDriftAge = 1.0f;
constexpr float kDriftReach = 200.0f;
constexpr float kSelf = 5.0f;
constexpr float kViewGrowth = 64.0f;
constexpr float kBlastReach = 1.3f;
constexpr float kBlastSpeed = 500.0f;

}  // namespace

std::vector<Vector2> PhysicsMonetka::positions;

PhysicsMonetka::PhysicsMonetka(int type, const Vector2& position_, const Vector2& velocity, int z, bool delayed)
    : LoadedGameObject("empty.tga", position_, z), PhysicsCircleObject(position_, kRadius)
{
    if (type < 1 || type > 3)
        AppError("Bad Monetka Type");
    animation.Load(AnimationOf(type));
    value = ValueOf(type);
    shadow_build = true;
    shadow_value2 = kShadowKind;
    shadow_animation = animation;
    SetMass(kMass);
    SetFriction(kFriction);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.category = kCategory;
    body.exclusion = kExclusion;
    // With group 0 the coin meets nothing until Update sets the mask.
    body.group = delayed ? 0 : kMeets;
    body.frictionMask = kMeets;
    body.bounce = kBounce;
    body.bounceVelocity = kBounceVelocity;
    userFlags |= kFloats;
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
    SetVelocity(velocity);
    if (Game* game = Game::Instance()) {
        game->explosion.Add(delegate_provider.NewDelegate(this, &PhysicsMonetka::OnExplore));
        ++game->coins_total;
    }
    birth_time = GameEngine::GetGameTime();
}

Box2 PhysicsMonetka::GetCameraBox() const
{
    return GetAABB().GetExtBos(Vector2(kViewGrowth, kViewGrowth));
}

void PhysicsMonetka::EnableMoveCenter(const Vector2&)
{
    magnet_frames = kMagnetFrames;
}

void PhysicsMonetka::Update()
{
    if (!drawn)
        return;
    const float dt = FrameDeltaTime();
    if (GameEngine::GetGameTime() - birth_time > kDriftAge)
        DriftToNeighbour();
    // The delay of 0.125 falls at twice real time, so it lasts about 0.06 s: at 60 updates a
    // second, four steps use it up and the fifth sets the mask. Updates out of view do not count,
    // because of the early return.
    if (collision_delay > 1e-6f) {
        CountDown(collision_delay, kDelayFall * dt);
    } else {
        collision_delay = 0.0f;
        GetObject()->properties.group = kMeets;
    }
    UpdateBreakingLinear(kBraking);
    const Box2 box = GetAABB();
    position = box.GetCentre();
    PhysicsHeroObject* body = GetHeroPhysics();
    const Hero* hero = Hero::Instance();
    if (body && hero && alive && !hero->IsDead() && body->GetAABB().TestIntersection(box))
        Take(*this, position, animation, value);
    scale = 1.0f;
    Magnet(dt);
}

void PhysicsMonetka::DriftToNeighbour()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    const Camera* camera = Camera::Instance();
    // Centres are stored as points, not pointers, so a coin removed later in the frame leaves
    // nothing dangling in the list.
    if (positions.empty() && physics && camera) {
        physics->CalcObjectsArrayD(camera->GetBox());
        for (PhysicsObject* object : physics->queryObjects)
            if (object->GetObjId() == kObjId && dynamic_cast<PhysicsMonetka*>(object))
                positions.push_back(object->GetAABB().GetCentre());
    }
    const Vector2 centre = GetAABB().GetCentre();
    float best = 1000000.0f;
    Vector2 nearest;
    for (const Vector2& p : positions) {
        const float d = (p - centre).Length();
        // The list holds this coin's own centre too; the lower limit skips it, along with a
        // neighbour almost on top of it.
        if (d > kSelf && d < best) {
            best = d;
            nearest = p;
        }
    }
    // The horizontal gap itself becomes the speed: a neighbour 80 to the right gives 80, and less
    // as they close in. With none in reach the velocity is left alone.
    if (best < kDriftReach)
        SetVelocityH(nearest.x - centre.x);
}

void PhysicsMonetka::Magnet(float dt)
{
    if (magnet_frames > 0) {
        --magnet_frames;
        const PhysicsHeroObject* body = GetHeroPhysics();
        Vector2 velocity;
        if (!body || !MagnetVelocity(body->GetAABB().GetCentre() - GetAABB().GetCentre(), velocity)) {
            shine = -1.0f;
            return;
        }
        SetVelocity(velocity);
        StartShine(shine);
    }
    StepShine(shine, dt);
}

void PhysicsMonetka::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if (!alive)
        return;
    const Vector2 d = GetAABB().GetCentre() - centre;
    const float length = d.Length();
    // The blast replaces the velocity with 500 straight outward, whatever the distance. Radius 100
    // reaches to 130, and a coin 60 to the right gets (500, 0). The tiny term prevents a division
    // by zero; a coin exactly at the centre is stopped.
    if (length < kBlastReach * radius)
        SetVelocity(d * (kBlastSpeed / (length + 1e-7f)));
}

void PhysicsMonetka::Draw()
{
    positions.clear();
    DrawShining(animation, GetAABB().GetCentre(), colour, shine);
}
