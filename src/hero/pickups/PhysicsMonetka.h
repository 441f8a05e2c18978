#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/AnimatedSprite.h"
#include "hero/pickups/BaseMonetka.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class GameObject;

// The physical coin: a small ball that boxes, barrels and the sack throw
// out; it falls, bounces, rolls, glides toward its neighbours, is thrown by
// blasts and is taken when the hero's body touches it. Made in code only.
class PhysicsMonetka : public LoadedGameObject, public BaseMonetka, public PhysicsCircleObject {
public:
    static constexpr int kObjId = 4;

    // Types 1 and 3 are the big coin, 2 the small one; any other is fatal.
    // A delayed coin passes through every body for its first moments.
    PhysicsMonetka(int type, const Vector2& position, const Vector2& velocity, int z, bool delayed);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    std::string GetClassName() const override { return "PhysicsMonetka"; }
    int GetObjId() const override { return kObjId; }

    // The hero's magnet: the pull lasts three more updates.
    void EnableMoveCenter(const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    int GetValue() const { return value; }

    // Body centres of the physical coins in view, gathered at most once a
    // frame by the first coin that needs them.
    static std::vector<Vector2> positions;

private:
    void DriftToNeighbour();
    void Magnet(float dt);

    AnimatedSprite animation;
    AnimatedSprite shadow_animation;
    int value = 0;
    int magnet_frames = 0;
    float shine = -1.0f;
    DelegateProvider delegate_provider;
    float collision_delay = 0.125f;
    float birth_time = 0.0f;
};
