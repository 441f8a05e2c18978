/*
 * Prepares a folder of linked sample assets for each test and writes the test's own registry and
 * levels into it. Set-up links the pack before the animations load and the registry is written;
 * tear-down drops animations and textures before the folder's own clean-up.
 */
#include "support/LevelFolderTest.h"

#include <vector>

#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "support/GLContext.h"

void LevelFolderTest::SetUp()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    AssetFolderTest::SetUp();
    LinkSamplePack();
    AnimatedSprite::LoadAniList();
    WriteRegistry("");
}

void LevelFolderTest::TearDown()
{
    // The animations' frames point at textures about to go.
    AnimatedSprite::ClearAniList();
    SimpleSpriteManager::Instance()->Clear();
    AssetFolderTest::TearDown();
}

void LevelFolderTest::WriteRegistry(const std::string& objects)
{
    AddAsset("orrin_objects.xml", "<?xml version=\"1.0\"?>\n<Objects>\n" + objects + "</Objects>\n");
}

void LevelFolderTest::WriteLevel(const std::string& name, const LevelWriter& writer)
{
    AddAsset(name, writer.Encode());
}

LevelWriter LevelFolderTest::Decorations(int count)
{
    // The level is 100000 units wide, so decorations up to index 1000, at x = 100000, lie within
    // it.
    LevelWriter writer(Box2(Vector2(100000, 2000), Vector2(0, 0)));
    for (int i = 0; i < count; ++i)
        writer.Add(Decoration(Vector2(100.0f * static_cast<float>(i), 100.0f)));
    return writer;
}

LevelWriter::Object LevelFolderTest::Decoration(const Vector2& at, int z)
{
    LevelWriter::Object o;
    o.key = "tree.tga";
    o.record.picture = "tree.tga";
    o.record.points = {at};
    o.record.z_level = z;
    return o;
}
