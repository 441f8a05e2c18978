#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/AnimatedSprite.h"
#include "objects/rides/AngularJumper.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;

// The spring plate turned on its side: it strokes along the object's own x
// axis and kicks what touches its outer face sideways; a hero kicked
// mostly sideways leaves it in a belly slide. The plate is a heavy body
// that movable props push against; it is the object's second base.
class BokJumper2 : public LoadedGameObject, public PhysicsBoxObject {
public:
    BokJumper2(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return view_box; }
    static constexpr const char* kClassName = "BokJumper2";
    std::string GetClassName() const override { return kClassName; }

    void OnCollision(PhysicsObject* other, const Vector2& point);

    float GetStroke() const { return stroke; }
    Vector2 GetAxis() const { return axis; }
    float GetSlideTime() const;
    float GetLaunchSpeed() const;

    // Hero launches by any sideways springboard since the program started.
    static int launch_sounds;

private:
    using JumpObjectData = AngularJumper::JumpObjectData;

    // The face on the +x side, pulled in one unit at each end and moved one
    // unit outward.
    bool TouchesWorkingFace(PhysicsObject& other) const;
    void Launch(Vector2 v);
    void RideDown(const Vector2& v);

    AnimatedSprite plate;
    Vector2 axis;
    float stroke = 0.0f;
    Vector2 draw_point;
    Vector2 rest_point;
    std::deque<JumpObjectData> queue;
    Box2 view_box;
};
