#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class Hero;
class PhysicsSystem;

// A spring plate on a slider along its own up direction (a floor
// springboard, or a tilted one when the object is turned). A body that
// touches the plate's top face while it rests is queued; a living or heavy
// one starts a 0.2 s stroke, and at the stroke's middle every queued body
// is thrown along the plate's up direction, the hero through its jump with
// one of four spring sounds. A 40 by 40 housing of moving lines stands
// under the plate; the plate is its own second base.
class AngularJumper : public LoadedGameObject, public PhysicsBoxObject {
public:
    // A body waiting to be thrown.
    struct JumpObjectData {
        int frames;
        // Not owned; reached only through Queued.
        PhysicsObject* object;
        // Tells the queued body from a new one made at its address.
        uint64_t serial;
        // The body's velocity when it was queued; kept, not read.
        Vector2 velocity;
    };

    AngularJumper(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return view_box; }
    static constexpr const char* kClassName = "AngularJumper";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    // The stroke runs from 1 down to 0; 0 while the plate rests.
    float GetStroke() const { return stroke; }
    const std::deque<JumpObjectData>& GetQueue() const { return queue; }
    Vector2 GetRestPoint() const { return rest_point; }
    Vector2 GetBasePoint() const { return base_point; }
    float GetLaunchSpeed() const;

    // The touch rule of the spring plates: while the plate rests, a body
    // already queued waits `retouch` frames again; a new one is queued when
    // it meets the working face (onFace), a trigger starts the stroke, and a
    // falling hero's jump streak ends.
    static void Touch(std::deque<JumpObjectData>& queue, float& stroke, PhysicsObject* other, int retouch,
                      const std::function<bool()>& onFace);
    // The queued body while it is still in the physics world; null once it
    // has gone.
    static PhysicsObject* Queued(const PhysicsSystem* physics, const JumpObjectData& queued);
    // Whether the body's geometry meets the segment from a to b.
    static bool TouchesFace(PhysicsObject& other, Vector2 a, Vector2 b);
    // The hero among the bodies a springboard throws along v, or null for
    // any other body: a "NoV" board throws it flat (v keeps that for the
    // bodies after it), and a throw whose rise passes jumpShare of it is a
    // jump from the hero's speed up along the board (alongY) plus the rise.
    static Hero* ThrowHero(PhysicsObject& body, Vector2& v, const std::string& tag, float alongY, float speed,
                           float jumpShare);
    // The spring sound for a launch counter: "M_Jumper1" for 0 mod 4 and
    // so on.
    static const char* LaunchSound(int counter);
    // Hero launches by any floor springboard since the program started.
    static int launch_sounds;

private:
    // The plate's top face, pulled in one unit at each end.
    bool TouchesWorkingFace(PhysicsObject& other) const;
    void AddHousing();
    // Throws every queued body that still exists; plays the sound of what
    // was thrown.
    void Launch(Vector2 v);
    void RideDown(const Vector2& v);

    AnimatedSprite plate;
    Vector2 n;
    Sprite base;
    float stroke = 0.0f;
    Vector2 base_point;
    Vector2 rest_point;
    std::deque<JumpObjectData> queue;
    Box2 view_box;
};
