#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsLineObject.h"
#include "physics/TemplateCricle.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A heavy ball hanging from a pivot on a three-link chain: gravity swings
// it from the place it is set in, it pushes the hero and other bodies
// about, and it smashes the breakable boxes in its way and passes on.
class Club : public LoadedGameObject {
public:
    Club(File& file, const std::string& key);

    void Update() override {}
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Club";
    std::string GetClassName() const override { return kClassName; }

    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);

    // The uniform cubic B-spline through the control points, sampled four
    // times a span in whole units, ending at the last point.
    static std::vector<Vector2> Curve(const std::vector<Vector2>& control);

    TemplateCricle<Club>& GetHead() { return *head; }
    const std::deque<std::unique_ptr<PhysicsLineObject>>& GetLinks() const { return links; }

private:
    // Declared before the bodies, so that the bodies go first.
    DelegateProvider delegate_provider;
    std::unique_ptr<TemplateCricle<Club>> head;
    std::deque<std::unique_ptr<PhysicsLineObject>> links;
    Sprite chain;
    Sprite head_picture;
};
