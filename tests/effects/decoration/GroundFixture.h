#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/files/File.h"
#include "graphics/DXRenderSystem.h"
#include "physics/PhysicsCircleObject.h"
#include "support/AssetFolderTest.h"
#include "tools/LevelWriter.h"
#include "world/Game.h"
#include "world/GameObject.h"

// A renderer that keeps the quads drawn through the sprite calls instead of
// drawing them.
class QuadRecorder : public DXRenderSystem {
public:
    struct Quad {
        Vector2 corner[4];
        float colour[4];
    };

    using DXRenderSystem::DrawQuad;
    void DrawQuad(float x1, float y1, float, float, float x2, float y2, float, float, float x3, float y3, float,
                  float, float x4, float y4, float, float, float r, float g, float b, float a) override;
    void DrawQuad(const Vector2* points, const Vector2*) override;
    void DrawQuadAdv(float x1, float y1, float, float, float r1, float g1, float b1, float a1, float x2, float y2,
                     float, float, float, float, float, float, float x3, float y3, float, float, float, float,
                     float, float, float x4, float y4, float, float, float, float, float, float) override;

    std::vector<Quad> quads;
    // Those with a colour per corner; the colour kept is the first corner's.
    std::vector<Quad> coloured;
};

// Puts a recorder in the game system's place for its lifetime.
class RecordedDraws {
public:
    RecordedDraws();
    ~RecordedDraws();
    RecordedDraws(const RecordedDraws&) = delete;
    RecordedDraws& operator=(const RecordedDraws&) = delete;

    QuadRecorder recorder;

private:
    DXRenderSystem* saved;
};

// A temporary asset folder with the pictures of the ground classes, a
// current GL context for them, and ways to build objects from records:
// one record read straight from a file, or whole levels through the world.
class GroundFixture : public AssetFolderTest {
protected:
    struct PictureSize {
        const char* name;
        int width;
        int height;
    };
    static const std::vector<PictureSize>& Pictures();
    static PictureSize SizeOf(const std::string& name);

    void SetUp() override;
    void TearDown() override;

    // A record of the key's picture.
    static LevelWriter::Object Object(const std::string& key, std::vector<Vector2> points, int z = 0);
    // Positions the file at the record of the object, as the world does.
    void OpenRecord(const LevelWriter::Object& object);
    // Registry "Object" elements, written as they stand inside "Objects".
    void WriteRegistry(const std::string& objects);
    // The object the factory of the current world builds for the class from
    // the object's record.
    std::unique_ptr<GameObject> Build(const std::string& className, const LevelWriter::Object& object,
                                      const TiXmlElement* settings = nullptr);

    File file;
};

// A moving circle whose camera box is its own box.
class Ball : public PhysicsCircleObject {
public:
    using PhysicsCircleObject::PhysicsCircleObject;
    Box2 GetCameraBox() const override { return GetAABB(); }
};

// A world without a level file and the managers the ground classes use,
// made in the order a level load makes them, so that the level-loaded
// handlers run in the same order.
class GroundManagers {
public:
    GroundManagers();
    ~GroundManagers();
    GroundManagers(const GroundManagers&) = delete;
    GroundManagers& operator=(const GroundManagers&) = delete;

    // What a level load does once all objects exist.
    void RaiseLoaded();

    std::unique_ptr<Game> game;
    std::unique_ptr<class Camera> camera;
    std::unique_ptr<class PhysicsSystem> physics;
    std::unique_ptr<class ColliderSystem> colliders;
    std::unique_ptr<class GrassManager> grass;
};
