/*
 * Hangs a heavy round head from a fixed pivot by a short chain of links and draws the chain as a
 * smooth curve. The constructor creates the bodies and joins them in the order head, first link,
 * last link, pivot; the physics then does the swinging, so there is no work per update. Contacts
 * of the head pass through OnCollisionAdv, which decides whether they count. Draw and GetCameraBox
 * read the current places of the bodies at each call, and Draw sends them through Curve first.
 */
#include "objects/props/Club.h"

#include <cmath>
#include <utility>

#include "app/log/Globals.h"
#include "effects/decoration/RopeBridge.h"
#include "objects/containers/DestrBox.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr float kHeadMass = 2000.0f;
constexpr float kHeadFriction = 150000.0f;
constexpr uint32_t kHeadGroup = 927;
constexpr uint32_t kHeadCategory = 8;
constexpr uint32_t kLinkCategory = 1024;
// Given to the links as their exclusion mask, where all bits set rule out every category.
constexpr uint32_t kNothing = 0xFFFFFFFFu;
constexpr float kLinkMass = 2000.0f;
constexpr float kLinkFriction = 250000.0f;
constexpr int kLinkCount = 3;
// The chain starts sagging this far before it is relaxed.
constexpr float kSag = -100.0f;
constexpr float kHingeFriction = 1000.0f;
constexpr float kHingeErp = 0.03f;
constexpr float kViewMargin = 16.0f;

// Converts a game vector to the physics library's own type for the hinge calls.
Flatland::vec2 Vec(const Vector2& v)
{
    return Flatland::vec2(v.x, v.y);
}

// A point of the span of four control points at t in [0, 1).
Vector2 Spline(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3, float t)
{
    // The four weights add up to 1 for every t, so the curve moves with its control points. At t =
    // 0 they are 1/6, 4/6, 1/6 and 0.
    const float u = 1.0f - t;
    const float b0 = u * u * u / 6.0f;
    const float b1 = (3.0f * t * t * t - 6.0f * t * t + 4.0f) / 6.0f;
    const float b2 = (-3.0f * t * t * t + 3.0f * t * t + 3.0f * t + 1.0f) / 6.0f;
    const float b3 = t * t * t / 6.0f;
    return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

}  // namespace

Club::Club(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (points.size() < 2)
        AppError("Club frames size != 2");
    const float w = sprite.width, h = sprite.height;
    // The middle of the picture's top edge, where the chain meets the head. The pivot takes the
    // same offset, so the chain keeps the direction between the two record points.
    const Vector2 top = points[0] + Vector2(w * 0.5f, h);
    const Vector2 pivot = points[1] + Vector2(w * 0.5f, h);
    PhysicsSystem* physics = PhysicsSystem::Instance();

    head = std::make_unique<TemplateCricle<Club>>(this, points[0] + Vector2(w, h) * 0.5f, w * 0.5f - 1.0f);
    head->SetMass(kHeadMass);
    head->SetFriction(kHeadFriction);
    Flatland::ObjectProperties& hp = head->GetObject()->properties;
    hp.group = kHeadGroup;
    hp.frictionMask = kHeadGroup;
    hp.category = kHeadCategory;
    // The head overlaps the link it is hinged to, so contacts with links are excluded.
    hp.exclusion = kLinkCategory;
    head->vetoEvent.Add(delegate_provider.NewDelegate(this, &Club::OnCollisionAdv));
    physics->Add(head.get());

    // The relaxing passes grow with the chain: a length of 250.7 gives 250 of them.
    const int passes = static_cast<int>((top - pivot).Length());
    const std::deque<Vector2> at = RopeBridge::CalculatePoints(top, pivot, kLinkCount, passes, kSag);
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        auto link = std::make_unique<PhysicsLineObject>(at[i], at[i + 1]);
        link->SetMass(kLinkMass);
        link->SetFriction(kLinkFriction);
        link->SetContactMasks(0.0f, 0, 0, kLinkCategory, kNothing);
        link->GetObject()->properties.mass = 0.0f;
        physics->Add(link.get());
        links.push_back(std::move(link));
    }
    // Joint i + 1 is where link i ends and link i + 1 begins. The two outer points, top and pivot,
    // are left to the calls after this loop.
    for (size_t i = 0; i + 1 < links.size(); ++i)
        physics->world.Anchor(links[i]->GetObject(), links[i + 1]->GetObject(), Vec(at[i + 1]), kHingeFriction,
                              kHingeErp);
    physics->world.Anchor(links.back()->GetObject(), Vec(pivot), kHingeFriction, kHingeErp);
    physics->world.Anchor(head->GetObject(), links.front()->GetObject(), Vec(top), kHingeFriction, kHingeErp);

    chain.Load("club_chain.tga");
    chain.SetRepeat(false, true);
    head_picture.Load("club_head.tga");
}

// The head smashes a breakable box and passes through it.
bool Club::OnCollisionAdv(PhysicsObject* other, const Vector2& point)
{
    DestrBox* box = dynamic_cast<DestrBox*>(other);
    if (!box)
        return false;
    if (box->alive)
        box->OnStoneCD(point);
    // A box that is no longer alive is not struck again, but its contact is still vetoed, so its
    // body cannot stop the head.
    return true;
}

// Needs at least two control points. Each span yields four samples and the end adds one, so the
// five points that Draw passes for three links give 17.
std::vector<Vector2> Club::Curve(const std::vector<Vector2>& control)
{
    std::vector<Vector2> ext;
    // The added outer points mirror the second and the last but one through the ends. At t = 0 the
    // first span then gives (2a - b)/6 + 4a/6 + b/6 = a, so the curve starts at the first control
    // point instead of short of it.
    ext.push_back(control[0] * 2.0f - control[1]);
    ext.insert(ext.end(), control.begin(), control.end());
    ext.push_back(control.back() * 2.0f - control[control.size() - 2]);
    std::vector<Vector2> curve;
    for (size_t i = 0; i + 3 < ext.size(); ++i) {
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
            const Vector2 p = Spline(ext[i], ext[i + 1], ext[i + 2], ext[i + 3], t);
            curve.emplace_back(std::trunc(p.x), std::trunc(p.y));
        }
    }
    // t stops at 0.75 in the last span, so the end point has to be added by hand.
    curve.push_back(control.back());
    return curve;
}

void Club::Draw()
{
    const Vector2 ofs = GetXOfs();
    const Circle2 circle = head->GetCircle();
    const float a = head->GetAxisAngle() * 3.14159265f / 180.0f;
    // The curve begins on the rim of the head, at the point that was topmost when its angle was 0.
    // An angle of 0 gives the direction (0, 1) and 90 degrees gives (-1, 0), so the chain's end
    // turns with the head.
    std::vector<Vector2> control = {circle.centre + Vector2(-std::sin(a), std::cos(a)) * circle.r + ofs};
    for (const auto& link : links)
        control.push_back(link->GetLine().a + ofs);
    control.push_back(links.back()->GetLine().b + ofs);
    const std::vector<Vector2> curve = Curve(control);
    float length = 0.0f;
    for (size_t k = 0; k + 1 < curve.size(); ++k)
        length += (curve[k + 1] - curve[k]).Length();
    chain.DrawPathedY(curve, 1, length, true, colour[0], colour[1], colour[2], colour[3]);
    head_picture.DrawCR(circle.centre + ofs, 1.0f, head->GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
}

Box2 Club::GetCameraBox() const
{
    // Built anew from the bodies at each call, so the view box follows the swing.
    std::vector<Vector2> corners;
    const Box2 box = head->GetAABB();
    for (int i = 0; i < 4; ++i)
        corners.push_back(box.GetPoint(i));
    for (const auto& link : links) {
        corners.push_back(link->GetLine().a);
        corners.push_back(link->GetLine().b);
    }
    Box2 view;
    view.Set4(corners, Vector2(kViewMargin, kViewMargin));
    return view;
}
