#pragma once

#include <gtest/gtest.h>
#include <ode/ode.h>

#include <memory>
#include <vector>

#include "physics/flatland/Dynamic.h"
#include "physics/flatland/Static.h"
#include "physics/flatland/World.h"

// A collision world over the level box (0, 0)-(1000, 500) and the objects
// made in it, destroyed before the world.
class WorldFixture : public ::testing::Test {
protected:
    using vec2 = Flatland::vec2;

    WorldFixture() { world->initWorld({0, 0, 1000, 500}); }

    // A body placed at the centre, unturned, with the default mass.
    template <class G>
    Flatland::Dynamic<G>* MakeDynamic(G* geometry)
    {
        dBodyID body = world->BodyCreate();
        auto object = std::make_unique<Flatland::Dynamic<G>>(geometry, body);
        dMatrix3 R;
        dRSetIdentity(R);
        dBodyInit(body, R, geometry->center.x, geometry->center.y);
        object->SetMass(object->properties.mass);
        return Keep(std::move(object));
    }
    Flatland::Dynamic<Flatland::Block>* MakeBox(vec2 centre, float width, float height)
    {
        return MakeDynamic(new Flatland::Block(centre, width, height));
    }
    template <class G>
    Flatland::Static<G>* MakeStatic(G* geometry)
    {
        return Keep(std::make_unique<Flatland::Static<G>>(geometry));
    }
    Flatland::Static<Flatland::Block>* MakeStaticBox(vec2 centre, float width, float height)
    {
        return MakeStatic(new Flatland::Block(centre, width, height));
    }

    // Removes the object from the world and deletes it.
    void Destroy(Flatland::Object* object)
    {
        world->Del(object);
        for (auto& kept : objects) {
            if (kept.get() == object)
                kept.reset();
        }
    }

    std::unique_ptr<Flatland::World> world = std::make_unique<Flatland::World>();
    std::vector<std::unique_ptr<Flatland::Object>> objects;

private:
    template <class T>
    T* Keep(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        objects.push_back(std::move(object));
        return raw;
    }
};
