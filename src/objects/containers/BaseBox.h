#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class PhysicsObject;

// A bonus box: an immovable block, its own static physics part, that the
// hero stands on and bumps from below with his head. A head hit makes it
// hop and calls OnHeadCD at its next update; each kind decides what a hit
// and a blast reaching it do.
class BaseBox : public LoadedGameObject, public PhysicsBoxObjectStatic {
public:
    BaseBox(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override { return LoadedGameObject::GetCameraBox(); }
    std::string GetClassName() const override { return "BaseBox"; }

    // A blast whose circle meets the picture reached the box.
    virtual void Explore(const Vector2& centre, float radius);
    // The hero's head hit the box from below; true clears the pending hit.
    virtual bool OnHeadCD(const Vector2& point);
    // A hit from above; nothing in the game raises it.
    virtual bool OnLegsCD(const Vector2& point);

    void OnCollision(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    bool IsEmptied() const { return emptied; }
    bool IsHitPending() const { return hit_pending; }
    // 1 when a hop starts, falling to 0 within 0.2 s.
    float GetBumpTimer() const { return bump_timer; }
    const Sprite& EmptyPicture() const { return empty_picture; }

protected:
    Vector2 Centre() const { return GetSpriteBox().GetCentre(); }
    // Keeps a texture through the registry's bulk releases.
    static void Keep(const Sprite& sprite);
    // Loads an animation once, so that its frames are resident and kept.
    static void Preload(const std::string& animation);

    bool hit_pending = false;
    bool emptied = false;
    Sprite empty_picture;
    Vector2 hit_point;
    DelegateProvider delegate_provider;
    float bump_timer = 0.0f;
    Vector2 draw_offset;
    // The breakable box tells a foot contact by the stricter test.
    bool strict_foot = false;
};
