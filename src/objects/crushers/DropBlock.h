#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "objects/crushers/Press.h"

class File;
class PhysicsObject;

// A press that strikes once: it hangs where the level designer drew it,
// lets go when the view comes within reach, falls under gravity, kills the
// hero it lands on, crushes enemies and falls on through them, and stays
// where it lands until a revival hangs it up again. The level's blocks
// share a map from their bodies to themselves and a count of those that
// have not landed.
class DropBlock : public Press {
public:
    enum State { kFalling = 3, kLanded = 4, kHeld = 5 };

    DropBlock(File& file, const std::string& key);
    ~DropBlock() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "DropBlock";
    std::string GetClassName() const override { return kClassName; }
    void UpdateRestore(float t) override;
    void FinishRestore() override;

    // True lets the other body pass for this physics step.
    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);
    // Within reach of the view: the block may let go.
    bool isInCamera() const;

    // Every falling block of the level by its body. Keyed by the physics
    // part, so that any body met can be looked up; only looked up, never
    // walked, as is the handled set.
    static std::map<PhysicsObject*, DropBlock*> dboxes;
    // The blocks that have not landed, held or falling.
    static int active_c;

private:
    bool Saved() const;
    // The end of the fall: on ground, a landed block or the hero.
    void Land();
    void SetFlag(uint32_t bit, bool on);

    // The bodies already dealt with, by serial: held from then on.
    std::set<uint64_t> handled;
    float trigger = 1.0f;
    float reveal = 1.0f;
    float lift = 0.0f;
    Vector2 restore;
};
