#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class GameObject;
class PhysicsObject;

// A bonus pick-up: a small ball with its own body that boxes, barrels and
// the stored-bonus buttons make. It falls, bounces and rolls, and once its
// short pick-up delay is over the hero takes it by touching it; each kind
// says what taking it gives. The hero's magnet pulls it like a coin.
class BaseBonus : public LoadedGameObject, public PhysicsCircleObject {
public:
    static constexpr int kObjId = 6;

    BaseBonus(const Vector2& position, const Vector2& velocity, float radius, int z);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return GetAABB(); }
    int GetObjId() const override { return kObjId; }
    std::string GetClassName() const override { return "BaseBonus"; }

    // The hero touched it; the base removes it.
    virtual void OnPakoCD();
    // Its life is over; nothing in the game ends a pick-up's life yet.
    virtual void OnEndLifeTime();
    // A contact of its body.
    virtual void OnCollision(PhysicsObject* other, const Vector2& point);
    virtual void OnExplore(GameObject* source, const Vector2& centre, float radius);

    // The hero's magnet, felt once the pick-up delay is over: the pull lasts
    // three more updates.
    void EnableMoveCenter(const Vector2& point);

    // Seconds before the hero can take it; -1 once over. Barrels may clear it.
    float pick_delay = 0.05f;

protected:
    // Keeps the textures through the registry's bulk releases.
    static void Keep(const Sprite& sprite);
    static void KeepFrames(const AnimatedSprite& animation);
    // Loads the kind's picture and its shadow copy.
    void LoadPicture(const std::string& animation);
    Vector2 BodyCentre() const { return GetAABB().GetCentre(); }

    DelegateProvider delegate_provider;
    int z = 0;
    AnimatedSprite picture;
    AnimatedSprite shadow_picture;
    Sprite back_glow;
    int magnet_frames = 0;
    Vector2 magnet_point;
    float shine = -1.0f;

private:
    void Magnet(float dt);
};
