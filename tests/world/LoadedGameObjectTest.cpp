/*
 * Checks how an object is built from one record of a level file: corrections to its fields, flags
 * set by tags or by the key, and the geometry of quads and splines. The tests encode a level of
 * one object, store it as an asset, reopen it, read past the header and the key, and let the
 * LoadedGameObject constructor take the record from there. The renderer and two pictures are set
 * up beforehand, since building an object loads its picture.
 */
#include "world/LoadedGameObject.h"

#include <gtest/gtest.h>

#include "app/files/File.h"
#include "graphics/SimpleSpriteManager.h"
#include "support/GLContext.h"
#include "support/AssetFolderTest.h"
#include "support/TgaPicture.h"
#include "tools/LevelWriter.h"
#include "world/Camera.h"
#include "world/LevelFile.h"

namespace {

// The few record fields these tests set; the rest stays zero.
struct RecordFields {
    std::string picture = "rock.tga";
    float scale = 1.0f;
    int blend = 0;
    int kind = 0;
    float alpha = 1.0f;
    std::vector<Vector2> points = {Vector2(0, 0)};
    std::string tag;
};

// A level of one object of the key with these fields.
std::vector<unsigned char> OneRecordLevel(const RecordFields& fields, const std::string& key)
{
    LevelWriter::Object object = LevelWriter::Placed(key, fields.picture, fields.points);
    object.record.colour[3] = fields.alpha;
    object.record.scale = fields.scale;
    object.record.blend = fields.blend;
    object.record.kind = fields.kind;
    object.record.tag = fields.tag;
    LevelWriter writer(Box2(Vector2(1000, 1000), Vector2(0, 0)));
    writer.Add(object);
    return writer.Encode();
}

class LoadedGameObjectTest : public AssetFolderTest {
protected:
    LoadedGameObjectTest() : camera(Box2(Vector2(10000, 10000), Vector2(-10000, -10000))) {}

    void SetUp() override
    {
        // Pictures load through the renderer and its texture registry.
        GLContext::WithRenderer();
        AssetFolderTest::SetUp();
        for (const char* name : {"rock.tga", "ground.tga"})
            AddAsset(name, TgaPicture(64, 32));
    }

    void TearDown() override
    {
        // Drops the sprites of this test before the asset folder behind them is torn down.
        SimpleSpriteManager::Instance()->Clear();
        AssetFolderTest::TearDown();
    }

    // The file positioned at the record of a level of one object.
    void OpenRecord(File& file, const RecordFields& fields, const std::string& key)
    {
        AddAsset("record.bin", OneRecordLevel(fields, key));
        file.Open("record.bin");
        // The header and then the key must be consumed in this order. The constructor gets the key
        // as an argument and expects the stream to stand right behind it.
        LevelFile::ReadHeader(file, "record.bin");
        LevelFile::ReadKey(file);
    }

    // The key may differ from the picture, so a rule tied to a key such as Ray1.tga can be tested
    // with rock.tga as the image. The file closes on return, while the object lives on.
    std::unique_ptr<LoadedGameObject> Load(const RecordFields& fields, const std::string& key = "rock.tga")
    {
        File file;
        OpenRecord(file, fields, key);
        return std::make_unique<LoadedGameObject>(file, key, true);
    }

    Camera camera;
};

TEST_F(LoadedGameObjectTest, RecordRulesAdjustWhatTheFileSays)
{
    RecordFields blend5;
    // Blend 5 ends as 0 and forces full alpha, discarding the 0.2.
    blend5.blend = 5;
    blend5.alpha = 0.2f;
    auto a = Load(blend5);
    EXPECT_EQ(a->blend, 0);
    EXPECT_EQ(a->colour[3], 1.0f);

    RecordFields ray;
    // With the Ray1.tga key, blend 4 ends as 1 in the object and its sprite alike, and alpha falls
    // from 1.0 to 0.3.
    ray.blend = 4;
    auto b = Load(ray, "Ray1.tga");
    EXPECT_EQ(b->blend, 1);
    EXPECT_EQ(b->sprite.blend, 1u);
    EXPECT_FLOAT_EQ(b->colour[3], 0.3f);

    RecordFields tiny;
    // A zero scale is raised to 0.0001, so it can't collapse the object to nothing.
    tiny.scale = 0.0f;
    auto c = Load(tiny);
    EXPECT_FLOAT_EQ(c->scale, 0.0001f);
    EXPECT_EQ(c->sprite.name, "rock.tga.hblur");

    RecordFields single;
    // Kind 2 with just the one default point falls back to 0, the plain quad.
    single.kind = 2;
    auto d = Load(single);
    EXPECT_EQ(d->kind, 0);

    auto e = Load(RecordFields(), "opora.tgi");
    EXPECT_FALSE(e->alive);
}

TEST_F(LoadedGameObjectTest, TagsSetTheirFlags)
{
    RecordFields fields;
    fields.tag = "[Inv][Down][RX]";
    auto o = Load(fields);
    EXPECT_FALSE(o->visible);
    EXPECT_TRUE(o->pinned_down);
    EXPECT_TRUE(o->repeat_x);
    EXPECT_FALSE(o->repeat_y);
    EXPECT_FALSE(o->no_stencil);
    // No tag is given here: the key alone turns on both repeats and sets the first colour
    // component to 0.7.
    auto blocks = Load(RecordFields(), "hell2_block_all_128.tga");
    EXPECT_TRUE(blocks->repeat_x && blocks->repeat_y);
    EXPECT_FLOAT_EQ(blocks->colour[0], 0.7f);
}

TEST_F(LoadedGameObjectTest, AGroundSplineFollowsTheSmoothedCurve)
{
    RecordFields fields;
    fields.kind = 1;
    fields.points = {Vector2(0, 0), Vector2(100, 100), Vector2(200, 0)};
    File file;
    OpenRecord(file, fields, "ground.tga");
    LoadedGameObject o(file, "ground.tga", true);
    // The builder's edge is handed to the colliders and emptied; rebuild it.
    o.top_edge.clear();
    o.BuildSpline(false);
    const std::vector<Vector2> start(o.top_edge.begin(), o.top_edge.begin() + 5);
    // The peak at height 100 is rounded off to 66, which fits cubic B-spline weights: (0 + 4 * 100
    // + 0) / 6 = 66.7, cut to a whole number. Points lie 25 apart in x, so 200 / 25 + 1 = 9 of
    // them.
    EXPECT_EQ(start, (std::vector<Vector2>{{0, 0}, {25, 24}, {50, 45}, {75, 60}, {100, 66}}));
    EXPECT_EQ(o.top_edge.back(), Vector2(200, 0));
    EXPECT_EQ(o.top_edge.size(), 9u);
    EXPECT_FALSE(o.triangles.empty());
    EXPECT_TRUE(o.repeat_x && o.repeat_y);
}

TEST_F(LoadedGameObjectTest, APlainQuadIsTwoTrianglesInTheBatches)
{
    auto o = Load(RecordFields());
    EXPECT_EQ(o->kind, 0);
    EXPECT_TRUE(o->triangles.empty());
    // Two triangles have 6 corners: 6 * 3 coordinates make 18 and 6 * 2 texture coordinates make
    // 12.
    EXPECT_EQ(o->spline_xyz.size(), 18u);
    EXPECT_EQ(o->spline_uv.size(), 12u);
    EXPECT_EQ(o->GetCameraBox().min, o->draw_box.min);
}

TEST_F(LoadedGameObjectTest, ARoundedCornerTurnsTheQuadIntoASpline)
{
    RecordFields fields;
    fields.tag = "[SUL]";
    auto o = Load(fields);
    EXPECT_EQ(o->kind, 1);
    // Five triangles of 9 floats fit an outline of seven points, a quad with one corner replaced
    // by four (7 - 2 = 5).
    EXPECT_EQ(o->spline_xyz.size(), 5u * 9u);
}

}  // namespace
