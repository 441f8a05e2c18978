#include "objects/crushers/DropBlock.h"

#include <cmath>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "hero/Hero.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"

namespace {

// How far to either side the hero brings the block down, in units.
constexpr IntRange kReachRange{0, 1000000};

constexpr uint32_t kGroup = 47;
constexpr uint32_t kFrictionMask = 47;
constexpr uint32_t kCategory = 0x8;
// Once falling, the block meets only ground, enemies, the hero, heavy bodies
// and platforms.
constexpr uint32_t kFallingExclusion = 0xffffffd0u;
constexpr float kHeldSpeedLimit = 300.0f;
constexpr float kLandedSpeedLimit = 20.0f;
constexpr float kLandingSpeed = -20.0f;
// A landed block keeps pressing down, without gravity.
constexpr float kLandedSpeed = -5.0f;
// User flag bits: the hero's landing does not count the block as ground;
// some block of the level has not landed.
constexpr uint32_t kNotGround = 0x1;
constexpr uint32_t kCrusherBlocks = 0x80;
constexpr float kTriggerRate = 3.0f;
// Bodies of these categories pass through a block, whatever its state.
constexpr uint32_t kPassing = 0x180450;
// A falling block lands on ground, heavy bodies and platforms.
constexpr uint32_t kLandsOn = 0x29;
constexpr float kBandHalfHeight = 300.0f;
constexpr float kReach = 800.0f;
// The view band the reach is tested against, in units of the virtual screen.
constexpr float kBandHeight = 600.0f;
constexpr float kRevivalLift = 800.0f;
constexpr float kCameraMargin = 128.0f;

}  // namespace

std::map<PhysicsObject*, DropBlock*> DropBlock::dboxes;
int DropBlock::active_c = 0;

DropBlock::DropBlock(File& file, const std::string& key) : Press(file, key)
{
    LoadFrames("drop_block1_");
    // A broken reach ends the load, not the block's first look at the view.
    RecordInt(*this, 1, kReachRange);
    Flatland::Object* object = body->GetObject();
    object->properties.group = kGroup;
    object->properties.frictionMask = kFrictionMask;
    object->properties.category = kCategory;
    object->properties.exclusion = 0;
    object->testAll = false;
    // The press's contact handler goes; the veto decides everything.
    body->collisionEvent.Clear();
    body->vetoEvent.Clear();
    body->vetoEvent.Add(delegate_provider.NewDelegate(this, &DropBlock::OnCollisionAdv));
    body->maxVelocity = Vector2(kHeldSpeedLimit, kHeldSpeedLimit);
    SetGravity(false);
    PhysicsSystem::Instance()->world.AddMotor(object);
    state = kHeld;
    body->SetVelocity(Vector2(0.0f, 0.0f));
    body->userFlags = kCrusherBlocks;
    // Held where the level designer drew it.
    body->MoveTo(rest);
    BuildShadow();
    trigger = reveal = 1.0f;
    lift = 0.0f;
    dboxes[body] = this;
    ++active_c;
}

DropBlock::~DropBlock()
{
    // The whole level goes together, which leaves the shared map empty and
    // the count at 0 for the next one.
    dboxes.erase(body);
    if (state != kLanded && active_c > 0)
        --active_c;
}

bool DropBlock::Saved() const
{
    return tag.find("[NoSave]") == std::string::npos;
}

void DropBlock::SetFlag(uint32_t bit, bool on)
{
    if (on)
        body->userFlags |= bit;
    else
        body->userFlags &= ~bit;
}

void DropBlock::Update()
{
    const float dt = FrameDeltaTime();
    dBodyID solver = body->GetObject()->GetBody();
    SetFlag(kCrusherBlocks, active_c != 0);
    switch (state) {
    case kHeld:
        SetFlag(kNotGround, true);
        dBodyDisable(solver);
        body->MoveTo(rest);
        body->SetVelocity(Vector2(0.0f, 0.0f));
        body->SetVelocityAng(0.0f);
        if (!isInCamera()) {
            // A block that comes into reach lets go in that same frame.
            trigger = 0.0f;
            break;
        }
        trigger -= kTriggerRate * dt;
        body->maxVelocity = Vector2(kHeldSpeedLimit, kHeldSpeedLimit);
        if (trigger < 0.0f) {
            SetGravity(true);
            dBodyEnable(solver);
            body->GetObject()->properties.exclusion = kFallingExclusion;
            state = kFalling;
        }
        break;
    case kFalling:
        SetFlag(kNotGround, true);
        break;
    default:
        SetFlag(kNotGround, false);
        body->SetVelocity(Vector2(0.0f, kLandedSpeed));
        break;
    }
    // A landing out of sight raises its dust when the block is next drawn.
    if (hit && drawn) {
        BuildDownParicles();
        hit = false;
    }
    if (state == kFalling || state == kLanded)
        CountDown(reveal, dt);
}

bool DropBlock::isInCamera() const
{
    const Camera* camera = Camera::Instance();
    if (!camera)
        return false;
    Box2 band;
    band.Set1(camera->GetBox().GetCentre(), Vector2(DXRenderSystem::screen_size.x * 0.5f, kBandHalfHeight));
    const Box2 box = body->GetAABB();
    if (tag2 != "SC")
        return box.GetExtBos(Vector2(kReach, 0.0f)).TestIntersection(band);
    const float reach = static_cast<float>(RecordInt(*this, 1, kReachRange));
    if (reach == 0.0f)
        return box.TestIntersection(band);
    if (!box.GetExtBos(Vector2(reach, 0.0f)).TestIntersection(band))
        return false;
    const Hero* hero = Hero::Instance();
    return hero && std::fabs(hero->GetAABB().GetCentre().x - box.GetCentre().x) < reach;
}

bool DropBlock::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    if (category & kPassing)
        return true;
    if (handled.count(other->body_serial))
        return false;
    if (state == kHeld)
        return true;
    if (state == kLanded)
        return false;
    const auto found = dboxes.find(other);
    const DropBlock* block = found == dboxes.end() ? nullptr : found->second;
    if (block && block->state == kHeld)
        return true;
    if ((category & kLandsOn) && (!block || block->state == kLanded)) {
        handled.insert(other->body_serial);
        PlayAt("PressHit", other->GetAABB().GetCentre(), 1.0f);
        Land();
        return false;
    }
    Hero* hero = HeroOf(other);
    if (hero && hero->TestUpIntersectionMin(point) && hero->CanJump()) {
        handled.insert(other->body_serial);
        PlayAt("PressHit", hero->GetAABB().GetCentre(), 1.0f);
        hero->Kill();
        Land();
        return false;
    }
    if (AbstarctFrag* frag = dynamic_cast<AbstarctFrag*>(other)) {
        handled.insert(other->body_serial);
        frag->KillMass(point, body->GetVelocity());
        return true;
    }
    return false;
}

void DropBlock::Land()
{
    hit = true;
    state = kLanded;
    body->maxVelocity = Vector2(kLandedSpeedLimit, kLandedSpeedLimit);
    // On the hero as on the ground: the block no longer counts as falling.
    --active_c;
    dBodyEnable(body->GetObject()->GetBody());
    SetGravity(false);
    body->SetVelocity(Vector2(0.0f, kLandingSpeed));
}

void DropBlock::Draw()
{
    // A held block is drawn above the band its reach is tested in; during
    // the first second of its fall the drawing slides onto the body.
    const float above = (DXRenderSystem::screen_size.y - kBandHeight) * 0.5f * reveal;
    DrawPress(body->GetAABB().GetCentre() + Vector2(0.0f, above + lift));
}

Box2 DropBlock::GetCameraBox() const
{
    Box2 box = body->GetAABB().GetExtBos(Vector2(kCameraMargin, kCameraMargin));
    box.min.y += lift;
    box.max.y += lift;
    return box;
}

void DropBlock::UpdateRestore(float t)
{
    if (Saved())
        lift = (1.0f - t) * kRevivalLift;
}

void DropBlock::FinishRestore()
{
    if (!Saved())
        return;
    lift = 0.0f;
    restore = rest;
    handled.clear();
    // Held again: a landed block counts once more, a held or falling one
    // already does.
    if (state == kLanded)
        ++active_c;
    state = kHeld;
    SetFlag(kNotGround, true);
    dBodyDisable(body->GetObject()->GetBody());
    SetGravity(false);
    body->MoveTo(restore);
    body->SetVelocity(Vector2(0.0f, 0.0f));
    body->SetVelocityAng(0.0f);
    colour[3] = 1.0f;
    trigger = reveal = 1.0f;
}
