/*
 * Sets up a Druid with its own pictures and sound, and replaces the end of its spin with a burst.
 */
#include "enemies/Skeleton.h"

namespace {

constexpr float kBurstLift = 10.0f;
constexpr float kBurstSpeed = 100.0f;
const Vector2 kBurstThrow(0.0f, 300.0f);
constexpr int kPiecesZ = 2;

}  // namespace

Skeleton::Skeleton(File& file, const std::string& key, const TiXmlElement* element)
    : Druid(file, key, element, false), outline("skileton_move_10000.ai", "skileton_move_10000.tga", 1.0f)
{
    walkAni.Load("skileton_move.anm");
    turnAni.Load("skileton_turn.anm");
    facing = -1.0f;
    drawHeight = 5.0f;
    deathSound = "SkeletonDead";
}

void Skeleton::OnDownCD()
{
    const Vector2 centre = BoxCentre();
    // The outline has to take the body's place and tilt before it bursts, or the pieces would
    // start elsewhere.
    outline.MoveRotate(centre + Vector2(0.0f, kBurstLift), GetAxisAngle());
    outline.Explore(centre, kBurstSpeed, kBurstThrow, 2.0f, 3.0f, 3.0f, true, kPiecesZ, true, false, 0);
    alive = false;
}
