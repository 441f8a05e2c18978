#include "objects/props/ShipStone.h"

#include <limits>

#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/FrameStep.h"
#include "world/PropServices.h"

namespace {

// It also passes through platforms.
constexpr uint32_t kPlatforms = 0x20;
const Vector2 kCameraSpeedLimit(500.0f, 700.0f);
constexpr float kCrushCombo = 3.0f;
// Its combo runs out twice as fast as the boulder's.
constexpr float kComboRate = 2.0f;
// Let go a third of a second after it is first seen.
constexpr float kReleaseRate = 3.0f;
constexpr float kTormozBraking = 200.0f;
constexpr float kViewMargin = 0.25f;

}  // namespace

BigKamen::Stamps ShipStone::stamps = {-std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity()};

ShipStone::ShipStone(File& file, const std::string& key, const TiXmlElement* entry) : BigKamen(file, key, entry)
{
    vetoEvent.Clear();
    vetoEvent.Add(delegate_provider.NewDelegate(this, &ShipStone::OnCollisionAdv));
    GetObject()->properties.exclusion |= kPlatforms;
    ship_start = GetAABB().GetCentre();
    SetVelocity(Vector2(0.0f, 0.0f));
    SetVelocityAng(0.0f);
    PlaceOnBody();
    camera_tag = HasName("[Camera]") || tag2.find("[Camera]") != std::string::npos;
    if (camera_tag)
        maxVelocity = kCameraSpeedLimit;
}

bool ShipStone::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    if (!CommonContact(other, point, stamps))
        return true;
    if (AbstarctFrag* enemy = dynamic_cast<AbstarctFrag*>(other)) {
        enemy->KillMass(point, GetVelocity());
        combo_timer = kCrushCombo;
    }
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
    return false;
}

void ShipStone::HoldAtStart()
{
    if (IsHeld()) {
        SetVelocity(Vector2(0.0f, 0.0f));
        SetVelocityAng(0.0f);
        MoveTo(ship_start);
    }
    if (seen)
        CountDown(release_timer, kReleaseRate * FrameDeltaTime());
}

// No rolling flag and no braking of its own; a follow a trigger started
// runs and ends as the boulder's does.
void ShipStone::Update()
{
    UpdateRollSound(true);
    UpdateCombo(kComboRate);
    HoldUntilSeen();
    if (camera_tag)
        HoldAtStart();
    UpdateFollow();
    PlaceOnBody();
    if (HasName("[Tormoz]"))
        UpdateBreakingLinear(kTormozBraking);
}

Box2 ShipStone::GetCameraBox() const
{
    const Box2 box = GetAABB();
    return box.GetExtBos(box.GetHalfSize() * kViewMargin);
}
