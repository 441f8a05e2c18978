#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/files/File.h"
#include "app/core/Vector2.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "tools/LevelWriter.h"
#include "world/Game.h"
#include "world/GameObject.h"

class Camera;
class ParticleManager;
class PhysicsSystem;
class SplineWater;

// A level's world as the water needs it: the sample pack as asset root, the
// renderer, a camera showing (0, 0)-(1066, 600), the physics and the
// particle manager. Records are written with the pack's level writer into a
// temporary folder and read back by the class constructors. Frames last
// 1/32 s and the random numbers are seeded.
class WaterTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 32.0f;

    void SetUp() override;
    void TearDown() override;

    // A record on z-level 2 with the depth and current of a surface.
    static LevelWriter::Object Record(const std::string& picture, std::vector<Vector2> points, float depth = 0.0f,
                                      float current = 0.0f, const std::string& tag = "");

    // The object built from the record, owned by the fixture.
    template <class T>
    T* Make(const LevelWriter::Object& object)
    {
        File& file = OpenRecord(object);
        T* made = new T(file, object.key);
        objects.emplace_back(made);
        return made;
    }
    SplineWater* MakeWater(std::vector<Vector2> points, float depth = 0.0f, float current = 0.0f,
                           const std::string& tag = "");
    // Deletes every object made so far, newest first.
    void DestroyObjects();

    // Moves the game time and the frame step on by one frame.
    static void Tick();

    std::unique_ptr<Game> game;
    Camera* camera = nullptr;
    PhysicsSystem* physics = nullptr;
    ParticleManager* particles = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;

private:
    File& OpenRecord(const LevelWriter::Object& object);

    TempDir records;
    std::unique_ptr<File> record;
    SamplePack pack;
    int record_count = 0;
};
