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

// A chain hanging from a fixed pivot with heavy balls along it, the first
// at its free end: segments hinged to each other and to the pivot, the
// balls hinged to them, swinging under gravity from the shape it is placed
// in. A ball that touches the hero hurts him; the links touch nothing.
class Cep : public LoadedGameObject {
public:
    static constexpr float kDefaultSpacing = 130.0f;
    static constexpr float kBallRadius = 30.0f;

    Cep(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return camera_box; }
    static constexpr const char* kClassName = "Cep";
    std::string GetClassName() const override { return kClassName; }
    void SwapShadowSprite() override;

    void OnCollision(PhysicsObject* other, const Vector2& point);

    // The ball places: n points at arc length spacing x i from the first
    // point of the polyline, the last point when the polyline is shorter.
    static std::vector<Vector2> BallPlaces(const std::deque<Vector2>& line, int n, float spacing);

    const std::deque<std::unique_ptr<TemplateCricle<Cep>>>& GetBalls() const { return balls; }
    const std::deque<std::unique_ptr<PhysicsLineObject>>& GetLinks() const { return links; }

private:
    void Hinge(PhysicsObject& a, PhysicsObject& b, const Vector2& at);

    // Declared before the bodies, so that the bodies go first.
    DelegateProvider delegate_provider;
    // From the free end to the pivot.
    std::deque<std::unique_ptr<PhysicsLineObject>> links;
    // From the free end toward the pivot.
    std::deque<std::unique_ptr<TemplateCricle<Cep>>> balls;
    Box2 camera_box;
    Sprite chain;
    Sprite second_chain;
};
