#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A trampoline: a sagging arc of one-way collision lines under its picture
// throws every falling living or heavy body straight up at a set speed; a
// second, shallower arc holds the pick-ups. The lines belong to the static
// collider manager; the trampoline hears their contacts once the level has
// built them.
class DirJumper : public LoadedGameObject {
public:
    static constexpr int kArcPoints = 20;

    DirJumper(File& file, const std::string& key);

    void Update() override {}
    void Draw() override;
    static constexpr const char* kClassName = "DirJumper";
    std::string GetClassName() const override { return kClassName; }

    void OnLoadLevel();
    void OnCollision(PhysicsObject* other, const Vector2& point);

    const std::deque<Vector2>& GetOuterArc() const { return outer_arc; }
    const std::deque<Vector2>& GetInnerArc() const { return inner_arc; }
    float GetBounceSpeed() const;

private:
    Sprite top;
    std::deque<Vector2> outer_arc;
    std::deque<Vector2> inner_arc;
    DelegateProvider delegate_provider;
};
