#include "objects/props/DropLog.h"

#include <cmath>

#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"

namespace {

constexpr float kHingeFriction = 1.0f;
constexpr float kHingeErp = 1.0f;
// Faster sideways than this, it has started to fall; slower, it has landed.
constexpr float kFallSpeed = 100.0f;
constexpr float kLandSpeed = 30.0f;

}  // namespace

DropLog::DropLog(File& file, const std::string& key, const TiXmlElement* entry)
    : MovingBox(file, key, entry, "DropLog")
{
    const Box2 picture = GetSpriteBox();
    PhysicsSystem::Instance()->world.Anchor(GetObject(), Flatland::vec2(picture.max.x, picture.min.y),
                                            kHingeFriction, kHingeErp);
}

void DropLog::Update()
{
    const float vx = std::fabs(GetVelocity().x);
    if (!falling && vx > kFallSpeed) {
        falling = true;
        PlayAt("Crunch", GetAABB().GetCentre(), 1.0f);
        // Fallen, it is no longer pushed, nor lifted by water.
        userFlags = 0;
    }
    if (falling && !landed && vx < kLandSpeed) {
        landed = true;
        PlayAt("Boom", GetAABB().GetCentre(), 1.0f);
    }
    PlaceOnBody();
}
