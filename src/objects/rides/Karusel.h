#pragma once

#include <deque>
#include <string>

#include <ode/common.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "objects/rides/KaruselElevator.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A big wheel that turns slowly and steadily, drawn as spokes and a rim of
// planks, with seats hanging from points of its rim that carry the hero
// round. Its registry entry names its five pictures and counts its
// positions, seats and spokes. The hub circle, which touches nothing, is
// the object's second base; the seats are owned.
class Karusel : public LoadedGameObject, public PhysicsCircleObject {
public:
    // Degrees per second, counter-clockwise.
    static constexpr float kTurnRate = 20.0f;

    Karusel(File& file, const std::string& key, const TiXmlElement* settings);
    ~Karusel() override;
    Karusel(const Karusel&) = delete;
    Karusel& operator=(const Karusel&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Karusel";
    std::string GetClassName() const override { return kClassName; }

    // Whether position i gets something for the step: 0 selects position 0
    // only, -1 every position.
    static bool Selects(int i, int step);

    int GetPositions() const { return positions; }
    int GetSpokeCount() const;
    const std::deque<KaruselElevator*>& GetSeats() const { return seats; }
    Vector2 GetCentre() const { return centre; }
    float GetRadius() const { return radius; }
    float GetAngle() const { return angle; }

private:
    // The picture a registry attribute names; fatal when it has none.
    static std::string Picture(const TiXmlElement* settings, const std::string& key, const char* attribute);
    void BuildHub();
    void BuildSeats();
    // The rim point of a position at the angle, relative to the centre.
    Vector2 Rim(int i, float turned, float r) const;

    Sprite plank;
    Sprite spoke;
    Sprite hub_picture;
    Sprite point_picture;
    Sprite seat_picture;
    int positions = 0;
    int seat_step = 0;
    int spoke_step = 0;
    DelegateProvider delegate_provider;
    Vector2 centre;
    float radius = 0.0f;
    float angle = 0.0f;
    dJointID hub_hinge = nullptr;
    dJointID hub_motor = nullptr;
    std::deque<KaruselElevator*> seats;
};
