#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "effects/shattering/AILoader.h"
#include "objects/containers/BaseBarrel.h"
#include "objects/props/PushObject.h"
#include "physics/PhysicsBoxObject.h"
#include "world/LoadedGameObject.h"

class File;
class GameObject;
class PhysicsObject;

// A barrel: a box-shaped body, its second base, that rolls, slides and
// tumbles and that the hero pushes sideways. It breaks open when the hero
// lands on it hard, something heavy falls on it, it crashes fast into
// something or a blast reaches it: it shatters and throws out the
// pick-ups its name lists, letter by letter ('P' a doughnut, 'H' a heart,
// any other a coin; five coins for a name without letters). A barrel
// tagged "[Camera]" hangs still until it has been seen, and a level
// trigger can make the camera follow it. Also the home of the heart rule
// by which boxes and barrels give coins in place of hearts.
class Barrel : public LoadedGameObject, public PhysicsBoxObject, public BaseBarrel, public PushObject {
public:
    static constexpr int kObjId = 2;
    // The letters read from the name; more are ignored.
    static constexpr size_t kMaxContents = 10;

    Barrel(File& file, const std::string& key, const TiXmlElement* entry);
    ~Barrel() override;
    Barrel(const Barrel&) = delete;
    Barrel& operator=(const Barrel&) = delete;

    // Breaks the barrel now.
    virtual void Destruct();
    // The hero landed on it hard.
    virtual void SetDestruct();

    void Update() override;
    // The picture where the body stands, turned with it.
    void Draw() override { LoadedGameObject::Draw(); }
    Box2 GetCameraBox() const override;
    int GetObjId() const override { return kObjId; }
    static constexpr const char* kClassName = "Barrel";
    std::string GetClassName() const override { return kClassName; }

    void OnCollisionUp(PhysicsObject* other, const Vector2& point);
    void OnExplore(GameObject* source, const Vector2& centre, float radius);

    // A level trigger starts or ends the camera's follow of the barrel for
    // the record's first float parameter in seconds (3 by default).
    void EnableCamera(bool on);

    // Whether a heart about to be released is to be a coin instead: nine
    // times in ten for a well supplied player and in a few levels, four
    // times in five otherwise. The argument is not read.
    static bool IsIgnoreHeart(bool);
    // Heart rules that nothing in the game asks.
    static bool IsFullHearts();
    static bool IsNeedHeart();
    static bool IsNeedAddHeart();

    // The letters of the name without its bracketed tags; "CCCCC" when none
    // is left.
    static std::string ContentsOf(const std::string& name);

    const std::string& GetContents() const { return contents; }
    bool IsIntact() const { return intact; }
    bool IsBreakPending() const { return break_pending; }
    float GetBreakDelay() const { return break_delay; }
    bool IsFollowed() const { return follow; }
    bool HasCameraTag() const { return camera_tag; }

protected:
    DelegateProvider delegate_provider;
    bool intact = true;
    bool break_pending = false;
    float break_delay = 0.0f;
    AILoader outline;
    bool follow = false;
    float follow_timer = 0.0f;
    Vector2 start;
    bool camera_tag = false;
    std::string contents;

private:
    void BreakIn(float seconds);
    void Hang();
    void Follow();
    void Dust(const Vector2& point, float speed);
    void ThrowContents(const Vector2& centre);

    // Game time of the last scraping dust of any barrel; never at first.
    static float last_dust;
};
