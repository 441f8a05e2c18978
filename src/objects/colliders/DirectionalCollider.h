#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsBoxObjectStatic;
class PhysicsObject;

// An invisible one-way floor: bodies that come from above stand on it,
// bodies from below or from the side pass through it.
class DirectionalCollider : public LoadedGameObject {
public:
    // A body let through or held, for frames more frames, by its serial.
    struct PobjectData {
        uint64_t body;
        int frames;
    };

    DirectionalCollider(File& file, const std::string& key);
    ~DirectionalCollider() override;
    DirectionalCollider(const DirectionalCollider&) = delete;
    DirectionalCollider& operator=(const DirectionalCollider&) = delete;

    void Update() override;
    void Draw() override {}
    void SaveState(FILE*) override {}
    void LoadState(FILE*) override {}
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "DirectionalCollider";
    std::string GetClassName() const override { return kClassName; }
    // True lets the body pass this step.
    virtual bool OnCollisionAdv(PhysicsObject* other, const Vector2& point);

    const Box2& GetBox() const { return box; }

protected:
    // The variant's collision bits differ.
    DirectionalCollider(File& file, const std::string& key, uint32_t group, uint32_t frictionMask,
                        uint32_t exclusion);

    static bool HasBody(PhysicsObject* other);
    static PobjectData* Find(std::deque<PobjectData>& list, const PhysicsObject* body);

    std::deque<PobjectData> passing;
    std::deque<PobjectData> holding;
    // Bodies seen on or above the top face, by serial, with their frames left.
    std::map<uint64_t, int> above;

private:
    static void CountDown(std::deque<PobjectData>& list);
    Box2 PlacedBox() const;

    DelegateProvider delegate_provider;
    PhysicsBoxObjectStatic* body = nullptr;
    Box2 box;
    uint32_t query_mask;
};
