#include "Box2DLevel.h"

#include <box2d/box2d.h>

namespace {

// Box2D is tuned for bodies of 0.1 m to 10 m: 1 m is 100 game units, which
// makes the game's bodies 0.4 m to 1.1 m across.
constexpr float kUnitsPerMetre = 100.0f;
// High friction, as the game's lines and bodies have; every body weighs the
// same, as in the game.
constexpr float kFriction = 1.0f;
constexpr float kBodyMass = 1.0f;

b2Vec2 Metres(const Vector2& v)
{
    return b2Vec2(v.x / kUnitsPerMetre, v.y / kUnitsPerMetre);
}

void AddTerrain(b2World& world, const PhysicsScene& scene)
{
    const b2BodyDef def;
    b2Body* ground = world.CreateBody(&def);
    for (const Line2& line : scene.terrain) {
        b2EdgeShape edge;
        edge.SetTwoSided(Metres(line.a), Metres(line.b));
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.friction = kFriction;
        ground->CreateFixture(&fixture);
    }
}

void AddBody(b2World& world, const PhysicsScene::Body& body)
{
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Metres(body.centre);
    b2Body* b = world.CreateBody(&def);
    const b2Vec2 half = Metres(body.half);
    b2CircleShape circle;
    circle.m_radius = half.x;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = body.circle ? static_cast<const b2Shape*>(&circle) : &box;
    const float area = body.circle ? b2_pi * half.x * half.x : 4.0f * half.x * half.y;
    fixture.density = kBodyMass / area;
    fixture.friction = kFriction;
    b->CreateFixture(&fixture);
}

} // namespace

Box2DLevel::Box2DLevel(const PhysicsScene& scene, float gravity, float frameTime)
    : frameTime(frameTime), world(std::make_unique<b2World>(b2Vec2(0.0f, -gravity / kUnitsPerMetre)))
{
    // Our bodies never sleep; Box2D's must not either for a like comparison.
    world->SetAllowSleeping(false);
    AddTerrain(*world, scene);
    for (const PhysicsScene::Body& body : scene.bodies)
        AddBody(*world, body);
}

Box2DLevel::~Box2DLevel() = default;

void Box2DLevel::Frame()
{
    world->Step(frameTime, 8, 3);
}
