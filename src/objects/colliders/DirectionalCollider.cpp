/*
 * Keeps a static box in the physics system and decides for each body whether it holds. Update
 * records in above the bodies whose underside has reached the top face, and OnCollisionAdv, called
 * through the body's veto event, lets the unrecorded ones pass. The box is placed once, in the
 * constructor, and does not follow later moves.
 */
#include "objects/colliders/DirectionalCollider.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "physics/PhysicsBoxObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

// Bits 0-9 except bit 5.
constexpr uint32_t kFloorMask = 991;

}  // namespace

DirectionalCollider::DirectionalCollider(File& file, const std::string& key)
    : DirectionalCollider(file, key, kFloorMask, kFloorMask, 0)
{
}

DirectionalCollider::DirectionalCollider(File& file, const std::string& key, uint32_t group, uint32_t frictionMask,
                                         uint32_t exclusion)
    : LoadedGameObject(file, key, false), query_mask(group)
{
    box = PlacedBox();
    body = new PhysicsBoxObjectStatic(box.min, box.max);
    body->SetFriction(150000.0f);
    body->SetContactMasks(0.0f, group, frictionMask, 1, exclusion);
    // The delegate names a virtual method, so a variant's override answers the veto too.
    body->vetoEvent.Add(delegate_provider.NewDelegate(this, &DirectionalCollider::OnCollisionAdv));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(body);
}

DirectionalCollider::~DirectionalCollider()
{
    delete body;
}

// The picture box, or the union of the picture placed at the first two points.
Box2 DirectionalCollider::PlacedBox() const
{
    if (points.size() < 2)
        return GetSpriteBox();
    // Both points serve as lower-left corners: (0, 0) and (200, 0) with a 64 by 32 picture give a
    // box from (0, 0) to (264, 32).
    const Vector2 a = points[0], b = points[1];
    return Box2(Vector2(std::max(a.x, b.x) + sprite.width, std::max(a.y, b.y) + sprite.height),
                Vector2(std::min(a.x, b.x), std::min(a.y, b.y)));
}

Box2 DirectionalCollider::GetCameraBox() const
{
    return box.GetExtBos(Vector2(64.0f, 64.0f));
}

void DirectionalCollider::CountDown(std::deque<PobjectData>& list)
{
    for (PobjectData& d : list)
        --d.frames;
    list.erase(std::remove_if(list.begin(), list.end(), [](const PobjectData& d) { return d.frames <= 0; }),
               list.end());
}

void DirectionalCollider::Update()
{
    CountDown(holding);
    CountDown(passing);
    // A body that has left the query area is not refreshed, so its entry runs out after at most
    // 200 updates.
    for (auto it = above.begin(); it != above.end();)
        it = --it->second <= 0 ? above.erase(it) : std::next(it);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    // The extra height lets a falling body be recorded before it lands.
    const Box2 query = box.GetExtBos(Vector2(0.0f, 64.0f));
    const float top = box.max.y;
    for (PhysicsObject* other : physics->FindIntersectionD(query, query_mask)) {
        // With the top at 100, a bottom at 97 or higher is recorded and one below 90 is forgotten.
        // In between the old state stays, so a standing body that sinks in slightly is still held,
        // while one rising from below still passes.
        const float bottom = other->GetAABB().min.y;
        if (bottom >= top - 3.0f)
            above[other->body_serial] = 200;
        else if (bottom < top - 10.0f)
            above.erase(other->body_serial);
    }
}

bool DirectionalCollider::HasBody(PhysicsObject* other)
{
    return other->GetObject() && other->GetObject()->GetBody();
}

DirectionalCollider::PobjectData* DirectionalCollider::Find(std::deque<PobjectData>& list, const PhysicsObject* body)
{
    for (PobjectData& d : list)
        if (d.body == body->body_serial)
            return &d;
    return nullptr;
}

bool DirectionalCollider::OnCollisionAdv(PhysicsObject* other, const Vector2&)
{
    if (!HasBody(other))
        return true;
    return above.find(other->body_serial) == above.end();
}
