#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "audio/SoundEffect.h"
#include "physics/PhysicsCircleObject.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;

// A heavy boulder, its own circle body, that rolls under gravity: it
// crushes the enemies it rolls into, smashes breakable boxes, hurts the
// hero when it drops on him, shakes the camera with a boom and a ring of
// dust when it lands, and takes the camera along for a few seconds when a
// level trigger asks. Held still until it has been on screen.
class BigKamen : public LoadedGameObject, public PhysicsCircleObject {
public:
    BigKamen(File& file, const std::string& key, const TiXmlElement* entry);
    // Ends a camera follow it started: a trigger may delete it mid-follow.
    ~BigKamen() override;

    void Update() override;
    void Draw() override;
    void RemCam() override { roll.Stop(); }
    void UpdatePaused() override { roll.Stop(); }
    Box2 GetCameraBox() const override { return GetAABB(); }
    void FinishRestore() override;
    static constexpr const char* kClassName = "BigKamen";
    std::string GetClassName() const override { return kClassName; }

    bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);
    // A level trigger starts (every frame it holds the boulder) or ends the
    // camera's follow of the boulder.
    void EnableCamera(bool on);

    bool IsFollowed() const { return follow; }
    bool IsRolling() const { return rolling; }
    float GetFollowTime() const { return follow_time; }
    float GetGroundTimer() const { return ground_timer; }
    const SoundEffect& GetRollSound() const { return roll; }

protected:
    // The class-wide stamps of one boulder class: game time of the last
    // landing boom and of the last rolling dust; never at first.
    struct Stamps {
        float boom;
        float dust;
    };

    bool HasName(const char* part) const { return tag.find(part) != std::string::npos; }
    // The landing boom, the rolling dust and the ground contact; false when
    // the contact is not the boulder's to keep (a breakable box).
    bool CommonContact(PhysicsObject* other, const Vector2& point, Stamps& stamps);
    void LandingBoom(PhysicsObject* other, const Vector2& point, Stamps& stamps);
    void RollingDust(PhysicsObject* other, const Vector2& point, Stamps& stamps);
    // The crush combo runs out at the given rate.
    void UpdateCombo(float rate);
    // The ground contact runs out; the rolling sound plays while the
    // boulder rolls on the ground, its pitch following the speed if asked.
    void UpdateRollSound(bool pitched);
    void HoldUntilSeen();
    // Follows the camera while asked; false when no follow runs.
    bool UpdateFollow();
    void EndFollow();
    void PlaceOnBody();

    DelegateProvider delegate_provider;
    bool follow = false;
    bool rolling = false;
    float roll_dir = 0.0f;
    float follow_time = 1.0f;
    float ground_timer = 0.0f;
    SoundEffect roll{"Roll"};
    // -1 idle; 3 after a crush, running down to the combo's end.
    float combo_timer = -1.0f;
    float release_timer = 1.0f;
    Vector2 start;

private:
    static Stamps stamps;
};
