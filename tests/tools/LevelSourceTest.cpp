/*
 * Checks how the text sources of levels become level files. Parse sends a text through
 * LevelSource::Read into a LevelWriter, writes the encoded bytes to the test's folder and reads
 * them back with LevelFile, so the tests judge what the game's reader gets. Fails keeps only the
 * error message of a source that must be refused. Pictures, tints and trims are compared with the
 * WorldScene of the level's name, so the name given to Parse matters. The last tests hold the
 * level table against the folder of sources.
 */
#include "tools/LevelSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/files/File.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"
#include "tools/LevelAssets.h"
#include "tools/Manifest.h"
#include "tools/WorldScenes.h"
#include "world/LevelFile.h"

namespace {

// A level file as read back. keys[i] and records[i] belong to the same object, as Parse adds them
// in pairs.
struct Read {
    LevelFile::Header header;
    std::vector<LevelFile::Key> keys;
    std::vector<LevelFile::Record> records;
};

class LevelSourceTest : public AssetFolderTest {
protected:
    // Reads the source as the named level and the file it gives back
    // through the game's level reader.
    Read Parse(const std::string& text, const std::string& level = "forest05.bin")
    {
        // The writer starts with an empty box; the bounds read back later come from the source's
        // own box line.
        LevelWriter writer(Box2{});
        std::string error;
        // An ASSERT cannot be used here, because it returns without a value and this method has to
        // return a Read.
        EXPECT_TRUE(LevelSource::Read(level, text, writer, error)) << error;
        const std::vector<unsigned char> bytes = writer.Encode();
        // Built from the range and not from a C string, so zero bytes in the file do not cut it
        // short.
        Write(level, std::string(bytes.begin(), bytes.end()));
        File file;
        file.Open(level);
        Read read;
        read.header = LevelFile::ReadHeader(file, level);
        // The order is that of the file: the header with the count first, then for each object its
        // key and straight after it its record. The file is read forwards, so swapping the two
        // calls would read each from the wrong place.
        for (int i = 0; i < read.header.object_count; ++i) {
            read.keys.push_back(LevelFile::ReadKey(file));
            read.records.push_back(LevelFile::ReadRecord(file));
        }
        return read;
    }

    // Returns the message for the caller to compare. The level is always "forest05.bin", which is
    // therefore how the expected messages begin.
    static std::string Fails(const std::string& text)
    {
        LevelWriter writer(Box2{});
        std::string error;
        EXPECT_FALSE(LevelSource::Read("forest05.bin", text, writer, error)) << text;
        return error;
    }
};

int32_t Int(const unsigned char* slot)
{
    // A slot is plain bytes with no promised alignment, so the value is copied out; reading it
    // through a cast pointer would be undefined behaviour.
    int32_t v;
    std::memcpy(&v, slot, sizeof v);
    return v;
}

// The counterpart of Int for slots that hold floats. The slot does not say which of the two it
// holds, so the test must know from the text it wrote.
float Float(const unsigned char* slot)
{
    float v;
    std::memcpy(&v, slot, sizeof v);
    return v;
}

const char* const kHead = "box 0,-256 3000,2000\n";

TEST_F(LevelSourceTest, TheBoxBecomesTheLevelsBounds)
{
    // Comments and blank lines may stand before the box, although any other line there is an
    // error.
    const Read read = Parse("# a comment line\n\n" + std::string(kHead));
    EXPECT_EQ(read.header.bounds.min, Vector2(0, -256));
    EXPECT_EQ(read.header.bounds.max, Vector2(3000, 2000));
    EXPECT_EQ(read.header.object_count, 0);
}

TEST_F(LevelSourceTest, ThePlacedObjectCarriesEveryFieldItNames)
{
    // The tag holds both a space and a "#", which only the quotes keep from ending the field or
    // starting a comment. The "# why" at the end stands outside quotes and must be dropped.
    const Read read = Parse(std::string(kHead) +
                            "place drop_block1.tga 10,20 74,20 picture=drop_block1_c.tga z=-3 kind=4 "
                            "tag=\"[Inv] #1\" tag2=SC param1=2,150 param2=-120.0,1.5 scale=2.5 rotation=-15 "
                            "blend=1 anchor=1 flip=xy colour=1,0.5,0.25,0.75 parallax=0.5,0.25 origin=700,300 "
                            "colliders=top,left,right grass=1 surface=3 no_shadow=1 shadow_distance=4 "
                            "shadow_value1=0.25 shadow_value2=7 shadow_angle=45 shadow_value3=2  # why\n");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.keys[0].key, "drop_block1.tga");
    EXPECT_FALSE(read.keys[0].plain_decoration);
    const LevelFile::Record& r = read.records[0];
    EXPECT_EQ(r.picture, "drop_block1_c.tga");
    ASSERT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.points[1], Vector2(74, 20));
    EXPECT_EQ(r.z_level, -3);
    EXPECT_EQ(r.kind, 4);
    EXPECT_EQ(r.tag, "[Inv] #1");
    EXPECT_EQ(r.tag2, "SC");
    // Whole numbers are stored as integers, two to a slot, with the second four bytes on. param2,
    // written with decimal points, is stored as floats instead.
    EXPECT_EQ(Int(r.param1), 2);
    EXPECT_EQ(Int(r.param1 + 4), 150);
    EXPECT_EQ(Float(r.param2), -120.0f);
    EXPECT_EQ(Float(r.param2 + 4), 1.5f);
    EXPECT_EQ(r.scale, 2.5f);
    EXPECT_EQ(r.rotation, -15.0f);
    EXPECT_EQ(r.blend, 1);
    EXPECT_EQ(r.anchor, 1);
    EXPECT_TRUE(r.flip_x && r.flip_y);
    EXPECT_EQ(r.colour[2], 0.25f);
    EXPECT_EQ(r.colour[3], 0.75f);
    EXPECT_EQ(r.parallax_factor, Vector2(0.5f, 0.25f));
    EXPECT_EQ(r.parallax_origin, Vector2(700, 300));
    // The bottom was not in the list, so its flag must stay clear; this shows that naming some
    // sides does not set them all.
    EXPECT_TRUE(r.collider_top && r.collider_left && r.collider_right && !r.collider_bottom);
    EXPECT_TRUE(r.grass);
    EXPECT_EQ(r.surface, 3);
    EXPECT_TRUE(r.no_shadow);
    EXPECT_EQ(r.shadow_distance, 4.0f);
    EXPECT_EQ(r.shadow_value1, 0.25f);
    EXPECT_EQ(r.shadow_value2, 7);
    EXPECT_EQ(r.shadow_angle, 45.0f);
    EXPECT_EQ(r.shadow_value3, 2.0f);
}

TEST_F(LevelSourceTest, FieldsLeftOutKeepTheirDefaults)
{
    const Read read = Parse(std::string(kHead) + "deco tree.tga 900,180\nplace monetka2.tga 600,166\n");
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_TRUE(read.keys[0].plain_decoration);
    EXPECT_EQ(read.keys[0].key, "tree.tga");
    // With no picture field, the object's key serves as its picture too.
    EXPECT_EQ(read.records[1].picture, "monetka2.tga");
    // Scale and shadow distance are compared with a fresh Record, so the test follows a change of
    // those defaults. The other values are written out and pin theirs.
    const LevelFile::Record defaults;
    for (const LevelFile::Record& r : read.records) {
        EXPECT_EQ(r.z_level, 0);
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.scale, defaults.scale);
        EXPECT_EQ(r.shadow_distance, defaults.shadow_distance);
        EXPECT_EQ(r.colour[0], 1.0f);
        EXPECT_TRUE(r.tag.empty());
        EXPECT_FALSE(r.collider_top || r.grass);
    }
}

TEST_F(LevelSourceTest, SkyGroundAndFillComeFromTheLevelsWorld)
{
    // One world whose ground carries grass and one whose ground is bare, since the ground line
    // takes its grass and surface from the world.
    const struct {
        const char* level;
        bool grass;
    } cases[] = {{"pesch03.bin", true}, {"hell02.bin", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const WorldScene& scene = WorldScene::Of(c.level);
        const Read read = Parse(std::string(kHead) + "sky\nground 0,100 1500,180 3000,100\nfill 0,-400 3000,100\n"
                                                     "deco @tree 10,10\ndeco @band 0,260 600,300\n"
                                                     "deco @post 40,100 40,132\ndeco @block 0,0 0,0\n",
                                c.level);
        // The sky line alone makes three records: the sky, the far backdrop and the near one.
        // Ground and fill add one each and the four deco lines one each, 3 + 2 + 4 = 9. The
        // indices below rely on this order.
        ASSERT_EQ(read.records.size(), 9u);
        EXPECT_EQ(read.records[0].picture, scene.sky);
        // The lowest level that a z field accepts, as its range is -16 to 16.
        EXPECT_EQ(read.records[0].z_level, -16);
        EXPECT_EQ(read.records[1].picture, scene.far_back);
        EXPECT_EQ(read.records[2].picture, scene.near_back);
        // The backdrops reach past both ends of the level's width.
        EXPECT_GT(read.records[2].points[1].x, 3000.0f);
        const LevelFile::Record& ground = read.records[3];
        EXPECT_EQ(ground.picture, scene.spline);
        EXPECT_EQ(ground.kind, 1);
        EXPECT_EQ(ground.points.size(), 3u);
        EXPECT_TRUE(ground.collider_top);
        EXPECT_EQ(ground.grass, c.grass);
        // The world's surface goes with the grass; bare ground gets 0 whatever the scene holds.
        EXPECT_EQ(ground.surface, c.grass ? scene.surface : 0);
        const LevelFile::Record& fill = read.records[4];
        EXPECT_EQ(fill.picture, scene.block);
        EXPECT_EQ(fill.kind, 8);
        // The far corner is stored less one block.
        EXPECT_EQ(fill.points[1], Vector2(3000 - 128, 100 - 128));
        // The "@" names are looked up in the level's scene; "@tree" gives the first of its
        // decorations.
        EXPECT_EQ(read.records[5].picture, scene.decorations[0]);
        EXPECT_EQ(read.records[6].picture, scene.band);
        EXPECT_EQ(read.records[7].picture, scene.post);
        // Both points of this object are the same, which is accepted here because the line gives
        // no kind that makes a box of them.
        EXPECT_EQ(read.records[8].picture, scene.block);
    }
}

TEST_F(LevelSourceTest, WaterTakesItsWorldsTintUnlessItsLineGivesAColour)
{
    // The last case names the same level as the second, so the colour on its line is the only
    // reason for the water to stay white.
    const struct {
        const char* level;
        const char* fields;
        bool tinted;
    } cases[] = {
        {"forest05.bin", "", false},
        {"pesch03.bin", "", true},
        {"helowin03.bin", "", true},
        {"pesch03.bin", " colour=1,1,1,1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + c.fields);
        const WorldScene::Tint tint = WorldScene::Of(c.level).water;
        // The second object is there to show that the tint stops at the water and does not colour
        // the rest of the level.
        const Read read = Parse(std::string(kHead) + "place water_surface 100,40 900,40 picture=water0_128.tga z=2" +
                                    c.fields + "\nplace monetka2.tga 600,166\n",
                                c.level);
        ASSERT_EQ(read.records.size(), 2u);
        const float* water = read.records[0].colour;
        if (c.tinted) {
            // A tint of its own: darker than white in some channel.
            EXPECT_LT(std::min({tint.r, tint.g, tint.b}), 0.9f);
            EXPECT_EQ(water[0], tint.r);
            EXPECT_EQ(water[1], tint.g);
            EXPECT_EQ(water[2], tint.b);
        } else {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(water[i], 1.0f) << i;
        }
        // The tint sets red, green and blue only; the fourth value stays at one in every case.
        EXPECT_EQ(water[3], 1.0f);
        // Only the water is tinted.
        EXPECT_EQ(read.records[1].colour[0], 1.0f);
    }
}

TEST_F(LevelSourceTest, ABrokenSourceFailsNamingItsLine)
{
    const struct {
        const char* text;
        // The part after the level's name. The size messages come from taking the picture off the
        // far corner: a fill from 0,0 to 127,400 with a block of 128 would end at 127 - 128 = -1,
        // before its first corner.
        const char* message;
    } cases[] = {
        {"sky\n", "line 1: the box comes first"},
        {"# nothing\n", "has no box"},
        {"box 0,0 10\n", "line 1: box needs its two corners"},
        {"box 10,0 0,10\n", "line 1: box corners out of order"},
        {"box 0,0 10,10\nbox 0,0 10,10\n", "line 2: a second box"},
        {"box 0,0 10,10\nhill 1,1\n", "line 2: unknown line 'hill'"},
        {"box 0,0 10,10\nsky 1\n", "line 2: unknown line 'sky'"},
        {"box 0,0 10,10\nground 0,0\n", "line 2: ground needs 2 to 64 points"},
        {"box 0,0 10,10\nfill 0,0\n", "line 2: fill needs its two corners"},
        {"box 0,0 10,10\n\ndeco a.tga\n", "line 3: an object needs 1 to 64 points"},
        {"box 0,0 10,10\ndeco a.tga 1,x\n", "line 2: bad point '1,x'"},
        {"box 0,0 10,10\ndeco a.tga 1,2,3\n", "line 2: bad point '1,2,3'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 size=3\n", "line 2: unknown field 'size'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 z=17\n", "line 2: z out of -16..16"},
        {"box 0,0 10,10\ndeco a.tga 1,2 z=1.5\n", "line 2: bad z '1.5'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 anchor=1\n", "line 2: anchor past the points"},
        {"box 0,0 10,10\ndeco a.tga 1,2 scale=big\n", "line 2: bad scale 'big'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 param1=1,2,3\n", "line 2: bad param1 '1,2,3'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 param2=99999999999\n", "line 2: bad param2 '99999999999'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 colliders=up\n", "line 2: bad colliders 'up'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 flip=z\n", "line 2: bad flip 'z'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 grass=yes\n", "line 2: bad grass 'yes'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 surface=200\n", "line 2: bad surface '200'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 colour=1,1,1\n", "line 2: bad colour '1,1,1'"},
        {"box 0,0 10,10\ndeco @rock 1,2\n", "line 2: unknown scene picture '@rock'"},
        {"box 0,0 10,10\ndeco a.tga 1,2 tag=\"open\n", "line 2: unclosed quote"},
        {"box 0,0 10,10\ndeco @post 3,2 3,2 kind=8\n", "line 2: a box of no size"},
        {"box 0,0 10,10\ndeco a.tga 3,2 3,2 kind=5\n", "line 2: a box of no size"},
        {"box 0,0 10,10\nplace script_enabler_3 4,4 4,4\n", "line 2: a box of no size"},
        {"box 0,0 10,10\nplace water_ud_script 4,4 4,4\n", "line 2: a box of no size"},
        {"box 0,0 10,10\ndeco @block 0,130 128,112 kind=8\n", "line 2: a box smaller than its picture (the far corner less the picture lies before the corner)"},
        {"box 0,0 10,10\ndeco a.tga 50,0 0,20 kind=5\n", "line 2: a box smaller than its picture (the far corner less the picture lies before the corner)"},
        {"box 0,0 10,10\nplace script_enabler_3 40,4 4,40\n", "line 2: a box smaller than its picture (the far corner less the picture lies before the corner)"},
        {"box 0,0 10,10\ndeco forest_block_all_128_U.tga 0,476 640,476 kind=8\n",
         "line 2: a repeated edge piece draws its rim on the 128 grid: its rimmed sides must lie on it"},
        {"box 0,0 10,10\ndeco forest_block_all_128_LD.tga 128,0 128,256 kind=8\ndeco forest_block_all_128_R.tga 8,0 "
         "8,256 kind=8\n",
         "line 3: a repeated edge piece draws its rim on the 128 grid: its rimmed sides must lie on it"},
        {"box 0,0 10,10\nfill 0,0 127,400\n", "line 2: a fill smaller than the world's block (128)"},
        {"box 0,0 10,10\nfill 0,0 400,100\n", "line 2: a fill smaller than the world's block (128)"},
        {"box 0,0 10,10\ndeco @block 0,0 256,0 kind=8 flip=y\n", "line 2: a repeated box is drawn unflipped: flip has no effect"},
        {"box 0,0 10,10\ndeco a.tga 0,0 9,9 0,0 kind=6 colliders=bottom\n", "line 2: a spline is solid only along its curve: colliders=top"},
        {"box 0,0 10,10\ndeco a.tga 0,0 9,9 kind=1 colliders=top,left\n", "line 2: a spline is solid only along its curve: colliders=top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string error = Fails(c.text);
        // The full text is compared, so a reworded message in LevelSource needs the same change in
        // this table.
        EXPECT_EQ(error, std::string("forest05.bin ") + c.message) << error;
    }
    // One point more than the 64 allowed, built in a loop because the line would be too long for
    // the table. The other end of the range, no points at all, is among the cases above.
    std::string many = "box 0,0 10,10\ndeco a.tga";
    for (int i = 0; i < 65; ++i)
        many += " 1,1";
    EXPECT_EQ(Fails(many), "forest05.bin line 2: an object needs 1 to 64 points");
}

// The far corner of a box is given less the picture's size, so a box one
// picture high (or wide) has corners of one height; only a box whose corners
// coincide is refused, and only where the points make a box.
TEST_F(LevelSourceTest, BoxesOnePictureHighAndPathsOfOnePlaceAreKept)
{
    // Near misses of the refusals above: a box whose corners share a height, two equal points that
    // make no box, and a box that is all height or all width.
    const Read read = Parse("box 0,0 5000,2000\n"
                            "deco @block 100,100 484,100 kind=8\n"
                            "place lava_stone.tga 700,10 700,10\n"
                            "place script_enabler_3 800,100 800,300\n"
                            "deco @post 300,100 300,180 kind=8\n");
    // One record each for the block, the stone and the script object, then four for the post: 3 +
    // 4 = 7. So the post itself is records[3].
    ASSERT_EQ(read.records.size(), 7u); // the post with its two sides and cap
    EXPECT_EQ(read.records[0].points[1].x, 484.0f);
    // Its two points are equal, yet both are kept, because this object's points do not make a box.
    EXPECT_EQ(read.records[1].points.size(), 2u);
    EXPECT_EQ(read.records[3].points[1].y, 180.0f);
}

// The drawn box of a picture over a box: from its lowest point to its
// highest point plus the picture's size.
Box2 DrawnBox(const LevelFile::Record& r)
{
    // Keeps its starting value when no row of the manifest has the picture's name, and the check
    // after the loop reports that.
    Vector2 size;
    for (const Manifest::PictureRow& row : Manifest::Pictures())
        if (r.picture == row.name)
            size = Vector2(static_cast<float>(row.width), static_cast<float>(row.height));
    EXPECT_NE(size, Vector2()) << r.picture << " is not in the pack";
    Vector2 min = r.points.front(), max = min;
    for (const Vector2& p : r.points) {
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    // Box2 takes the larger corner first and the smaller second, here and in the trims below. The
    // size is added to the larger corner only, as a point marks the low corner of the picture
    // drawn there.
    return Box2(max + size, min);
}

// A post is drawn whole: a rim down each side and a capstone over its top,
// or the grass as its cap; the trims only draw, in the post's own z.
TEST_F(LevelSourceTest, APostIsDrawnWithItsSidesAndItsCap)
{
    const WorldScene& hell = WorldScene::Of("hell01.bin");
    // The far corner is given less the picture's size. The post's picture is 32 by 32, so 364,180
    // is drawn up to 396,212, the corner expected below.
    const Read bare = Parse("box 0,0 5000,2000\n"
                            "deco @post 300,100 364,180 kind=8 colliders=top,left,right z=-1\n",
                            "hell01.bin");
    // The post comes first and its trims follow: left side, right side, cap.
    ASSERT_EQ(bare.records.size(), 4u);
    EXPECT_TRUE(bare.records[0].collider_left);
    const Box2 post = DrawnBox(bare.records[0]);
    EXPECT_EQ(post.min, Vector2(300, 100));
    EXPECT_EQ(post.max, Vector2(396, 212));
    struct Trim {
        // Held by reference and not copied, so the scene's string must outlive the table.
        const std::string& picture;
        Box2 box;
    };
    // Heights grow upwards, so the cap fills the top of the post, from here to 212. The sides stop
    // at this height and do not run under it.
    const float capped = 212 - WorldScene::kCapHeight;
    // In the order the records come. Both sides lie within the post's width of 300 to 396, while
    // the cap stands out by 3 at each end, from 297 to 399.
    const Trim trims[] = {
        {hell.PostPieces()[1], Box2(Vector2(300 + WorldScene::kRimWidth, capped), Vector2(300, 100))},
        {hell.PostPieces()[1], Box2(Vector2(396, capped), Vector2(396 - WorldScene::kRimWidth, 100))},
        {hell.PostPieces()[0], Box2(Vector2(399, 212), Vector2(297, capped))},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Record 0 is the post itself, so trim i is record i + 1.
        const LevelFile::Record& r = bare.records[i + 1];
        EXPECT_EQ(r.picture, trims[i].picture);
        EXPECT_EQ(r.kind, 5);
        // The post's own z from the source line, so the trims stay on its level.
        EXPECT_EQ(r.z_level, -1);
        EXPECT_FALSE(r.collider_top || r.collider_bottom || r.collider_left || r.collider_right || r.grass);
        EXPECT_EQ(DrawnBox(r).min, trims[i].box.min);
        EXPECT_EQ(DrawnBox(r).max, trims[i].box.max);
    }
    // The right side is the left one mirrored and in shade.
    EXPECT_NE(bare.records[1].flip_x, bare.records[2].flip_x);
    // Only the first colour channel is compared, which is enough to show that the right side is
    // the darker one.
    EXPECT_LT(bare.records[2].colour[0], bare.records[1].colour[0]);

    const Read grassed = Parse("box 0,0 5000,2000\n"
                               "deco @post 600,100 600,132 kind=8 grass=1\n", "pesch01.bin");
    // The post and its two sides; the grass takes the place of the capstone, so there is no fourth
    // record.
    ASSERT_EQ(grassed.records.size(), 3u);
    EXPECT_EQ(grassed.records[1].picture, WorldScene::Of("pesch01.bin").PostPieces()[1]);
    // With no capstone the side runs the full height of the post: 132 plus the picture's 32 is
    // 164.
    EXPECT_EQ(DrawnBox(grassed.records[1]).max.y, 164.0f);
    // A post placed as a lone picture, or any other box, gets no trims.
    EXPECT_EQ(Parse("box 0,0 5000,2000\ndeco @post 600,100\ndeco @block 0,0 200,0 kind=8\n").records.size(), 2u);
}

TEST_F(LevelSourceTest, EveryLevelOfTheTableHasItsSource)
{
    for (const std::string& name : LevelAssets::LevelNames()) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> bytes;
        std::string error;
        // An EXPECT, so one run reports every level whose source is missing or broken and not just
        // the first.
        EXPECT_TRUE(LevelAssets::Level(name, bytes, error)) << error;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_FALSE(LevelAssets::Level("nowhere01.bin", bytes, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// The generator stops on a level folder and a level table that disagree,
// naming the file; a new source with its row builds like any other.
TEST(LevelTableTest, TheTableAndTheSourcesMustNameTheSameLevels)
{
    // The folder is taken from the path of one known source, so the real table is checked against
    // the real folder.
    const std::string folder = std::filesystem::path(LevelAssets::SourcePath("forest01.bin")).parent_path();
    std::string error;
    EXPECT_TRUE(LevelAssets::CheckSources(folder, LevelAssets::LevelNames(), error)) << error;

    TempDir levels;
    // A good source under a new name. A source and its table row share the name and differ in the
    // ending: forest06.txt belongs to forest06.bin.
    std::filesystem::copy_file(LevelAssets::SourcePath("forest01.bin"), levels / "forest06.txt");
    // Must be passed over: only level sources need a row in the table, and the check below
    // succeeds with this file in the folder.
    std::ofstream(levels / "README.md") << "not a level source\n";
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(LevelAssets::CheckSources(levels.path(), {"forest06.bin"}, error)) << error;
    // Takes the folder as an argument and so builds from the temporary copy, with no change to the
    // real sources.
    EXPECT_TRUE(LevelAssets::Level(levels.path(), "forest06.bin", bytes, error)) << error;
    EXPECT_FALSE(bytes.empty());

    // The two ways to disagree, both against the folder holding only forest06.txt as a source: an
    // empty table leaves that file without a row, and a row for forest08.bin finds no file.
    const struct Case {
        const char* what;
        std::vector<std::string> table;
        const char* named;
    } cases[] = {
        {"a source the table leaves out", {}, "forest06.txt: a level source that the level table"},
        {"a row without its source", {"forest06.bin", "forest08.bin"}, "forest08.txt: the level table names it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_FALSE(LevelAssets::CheckSources(levels.path(), c.table, error));
        // rfind from position 0 can match only at the very start, so the message has to begin with
        // the name of the file at fault.
        EXPECT_EQ(error.rfind(c.named, 0), 0u) << error;
    }
}

}  // namespace
