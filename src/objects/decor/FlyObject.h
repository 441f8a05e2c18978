#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/TemplateCricle.h"
#include "world/LoadedGameObject.h"

class PhysicsObject;

// Remains that another object throws into the world (a killed enemy's last
// frame): a tumbling picture on a circle body that meets only the level's
// plain ground, bounces off it once with a sound, then drops through
// everything. It is gone five seconds after it was made, wherever it fell:
// its age runs on the world's frame event, which reaches it out of view too.
class FlyObject : public LoadedGameObject {
public:
    static constexpr int kZLevel = 10;
    static constexpr float kLifetime = 5.0f;
    // Updates of normal collision after the first contact.
    static constexpr int kContactUpdates = 10;

    // The picture tumbles from the position with the velocity and the spin;
    // hand the object to the world (Game::Add), which owns it from then on.
    // The plain float and the int are taken and not used.
    FlyObject(const Sprite& picture, const Vector2& position, float, const Vector2& velocity, float spin, int);
    ~FlyObject() override;
    FlyObject(const FlyObject&) = delete;
    FlyObject& operator=(const FlyObject&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "FlyObject"; }

    // The sound of the first contact; empty is silent.
    void SetCDSound(const std::string& name) { collision_sound = name; }
    void OnCollision(PhysicsObject* other, const Vector2& point);
    // The world's frame event: one frame of age.
    void OnFrame();

    TemplateCricle<FlyObject>* GetBody() const { return body; }
    int GetContactCountdown() const { return contact_countdown; }
    float GetLifetime() const { return lifetime; }

private:
    TemplateCricle<FlyObject>* body = nullptr;
    std::string collision_sound;
    // -1 before the first contact, then 10 down to 0.
    int contact_countdown = -1;
    DelegateProvider delegate_provider;
    float lifetime = kLifetime;
};
