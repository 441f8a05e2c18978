#pragma once

#include <random>
#include <string>
#include <vector>

#include "game/EntryFunctions.h"
#include "app/log/Globals.h"
#include "game/MainLoop.h"
#include "bosses/Boss.h"
#include "hero/Hero.h"
#include "platform/TouchScript.h"
#include "support/StartupFixture.h"
#include "world/Camera.h"
#include "world/Game.h"

// A boss arena entered as the program's --level enters it, played inside
// this process frame by frame as the program's shell plays it: the touches
// of a frame first (window pixels of the 1280 x 720 window), then the
// game's update and drawing at 1/60 s.
class ArenaRoute : public StartupTest {
protected:
    // The random choices start as in a fresh program.
    void Enter(const std::string& level)
    {
        SeedRandom(std::mt19937::default_seed);
        SetStartLevel(level);
    }

    void TearDown() override
    {
        StartupTest::TearDown();
        SetStartLevel("");
    }

    // The shell's frame: the touches kept from the frame before, the
    // script's touches of this frame, then the step.
    void Play(const TouchScript& script)
    {
        StartTouches();
        for (const TouchScript::Event& event : script.EventsAt(frame))
            Deliver(event);
        Frame();
    }

    // As the shell does: a release in a frame that had a press waits, with
    // every touch after it, for the next frame; the shell follows one touch
    // at a time, so a release ends its claim and the moves and releases
    // after it, until the next press, are not passed on; a cancel is passed
    // on at once and drops what waits.
    void Deliver(const TouchScript::Event& event)
    {
        const float point[2] = {event.x, event.y};
        if (event.kind == TouchScript::Kind::Cancelled) {
            mMultiTouchCancel(point, 1);
            claimed = false;
            held.clear();
            return;
        }
        if (!held.empty() || (event.kind == TouchScript::Kind::Ended && pressed)) {
            held.push_back(event);
            return;
        }
        switch (event.kind) {
        case TouchScript::Kind::Began:
            pressed = true;
            claimed = true;
            mMultiTouchBeg(point, 1);
            break;
        case TouchScript::Kind::Moved:
            if (claimed)
                mMultiTouchMov(point, 1);
            break;
        case TouchScript::Kind::Ended:
            if (claimed)
                mMultiTouchEnd(point, 1);
            claimed = false;
            break;
        default: break;
        }
    }

    void StartTouches()
    {
        pressed = false;
        std::vector<TouchScript::Event> kept;
        kept.swap(held);
        for (const TouchScript::Event& event : kept)
            Deliver(event);
    }

    // The boss of the running level, or null.
    static Boss* RunningBoss()
    {
        Game* game = Game::Instance();
        if (!game)
            return nullptr;
        for (GameObject* object : game->GetAllObjects())
            if (Boss* boss = dynamic_cast<Boss*>(object))
                return boss;
        return nullptr;
    }

    // The hero's body inside the camera's view, when both exist.
    static bool HeroInView()
    {
        const Hero* hero = Hero::Instance();
        const Camera* camera = Camera::Instance();
        if (!hero || !camera || !Game::Instance())
            return true;
        const Box2 body = hero->GetAABB();
        const Box2 view = camera->GetBox();
        return body.min.x >= view.min.x && body.max.x <= view.max.x && body.min.y >= view.min.y &&
               body.max.y <= view.max.y;
    }

private:
    std::vector<TouchScript::Event> held;
    bool pressed = false;
    bool claimed = false;
};
