#include "objects/decor/FlyObject.h"

#include <algorithm>

#include "app/core/Countdown.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kMass = 10.0f;
constexpr float kFriction = 10000.0f;
constexpr float kBounce = 1.2f;
constexpr float kBounceVelocity = 1.2f;
// Meets only shapes of category exactly 1: the level's plain ground.
constexpr uint32_t kGround = 1u;
constexpr uint32_t kRemains = 0x400u;
constexpr float kMinRadius = 1.0f;

float RadiusOf(const Sprite& picture)
{
    return std::max(kMinRadius, 0.5f * static_cast<float>(std::min(picture.GetXSize(), picture.GetYSize())));
}

}  // namespace

FlyObject::FlyObject(const Sprite& picture, const Vector2& position_, float, const Vector2& velocity, float spin, int)
    : LoadedGameObject(picture.name, position_, kZLevel)
{
    sprite = picture;
    body = new TemplateCricle<FlyObject>(this, position_, RadiusOf(picture));
    body->SetMass(kMass);
    body->SetFriction(kFriction);
    body->SetContactMasks(kBounce, kGround, kGround, kRemains, ~kGround);
    body->GetObject()->properties.bounceVelocity = kBounceVelocity;
    // Subscribed before the body joins the world, so that its contacts reach it.
    body->collisionEvent.Add(delegate_provider.NewDelegate(this, &FlyObject::OnCollision));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(body);
    body->MoveTo(position_);
    body->SetVelocity(velocity);
    body->SetVelocityAng(spin);
    // The world updates objects only near the view, and remains that fell
    // through the ground would never be updated again: their age runs on.
    if (Game* game = Game::Instance())
        game->per_frame.Add(delegate_provider.NewDelegate(this, &FlyObject::OnFrame));
}

FlyObject::~FlyObject()
{
    delete body;
}

Box2 FlyObject::GetCameraBox() const
{
    // Spent remains claim the view, so that the world's round of activation
    // finds them wherever they fell and deletes them.
    if (!alive && Camera::Instance())
        return Camera::Instance()->GetBox();
    return body->GetAABB();
}

void FlyObject::OnCollision(PhysicsObject*, const Vector2&)
{
    if (contact_countdown >= 0)
        return;
    contact_countdown = kContactUpdates;
    if (!collision_sound.empty())
        PlayAt(collision_sound, body->GetAABB().GetCentre(), 1.0f);
}

void FlyObject::OnFrame()
{
    CountDown(lifetime, FrameDeltaTime());
    if (lifetime == 0.0f)
        alive = false;
}

void FlyObject::Update()
{
    if (contact_countdown >= 1 && --contact_countdown == 0)
        body->GetObject()->properties.exclusion = 0xFFFFFFFFu;
}

void FlyObject::Draw()
{
    if (!alive)
        return;
    sprite.DrawCR(body->GetPos(), 1.0f, body->GetAxisAngle(), 1.0f, 1.0f, 1.0f, 1.0f);
}
