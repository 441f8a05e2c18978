#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/core/Box2.h"

// Root of everything that lives in a level. The world keeps, activates,
// culls, updates and draws objects through these operations alone.
// May only be constructed while a level's camera exists.
class GameObject {
public:
    GameObject();
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = default;
    GameObject& operator=(const GameObject&) = default;

    virtual bool isUpdateInPortalOnly() const { return false; }
    virtual void EnableStencil();
    virtual void Update() = 0;
    virtual void DrawShadow(int) {}
    virtual void Draw() {}
    // Called right after Draw() with the z-level being drawn.
    virtual void Draw(int) {}
    virtual void PostDraw() {}
    virtual void PostPostDraw() {}
    virtual void DrawShadow() {}
    // The object left the active set.
    virtual void RemCam() {}
    virtual void UpdatePaused() {}
    virtual bool IsNeedReloadLevel() const { return false; }
    // A kind identifier for contact handling; not the object number.
    virtual int GetObjId() const { return -1; }
    virtual int GetZLevel() const { return 0; }
    virtual bool CanDrawZLevel(int z) const { return z == GetZLevel(); }
    // 17 puts the object into the multi-level draw list.
    virtual int GetDrawZlevel() const { return 17; }
    virtual int GetUpdateLevel() const { return 1; }
    virtual Box2 GetCameraBox() const = 0;
    virtual void LoadState(FILE* file);
    virtual void SaveState(FILE* file);
    virtual void ReloadSprites() {}
    virtual void UpdateRestore(float) {}
    virtual void FinishRestore() {}
    virtual std::string GetClassName() const { return "GameObject"; }

    void UpdateCameraBoxC() { camera_box = GetCameraBox(); }
    void SetObjNum(int number) { obj_num = number; }

    // The copy of GetCameraBox() the world's activation and view tests read.
    Box2 camera_box;
    bool alive = true;
    int obj_num = -1;
    // Written by the world only.
    bool drawn = true;
    bool seen = false;
    bool in_view = false;
    // Activated when seen through a room portal.
    bool portal = false;
    // Order of creation, so that walks over sets of objects repeat from run
    // to run; a copy keeps its original's.
    uint64_t serial = 0;
};

// Orders objects by creation, not by address.
struct ByCreation {
    bool operator()(const GameObject* a, const GameObject* b) const
    {
        return a->serial != b->serial ? a->serial < b->serial : a < b;
    }
};
