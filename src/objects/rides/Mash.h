#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <ode/common.h>
#include <ode/contact.h>

#include "app/core/Box2.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;
class PhysicsObject;
class PhysicsStripObject;

// A platform shaped by its outline, on a slider along its own up axis and
// without gravity: everything passes it from below, and it sinks up to 15
// units while the hero stands on it, carrying the hero with its motion.
class Mash : public LoadedGameObject {
public:
    // A body that came from below, by its serial, let through for frames
    // more frames.
    struct CDData {
        uint64_t body;
        int frames;
    };

    Mash(File& file, const std::string& key);
    ~Mash() override;
    Mash(const Mash&) = delete;
    Mash& operator=(const Mash&) = delete;

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Mash";
    std::string GetClassName() const override { return kClassName; }
    // True lets the other body pass this step.
    bool OnCollisionAdv(PhysicsObject* other, PhysicsObject* own, const dContact& contact);

    PhysicsStripObject* GetBody() const { return body; }
    float GetSinkFactor() const { return sink; }

private:
    CDData* Find(const PhysicsObject* other);

    PhysicsStripObject* body = nullptr;
    Vector2 rest_centre;
    Vector2 axis;
    float sink = 1.0f;
    int press = 0;
    DelegateProvider delegate_provider;
    dJointID slider = nullptr;
    std::vector<Vector2> outline;
    Box2 outline_box;
    std::deque<CDData> contacts;
};
