#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "enemies/WormPhysics.h"
#include "graphics/AnimatedSprite.h"
#include "world/AbstarctFrag.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class PhysicsObject;

// The worm: a chain of three circles that crawls along the ground, turning
// back at walls, ledges and whatever it bumps into, and that rights itself
// with a jump when it has turned over. It hurts the hero on contact and dies
// when stomped, slid into, crushed, blasted, drowned or burned; its picture
// is a band bent along the chain. The base of the crocodile, the penguin and
// the rat, which bring their own handlers and pictures.
class Worm : public LoadedGameObject, public AbstarctFrag {
public:
    // A subclass's charge, which the crawl treats as its own.
    enum State { kCrawl = 0, kRighting = 1, kDying = 2, kThrown = 3, kCharging = 5 };

    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;
    // What the chain's circles are and meet.
    static constexpr uint32_t kCategory = 0x400002;
    static constexpr uint32_t kExclusion = 0x52;
    static constexpr uint32_t kGroup = 0x3AD;
    static constexpr uint32_t kCallbackMask = 4;
    // Bodies that count as ground under the worm and as walls ahead of it.
    static constexpr uint32_t kGroundMask = 0x1003A9;
    static constexpr uint32_t kWallMask = 0x1003AB;
    // Contacts with these keep the righting jump armed.
    static constexpr uint32_t kTouchMask = 0x100001;

    // Without the flag a subclass brings its own animations, contact
    // handler and ground fitting.
    Worm(File& file, const std::string& key, const TiXmlElement* element, float radius, bool full);
    ~Worm() override;
    Worm(const Worm&) = delete;
    Worm& operator=(const Worm&) = delete;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    void ReloadSprites() override;
    static constexpr const char* kClassName = "Worm";
    std::string GetClassName() const override { return kClassName; }

    // A stomp is the contact rule's.
    void Attack(const Vector2&) override {}
    void Kill(const Vector2& point) override;
    // As Kill without the combo, and with no puffs from the first circle:
    // the end of a stomp and of a crush, which report their own combos.
    virtual void Kill2(const Vector2& point);
    void KillNogi(const Vector2& point) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;
    void OnWater(const Vector2& point, int zLevel) override;
    using AbstarctFrag::KillLava;
    void KillLava() override;
    // Rights a chain lying on its back.
    virtual void Jump();
    // Thrown away from the centre, falling through everything.
    virtual void KillExpl(const Vector2& centre, float power);

    void OnCollision(PhysicsObject* other, PhysicsObject* own, const Vector2& point);
    void OnCollisionLeft(PhysicsObject* other, const Vector2& point);
    void OnCollisionRight(PhysicsObject* other, const Vector2& point);
    // Lays the chain along the ground under it.
    void OnPostLoadLevel();
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    // The middle circle's centre, where the worm's deaths are reported.
    Vector2 Centre() const;
    // The first circle lies right of the last.
    bool TurnedOver() const;

    AnimatedSprite moveAnim;
    AnimatedSprite turnAnim;
    AnimatedSprite deathAnim;
    float direction = -1.0f;
    int state = kCrawl;
    float stateTimer = 1.0f;
    float turnTimer = 0.0f;
    DelegateProvider delegates;
    float jumpCountdown = 1.0f;
    bool blockedLeft = false;
    bool blockedRight = false;
    float speed = 80.0f;
    float radius = 12.0f;
    float spacing = 0.0f;
    float outlineOffset = 0.0f;
    int touchCounter = 0;
    WormPhysics<Worm>* body = nullptr;

protected:
    // Past its first accepted death: later kills, blasts, slides and water
    // do nothing. Subclasses add their own dead states.
    virtual bool Dead() const { return !alive || state == kDying || state == kThrown; }
    // Counts the kill in the level's statistics once in the worm's life.
    void CountKill();
    // Replaces every handler on the body's contact event by the one given.
    template <class C>
    void TakeContacts(C* self, void (C::*handler)(PhysicsObject*, PhysicsObject*, const Vector2&))
    {
        body->event.Clear();
        body->event.Add(delegates.NewDelegate(self, handler));
    }
    // Every circle falls through everything from now on.
    void DropThrough();
    // The band along the chain, centred half a picture above the ground.
    std::vector<Vector2> Outline() const;
    // Each circle asks for the speed turned a quarter clockwise from the
    // direction toward the point; the last request holds for the chain.
    void ThrowFrom(const Vector2& point, float speed);
    // The dead worm pops up: circle i of n at |i - 0.5| x 600 / n, and the
    // segments alike.
    void PopUp();
    float Dt() const;

private:
    void BuildBody(const std::deque<Vector2>& points);
    void Crawl();
    // The way ahead on that side is closed by a ledge or a wall.
    bool LeftClosed() const;
    bool RightClosed() const;
    void Puffs(size_t firstCircle);

    bool counted = false;
};
