/*
 * Builds the hero's pill-shaped body and tells which part of it a contact point touches. The
 * constructor subscribes OnCollistion to the object's own collisionEvent, which hands a point to
 * the first matching side event. The public side tests serve callers with different slope limits.
 * They rebuild the end circles and the middle box from the construction box's half size and the
 * current geometry, so they follow the body. Update applies the horizontal brake separately from
 * contacts.
 */
#include "physics/PhysicsHeroObject.h"

#include <cmath>

#include "physics/PhysicsSystem.h"
#include "physics/ShapeGeometry.h"

namespace {

// The point's offset from the circle's centre over its length (+1e-7).
Vector2 Direction(const Circle2& circle, const Vector2& p)
{
    const Vector2 d = p - circle.centre;
    return d / (d.Length() + 1e-7f);
}

// lhs >= k |x|, in the precision of k.
template <class Real>
bool AtLeast(float lhs, Real k, float x)
{
    // A double k such as 0.8 makes the comparison run in double, a float k such as 0.4f in float;
    // changing the literal's type can flip a borderline point.
    return lhs >= k * std::fabs(x);
}

} // namespace

PhysicsHeroObject::PhysicsHeroObject(const Vector2& a, const Vector2& b)
    : PhysicsObject(false), object(new Flatland::Composite(ToVec2((a + b) * 0.5f)), NewBody()), box(b, a)
{
    InitBody(object);
    const float hw = (b.x - a.x) / 2.0f;
    const float cx = (a.x + b.x) / 2.0f;
    Flatland::Composite* shape = object.GetGeometry();
    // With a = (0, 0) and b = (20, 60), hw is 10: the block spans y 10 to 50, the upper circle is
    // at (10, 50) with radius 10, and the lower one at (10, 10) with radius 10.5, so the lower end
    // stands 0.5 proud.
    shape->push_back(new Flatland::Block(a.x, a.y + hw, b.x, b.y - hw));
    shape->push_back(new Flatland::Circle({cx, b.y - hw}, hw));
    shape->push_back(new Flatland::Circle({cx, a.y + hw}, hw + 0.5f));
    // Bounds from the start: the side tests read them.
    shape->UpdateBounds();
    collisionEvent.Add(new CMethodDelegate2<PhysicsHeroObject, void, PhysicsObject*, const Vector2&>(
        this, &PhysicsHeroObject::OnCollistion));
    rotationLock = PhysicsSystem::Instance()->world.AddMotor(&object);
}

PhysicsHeroObject::~PhysicsHeroObject()
{
    Unregister();
}

Flatland::Object* PhysicsHeroObject::GetObject()
{
    return &object;
}

const Flatland::Object* PhysicsHeroObject::GetConstObject() const
{
    return &object;
}

void PhysicsHeroObject::Draw()
{
    GetUpCircle().draw();
    GetDownCircle().draw();
    GetMiddleBox().draw();
}

std::string PhysicsHeroObject::GetClassName() const
{
    return "PhysicsHeroObject";
}

void PhysicsHeroObject::OnCollistion(PhysicsObject* other, const Vector2& p)
{
    // An event without subscribers is passed over, so a point under the feet can still end up as
    // left or right when downEvent has none.
    if (downEvent.Count() > 0 && TestDownIntersection(p)) {
        downEvent.Raise(other, p);
        return;
    }
    if (upEvent.Count() > 0 && TestUpIntersection2(p)) {
        upEvent.Raise(other, p);
        return;
    }
    // Left and right go by the x offset alone, without TestLeftIntersection or
    // TestRightIntersection; a point exactly on the centre line raises neither.
    const float dx = p.x - GetAABB().GetCentre().x;
    if (leftEvent.Count() > 0 && dx < 0.0f) {
        leftEvent.Raise(other, p);
        return;
    }
    if (rightEvent.Count() > 0 && dx > 0.0f)
        rightEvent.Raise(other, p);
}

void PhysicsHeroObject::Update()
{
    const float vx = GetVelocity().x;
    // A request made at standstill stays pending until there is some speed to brake.
    if (!brakeRequest || vx == 0.0f)
        return;
    SetVelocityH(BrakeComponent(vx, brakeRate, PhysicsSystem::GetFrameTime()));
    brakeRequest = false;
}

Vector2 PhysicsHeroObject::EndOffset() const
{
    const Vector2 half = box.GetHalfSize();
    const Flatland::vec2 axis = object.GetGeometry()->axis;
    // The axis turned a quarter counter-clockwise is the body's up direction. Half sizes of (10,
    // 30) give a length of 20, which lands on the end circles' centres.
    return Vector2(-axis.y, axis.x) * (half.y - half.x);
}

Circle2 PhysicsHeroObject::GetUpCircle() const
{
    return Circle2(ToVector2(object.GetGeometry()->center) + EndOffset(), box.GetHalfSize().x);
}

Circle2 PhysicsHeroObject::GetDownCircle() const
{
    return Circle2(ToVector2(object.GetGeometry()->center) - EndOffset(), box.GetHalfSize().x);
}

Circle2 PhysicsHeroObject::GetProbeCircle() const
{
    const Circle2 down = GetDownCircle();
    // The body's lower circle is 0.5 larger than GetDownCircle, so contacts on its rim would fall
    // outside that one; the extra 2 takes them in.
    return Circle2(down.centre, down.r + 2.0f);
}

bool PhysicsHeroObject::TestUpIntersectionMin(const Vector2& p) const
{
    const Circle2 up = GetUpCircle();
    const Vector2 n = Direction(up, p);
    return up.TestIntersection(p) && std::fabs(n.y) >= std::fabs(n.x);
}

bool PhysicsHeroObject::TestUpIntersection(const Vector2& p) const
{
    const Circle2 up = GetUpCircle();
    // The limit 0.4 accepts directions from about 22 degrees off the horizontal; 0.8 in
    // TestUpIntersection2 needs about 39. Taking |y| also accepts points in the circle's lower
    // half.
    return up.TestIntersection(p) && AtLeast(std::fabs(Direction(up, p).y), 0.4f, Direction(up, p).x);
}

bool PhysicsHeroObject::TestUpIntersection2(const Vector2& p) const
{
    const Circle2 up = GetUpCircle();
    return up.TestIntersection(p) && AtLeast(std::fabs(Direction(up, p).y), 0.8, Direction(up, p).x);
}

bool PhysicsHeroObject::TestDownIntersection(const Vector2& p) const
{
    const Circle2 probe = GetProbeCircle();
    // The negated y keeps its sign, unlike in the up tests: a point above the probe's centre
    // fails.
    return probe.TestIntersection(p) && AtLeast(-Direction(probe, p).y, 0.4f, Direction(probe, p).x);
}

bool PhysicsHeroObject::TestDownIntersectionFrag(const Vector2& p) const
{
    const Circle2 probe = GetProbeCircle();
    return probe.TestIntersection(p) && AtLeast(-Direction(probe, p).y, 0.1, Direction(probe, p).x);
}

bool PhysicsHeroObject::TestDownIntersectionFragMin(const Vector2& p) const
{
    const Circle2 probe = GetProbeCircle();
    return probe.TestIntersection(p) && AtLeast(-Direction(probe, p).y, 0.8, Direction(probe, p).x);
}

bool PhysicsHeroObject::TestDownIntersection2(const Vector2& p) const
{
    const Circle2 probe = GetProbeCircle();
    return probe.TestIntersection(p) && AtLeast(-Direction(probe, p).y, 0.1, Direction(probe, p).x);
}

bool PhysicsHeroObject::TestLeftIntersection(const Vector2& p) const
{
    return SideOfCircle(GetUpCircle(), p, true) || SideOfCircle(GetDownCircle(), p, true) || SideOfBody(p, true);
}

bool PhysicsHeroObject::TestRightIntersection(const Vector2& p) const
{
    return SideOfCircle(GetUpCircle(), p, false) || SideOfCircle(GetDownCircle(), p, false) ||
           SideOfBody(p, false);
}

bool PhysicsHeroObject::SideOfCircle(const Circle2& circle, const Vector2& p, bool left) const
{
    const Vector2 n = Direction(circle, p);
    const float dx = p.x - circle.centre.x;
    // This is the complement of the 0.4 limit in TestUpIntersection, so a point in the upper
    // circle is either up or on that circle's side, not both.
    return circle.TestIntersection(p) && !AtLeast(std::fabs(n.y), 0.4f, n.x) && (left ? dx <= 0.0f : dx >= 0.0f);
}

Box2 PhysicsHeroObject::GetMiddleBox() const
{
    Box2 placed;
    placed.Set1(GetAABB().GetCentre(), box.GetHalfSize());
    const float hw = box.GetHalfSize().x;
    // Cutting hw off both ends leaves the straight part: a centre of (10, 30) with half sizes (10,
    // 30) gives y 10 to 50.
    return Box2(Vector2(placed.max.x, placed.max.y - hw), Vector2(placed.min.x, placed.min.y + hw));
}

bool PhysicsHeroObject::SideOfBody(const Vector2& p, bool left) const
{
    const Box2 middle = GetMiddleBox();
    return middle.TestIntersection(p) && middle.GetPartOfBox(p) == (left ? 2 : 3);
}
