/*
 * Lets moving bodies disturb the chain inherited from Lantern and draws it as a band. Each Update
 * measures the box around the points, finds the bodies in it, shifts the points they touch and
 * then runs ChainStep.
 */
#include "effects/decoration/Rope.h"

#include "app/log/Globals.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

// Every body but the level's lines, fragments and other ropes.
constexpr unsigned kPushers = 0xFFFFFBBEu;
// Point j takes this share of its body's velocity times j.
constexpr float kPushShare = 0.05f;

}  // namespace

Rope::Rope(const std::vector<Vector2>& points, const std::string& picture, int z) : Lantern(points, picture, z)
{
    no_stencil = true;
    // Replaces the box the base constructor set, which spans only the last point and the sprite's
    // centre.
    box = PointsBox();
}

Rope* Rope::Hang(const std::vector<Vector2>& points, const std::string& picture, int z)
{
    if (points.size() < 2) {
        AddToLog("Rope %s of %d points not hung\n", picture.c_str(), static_cast<int>(points.size()));
        return nullptr;
    }
    Rope* rope = new Rope(points, picture, z);
    // Without a game the rope is still returned, but nothing has been told of it.
    if (Game* game = Game::Instance())
        game->Add(rope);
    return rope;
}

Box2 Rope::PointsBox() const
{
    Box2 points;
    points.Set4(chain, Vector2(kReach, kReach));
    return points;
}

void Rope::Update()
{
    if (!drawn || chain.size() < 2)
        return;
    box = PointsBox();
    const float dt = FrameDeltaTime();
    if (PhysicsSystem* physics = PhysicsSystem::Instance()) {
        const PhysicsSystem::ObjectList bodies = physics->FindIntersectionD(box, kPushers);
        for (size_t j = 1; j < chain.size(); ++j) {
            for (PhysicsObject* body : bodies) {
                if (body->GetAABB().TestIntersection(chain[j])) {
                    // Point 4 takes 0.2 of the velocity: a body moving at 100 shifts it at 20
                    // units a second. Only the first body found on a point counts.
                    chain[j] += body->GetVelocity() * (dt * kPushShare * static_cast<float>(j));
                    break;
                }
            }
        }
    }
    // Must follow the pushes, since it brings the stretched links back to their lengths.
    ChainStep(dt);
}

float Rope::TextureLength() const
{
    float length = 0.0f;
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        length += (chain[i + 1] - chain[i]).Length();
    return length;
}

void Rope::Draw()
{
    if (chain.size() >= 2)
        chain_picture.DrawPathedY(chain, 1, TextureLength(), false, 1.0f, 1.0f, 1.0f, 1.0f);
}
