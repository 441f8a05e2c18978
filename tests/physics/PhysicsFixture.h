#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsBathyscapheObject.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsFragObject.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsSystem.h"
#include "support/TempDir.h"
#include "world/Game.h"
#include "world/PortalManager.h"

// The owners of the abstract shapes answer their camera box; here it is the
// bounding box, as for the other shapes.
template <class Shape>
class Owned : public Shape {
public:
    using Shape::Shape;
    Box2 GetCameraBox() const override { return this->GetAABB(); }
};

// Hears every event of the objects it listens to, in order, and answers the
// vetoes as told.
struct Listener {
    struct Heard {
        std::string event;
        PhysicsObject* self;
        PhysicsObject* other;
    };

    void Listen(PhysicsObject& o)
    {
        o.vetoEvent.Add(delegates.NewDelegate(this, &Listener::OnVeto));
        o.contactVetoEvent.Add(delegates.NewDelegate(this, &Listener::OnContactVeto));
        o.collisionEvent.Add(delegates.NewDelegate(this, &Listener::OnCollision));
        o.collisionExtEvent.Add(delegates.NewDelegate(this, &Listener::OnCollisionExt));
        o.hideEvent.Add(delegates.NewDelegate(this, &Listener::OnHide));
    }
    void ListenCollision(PhysicsObject& o)
    {
        o.collisionEvent.Add(delegates.NewDelegate(this, &Listener::OnCollision));
    }

    bool OnVeto(PhysicsObject* other, const Vector2&)
    {
        heard.push_back({"veto", nullptr, other});
        return vetoAnswer;
    }
    bool OnContactVeto(PhysicsObject* other, PhysicsObject* self, const dContact&)
    {
        heard.push_back({"contactVeto", self, other});
        return contactVetoAnswer;
    }
    void OnCollision(PhysicsObject* other, const Vector2&) { heard.push_back({"collision", nullptr, other}); }
    void OnCollisionExt(PhysicsObject* other, PhysicsObject* self, const Vector2&)
    {
        heard.push_back({"collisionExt", self, other});
    }
    void OnHide(bool hidden) { hides.push_back(hidden); }

    int Count(const std::string& event) const
    {
        int n = 0;
        for (const Heard& h : heard)
            n += h.event == event;
        return n;
    }

    bool vetoAnswer = false;
    bool contactVetoAnswer = false;
    std::vector<Heard> heard;
    std::vector<bool> hides;
    DelegateProvider delegates;
};

using Ball = Owned<PhysicsCircleObject>;
using HeroBody = Owned<PhysicsHeroObject>;
using EnemyBody = Owned<PhysicsFragObject>;
using Bathyscaphe = Owned<PhysicsBathyscapheObject>;

// A level as the world builds it: the game world and, in the world's order,
// the physics system over (0, 0)-(2000, 1000), the collision lines and the
// rooms, registered with the world's manager registry. Frames last 1/60 s
// and every test starts with no carried remainder.
// Records which of a body's side events were raised, in order.
struct SideRecorder {
    std::vector<std::string> heard;
    void Up(PhysicsObject*, const Vector2&) { heard.push_back("up"); }
    void Down(PhysicsObject*, const Vector2&) { heard.push_back("down"); }
    void Left(PhysicsObject*, const Vector2&) { heard.push_back("left"); }
    void Right(PhysicsObject*, const Vector2&) { heard.push_back("right"); }

    template <typename Body>
    void Listen(Body& body)
    {
        body.upEvent.Add(delegates.NewDelegate(this, &SideRecorder::Up));
        body.downEvent.Add(delegates.NewDelegate(this, &SideRecorder::Down));
        body.leftEvent.Add(delegates.NewDelegate(this, &SideRecorder::Left));
        body.rightEvent.Add(delegates.NewDelegate(this, &SideRecorder::Right));
    }

    DelegateProvider delegates;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture()
    {
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        PhysicsSystem::stepRemainder = 0.0f;
        game = std::make_unique<Game>();
        physics = new PhysicsSystem(Box2(Vector2(2000, 1000), Vector2(0, 0)));
        colliders = new ColliderSystem();
        colliders->ListenToLevelLoaded(game->level_loaded);
        portals = new PortalManager();
        game->managers.addManager(physics);
        game->managers.addManager(colliders);
        game->managers.addManager(portals);
    }

    ~PhysicsFixture() override
    {
        // Level objects go before the level's managers.
        objects.clear();
        colliders->Clear();
        game.reset();
        SetLogFile(nullptr);
    }

    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        objects.push_back(std::move(object));
        return raw;
    }

    // Deletes an object made by Make.
    void Destroy(PhysicsObject* object)
    {
        for (auto& kept : objects) {
            if (kept.get() == object)
                kept.reset();
        }
    }

    // One frame of the running world: physics, then the line records.
    void Frame()
    {
        physics->Update();
        colliders->Update();
    }

    // Sends the log to a file in a temporary folder; Log() reads it back.
    void CaptureLog()
    {
        logPath = logDir / "log.txt";
        SetLogFile(logPath.c_str());
    }
    std::string Log() const
    {
        std::ifstream in(logPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<Game> game;
    PhysicsSystem* physics = nullptr;
    ColliderSystem* colliders = nullptr;
    PortalManager* portals = nullptr;
    std::vector<std::unique_ptr<PhysicsObject>> objects;
    TempDir logDir;
    std::string logPath;
};
