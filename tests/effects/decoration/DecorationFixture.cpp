/*
 * Prepares the two worlds the decoration tests run in and turns level records into open files.
 * DecorationTest works in a temporary asset folder, DecorationWorld on the sample pack with a live
 * Game. In both, OpenRecord encodes a one-object level, opens it and reads past the header and
 * key, so a class constructor can go on from there.
 */
#include "DecorationFixture.h"

#include <fstream>

#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsSystem.h"
#include "platform/AssetManager.h"
#include "support/GLContext.h"
#include "support/AssetFolderTest.h"
#include "support/TgaPicture.h"
#include "world/Camera.h"

namespace {

// Box2 takes the maximum corner first.
const Box2 kLevel(Vector2(8000.0f, 2000.0f), Vector2(0.0f, 0.0f));

}  // namespace

void DecorationTest::SetUp()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    AssetFolderTest::SetUp();
    WriteRegistry("");
}

void DecorationTest::TearDown()
{
    // Textures made from this test's pictures are dropped before the base takes its folder down.
    SimpleSpriteManager::Instance()->Clear();
    AssetFolderTest::TearDown();
}

void DecorationTest::AddPicture(const std::string& name, int width, int height, unsigned char fill)
{
    // The fill goes into alpha too, so the default 0x7f gives a half-transparent grey.
    AddAsset(name, TgaPicture(width, height, {fill, fill, fill, fill}));
}

void DecorationTest::WriteRegistry(const std::string& objects)
{
    AddAsset("orrin_objects.xml", "<?xml version=\"1.0\"?>\n<Objects>\n" + objects + "</Objects>\n");
}

void DecorationTest::WriteLevel(const std::string& name, const LevelWriter& writer)
{
    AddAsset(name, writer.Encode());
}

File& DecorationTest::OpenRecord(const LevelWriter::Object& object)
{
    LevelWriter writer(Box2(Vector2(10000, 2000), Vector2(0, 0)));
    writer.Add(object);
    WriteLevel("record.bin", writer);
    // This replaces the File of an earlier call, so a reference returned before is dead from here
    // on.
    record = std::make_unique<File>();
    record->Open("record.bin");
    LevelFile::ReadHeader(*record, "record.bin");
    LevelFile::ReadKey(*record);
    return *record;
}

LevelWriter::Object Placed(const std::string& key, std::vector<Vector2> points, int z)
{
    return LevelWriter::Placed(key, key, std::move(points), z);
}

void DecorationWorld::SetUp()
{
    GLContext::WithRenderer();
    previous_root = AssetManager::GetRoot();
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    // The index may still list the files of the previous root, so it is forgotten before the lists
    // below are loaded, and again in TearDown once the root is put back.
    ForgetAssetIndex();
    AnimatedSprite::LoadAniList();
    Sprite::LoadTgiFils();
    SeedRandom(11);
    GameEngine::SetDeltaTime(kStep);
    game = std::make_unique<Game>();
    game->managers.addManager(new Camera(kLevel));
    game->managers.addManager(new PhysicsSystem(kLevel));
    game->managers.addManager(new ParticleManager());
    auto* colliders = new ColliderSystem();
    colliders->ListenToLevelLoaded(game->level_loaded);
    game->managers.addManager(colliders);
}

void DecorationWorld::TearDown()
{
    // The objects go while the game and its managers still exist.
    objects.clear();
    game.reset();
    AnimatedSprite::ClearAniList();
    SimpleSpriteManager::Instance()->Clear();
    AssetManager::SetRoot(previous_root);
    ForgetAssetIndex();
}

File& DecorationWorld::OpenRecord(const LevelWriter::Object& object)
{
    LevelWriter writer(kLevel);
    writer.Add(object);
    const std::vector<unsigned char> bytes = writer.Encode();
    // The counter gives each record its own name, record0.bin, then record1.bin, so a later record
    // does not overwrite an earlier one.
    const std::string path = records / ("record" + std::to_string(record_count++) + ".bin");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before Open reads them.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    record = std::make_unique<File>();
    record->Open(path);
    LevelFile::ReadHeader(*record, path);
    LevelFile::ReadKey(*record);
    return *record;
}
