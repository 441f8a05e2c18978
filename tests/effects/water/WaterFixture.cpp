#include "WaterFixture.h"

#include <cstring>
#include <fstream>
#include <mutex>

#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleManager.h"
#include "effects/water/SplineWater.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/LevelFile.h"

namespace {

const Box2 kLevel(Vector2(8000.0f, 2000.0f), Vector2(-2000.0f, -2000.0f));

}  // namespace

void WaterTest::SetUp()
{
    pack.Enter();
    SeedRandom(7);
    GameEngine::SetDeltaTime(kStep);
    PhysicsSystem::stepRemainder = 0.0f;
    game = std::make_unique<Game>();
    camera = new Camera(kLevel);
    physics = new PhysicsSystem(kLevel);
    particles = new ParticleManager();
    game->managers.addManager(camera);
    game->managers.addManager(physics);
    game->managers.addManager(particles);
}

void WaterTest::TearDown()
{
    DestroyObjects();
    game.reset();
    pack.Leave();
}

void WaterTest::DestroyObjects()
{
    while (!objects.empty())
        objects.pop_back();
}

void WaterTest::Tick()
{
    GameEngine::SetDeltaTime(kStep);
}

LevelWriter::Object WaterTest::Record(const std::string& picture, std::vector<Vector2> points, float depth,
                                      float current, const std::string& tag)
{
    LevelWriter::Object o;
    o.key = picture;
    o.plain_decoration = false;
    o.record.picture = picture;
    o.record.points = std::move(points);
    o.record.z_level = 2;
    o.record.tag = tag;
    std::memcpy(o.record.param2, &depth, 4);
    std::memcpy(o.record.param2 + 4, &current, 4);
    return o;
}

SplineWater* WaterTest::MakeWater(std::vector<Vector2> points, float depth, float current, const std::string& tag)
{
    return Make<SplineWater>(Record("water0_128.tga", std::move(points), depth, current, tag));
}

File& WaterTest::OpenRecord(const LevelWriter::Object& object)
{
    LevelWriter writer(kLevel);
    writer.Add(object);
    const std::vector<unsigned char> bytes = writer.Encode();
    const std::string path = records / ("record" + std::to_string(record_count++) + ".bin");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    record = std::make_unique<File>();
    record->Open(path);
    LevelFile::ReadHeader(*record, path);
    LevelFile::ReadKey(*record);
    return *record;
}
