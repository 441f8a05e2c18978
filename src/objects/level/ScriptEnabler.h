#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <tinyxml.h>

#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "world/LoadedGameObject.h"

class File;

// The level designer's trigger: an invisible box with an action type from
// the registry. Most types act while the hero's body overlaps the box, a few
// on other objects in it, one shows and hides named decoration.
class ScriptEnabler : public LoadedGameObject {
public:
    // The action types. 3, 12, 18, 20 and any outside 0..26 do nothing; 15 and 16
    // start and end the camera's follow of the boulders and barrels in the box.
    enum Type {
        kZopaOn = 0, kZopaOff = 1, kGroundHeight = 2, kZoomIn = 4, kZoomOut = 5,
        kOffset120 = 6, kOffset180 = 7, kOffset220 = 8, kOffset80 = 9, kZopaLeft = 10, kZopaRight = 11,
        kRemoveTriggers = 13, kRemoveFlagged = 14, kFollowOn = 15, kFollowOff = 16, kSound = 17,
        kSoundVolume = 19, kKeywords = 21,
        kSecret = 22, kKill = 23, kShowHide = 24, kNoMove = 25, kNoJump = 26,
    };
    static constexpr int kNameSize = 64;
    // The physics flag of bodies that type 14 removes.
    static constexpr unsigned kRemovableFlag = 8;

    ScriptEnabler(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    int GetUpdateLevel() const override { return 2; }
    Box2 GetCameraBox() const override { return trigger_box; }
    static constexpr const char* kClassName = "ScriptEnabler";
    std::string GetClassName() const override { return kClassName; }

    // Once the level's objects exist: resolves the names of type 24.
    void OnLoadLevel();

    // Class parameter 1 as an int, class parameter 2 as a float.
    int32_t GetParam1() const;
    float GetParam2() const;

    int32_t type = 0;
    Box2 trigger_box;
    DelegateProvider delegates;
    // Hide 1, show 1 (tag text), hide 2, show 2 (second tag text).
    char names[4][kNameSize] = {};
    bool names1_present = false;
    bool names2_present = false;
    // Object numbers, in the order of names; the objects may be gone later.
    std::set<int> lists[4];

private:
    void ActOnHero();
    void Keywords();
    void RemoveTriggers();
    void RemoveFlagged();
    void Follow(bool on);
    void ShowHide();
    void ReadNames(const std::string& text, char* hide, char* show, bool& present);
    static bool Named(const LoadedGameObject& object, const char* name);
};
