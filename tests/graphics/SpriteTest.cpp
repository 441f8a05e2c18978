/*
 * Checks Sprite from name lookup to pixels on the screen. Loading a name may pass through the
 * alias table Sprite::tgis, then binds a registry texture and derives two corner sets, one
 * anchored at a corner and one centred, each with its own texture coordinates. The draw forms use
 * these sets together with the flip flags, tint and texture offset. Most tests draw into a 64 by
 * 64 window and read pixels back, with y counted from the bottom. The alias table is static, so
 * the fixture empties it around each test.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PaintedPicture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "app/log/Globals.h"
#include "graphics/Sprite.h"
#include "support/TempDir.h"

namespace {

using Pixel = std::array<int, 4>;
const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};
const Vector2 kCentre(32, 32);

class SpriteTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // An alias row left by another test would change which file a name resolves to.
        Sprite::tgis.clear();
        // Bottom red, green; top blue, white.
        folder.Add(
            "quad.tga",
            TrueColourTga(4, 4, 32,
                          Quadrants(4, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}})));
        // 32 x 16, green with a red top-right quarter: the corner (W/2, H/2) is red.
        folder.Add("corner.tga", TrueColourTga(32, 16, 32, Painted(32, 16, [](int x, int y) {
                                                   // y counts upwards here, so the red quarter is at
                                                   // the top right. Only one quarter differs, which
                                                   // makes turns and mirrorings easy to tell apart.
                                                   return x >= 16 && y >= 8 ? kRed : kGreen;
                                               })));
        folder.Add("empty.tga", TrueColourTga(2, 2, 32, Uniform(2, 2, {0, 0, 0, 0})));
        folder.Add("white.tga", TrueColourTga(2, 2, 24, Uniform(2, 2, {255, 255, 255})));
        folder.Add("plain24.tga", TrueColourTga(8, 4, 24, Uniform(8, 4, {10, 20, 30})));
        folder.Add("wide.png", PngFile(300, 100, 3, Uniform(300, 100, {0, 200, 100})));
    }

    void TearDown() override
    {
        Sprite::tgis.clear();
        GraphicsTest::TearDown();
    }

    SimpleSprite* Texture(const std::string& name) { return registry().Load(name, -1, 0, 0, 0, 0); }

    void ExpectPixel(int x, int y, Pixel expected)
    {
        // A covered range leaves out its far end: a picture reaching to x 48 lights pixel 47 but
        // not 48. The tests below probe both sides of such edges.
        const Pixel p = gl->ReadPixel(x, y);
        EXPECT_EQ(p, expected) << "pixel " << x << "," << y;
    }

    // The quadrant picture over the whole window, each quadrant 32 pixels.
    void ExpectQuadrants(Pixel bottomLeft, Pixel bottomRight, Pixel topLeft, Pixel topRight)
    {
        ExpectPixel(16, 16, bottomLeft);
        ExpectPixel(48, 16, bottomRight);
        ExpectPixel(16, 48, topLeft);
        ExpectPixel(48, 48, topRight);
    }

    PictureFolder folder;
};

TEST_F(SpriteTest, AnAliasResolvesThroughItsOwnFilesFirstThenTheTable)
{
    struct AliasCase {
        const char* given;
        std::vector<std::string> files; // besides the fixture's
        const char* texture;            // the registry name bound
        const char* name;               // the sprite's name afterwards
    };
    // A file with the alias's own base name wins and replaces the sprite's name. A hit through the
    // table keeps the alias as the name. With neither, both become empty.tga.
    const AliasCase cases[] = {
        {"snail.tgi", {"snail_run_0007.tga"}, "snail_run_0007.tga", "snail.tgi"},
        {"snail.tgi", {"snail_run_0007.tga", "snail.tga"}, "snail.tga", "snail.tga"},
        {"snail.tgi", {"snail.jpg.tga"}, "snail.tga", "snail.tga"},
        {"snail.tgi", {"snail.jpg"}, "snail.tga", "snail.tga"},
        // The picture suffix travels with the alias.
        {"snail.tgi.32", {"snail_run_0007.tga"}, "snail_run_0007.tga.32", "snail.tgi.32"},
        {"snail.tgi.hblur", {"snail.tga"}, "snail.tga.hblur", "snail.tga.hblur"},
        {"vodopad.tgi", {}, "empty.tga", "empty.tga"},
        {"Vodopad.tgi", {"vodopad_front.tga"}, "vodopad_front.tga", "Vodopad.tgi"},
        {"money1.tgi", {"coin3_0017.tga"}, "coin3_0017.tga", "money1.tgi"},
        {"money3.tgi", {"coin3_0017.tga"}, "coin3_0017.tga", "money3.tgi"},
        {"nothing.tgi", {}, "empty.tga", "empty.tga"},
    };
    // One filling serves the whole loop. It happens before the cases write their files, so the
    // rows cannot depend on them.
    Sprite::LoadTgiFils();
    for (const AliasCase& c : cases) {
        SCOPED_TRACE(c.given);
        PictureFolder own;
        // The fallback picture is needed by the rows that expect to end up on it.
        own.Add("empty.tga", TrueColourTga(2, 2, 32, Uniform(2, 2, {0, 0, 0, 0})));
        for (const std::string& file : c.files) {
            // A name ending in .jpg.tga holds TGA data although it contains .jpg, so the second
            // search keeps it out of the JPEG branch.
            if (file.find(".jpg") != std::string::npos && file.find(".jpg.tga") == std::string::npos)
                own.Add(file, JpegFile(8, 8, Uniform(8, 8, {90, 90, 90})));
            else
                own.Add(file, TrueColourTga(8, 8, 32, Uniform(8, 8, {90, 90, 90, 255})));
        }
        Sprite sprite;
        sprite.Load(c.given);
        // The next check reads through the pointer, so a null must stop the test here.
        ASSERT_NE(sprite.texture, nullptr);
        EXPECT_EQ(sprite.texture->file_name, c.texture);
        EXPECT_EQ(sprite.name, c.name);
        // Several rows end on the same registry name, such as snail.tga. Without clearing, a later
        // row could be given the texture of an earlier one instead of loading its own file.
        registry().Clear();
    }
}

TEST_F(SpriteTest, SharedAliasesBindOneTextureAndRecordTheirTarget)
{
    folder.Add("coin3_0017.tga", TrueColourTga(8, 8, 32, Uniform(8, 8, {1, 2, 3, 255})));
    folder.Add("gnom_go_0001.tga", TrueColourTga(8, 8, 32, Uniform(8, 8, {1, 2, 3, 255})));
    Sprite::LoadTgiFils();
    const Sprite money1("money1.tgi"), money3("money3.tgi");
    // Two aliases of one target share a texture because the registry is asked for the target's
    // name, which source_name records.
    EXPECT_EQ(money1.texture, money3.texture);
    EXPECT_EQ(money1.source_name, "coin3_0017.tga");
    EXPECT_EQ(Sprite("gnom_go_0001_tolk.tgi").texture, Sprite("gnom_go_0001.tgi").texture);
}

TEST_F(SpriteTest, AnAliasLoadedBeforeTheTableIsFilledShowsTheEmptyPicture)
{
    folder.Add("snail_run_0007.tga", TrueColourTga(8, 8, 32, Uniform(8, 8, {1, 2, 3, 255})));
    // The target file exists, but the table is still empty, so there is no row leading to it.
    // LoadTgiFils therefore has to run before aliases are loaded.
    Sprite sprite("snail.tgi");
    EXPECT_EQ(sprite.name, "empty.tga");
    EXPECT_EQ(sprite.texture, Texture("empty.tga"));
}

TEST_F(SpriteTest, AnAliasWithoutFilesOrRowIsLogged)
{
    TempDir logs;
    SetLogFile((logs / "log.txt").c_str());
    Sprite sprite("vodopad.tgi.32");
    // Logging is turned off again before the temporary folder goes away, so that later messages
    // are not sent into it.
    SetLogFile(nullptr);
    EXPECT_EQ(sprite.name, "empty.tga");
    std::ifstream in(logs / "log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The logged name is the one that was asked for, suffix included, and not the empty.tga that
    // replaced it.
    EXPECT_NE(log.find("Not Found TGI: vodopad.tgi.32"), std::string::npos) << log;
}

TEST_F(SpriteTest, TheBlendCodeFollowsHowAndAtWhatDepthThePictureWasBound)
{
    folder.Add("alias32.tga", TrueColourTga(4, 4, 32, Uniform(4, 4, {1, 1, 1, 255})));
    folder.Add("alias24.tga", TrueColourTga(4, 4, 24, Uniform(4, 4, {1, 1, 1})));
    // The rows are written straight into the table, so that each depth can be tried both through
    // an alias and by file name.
    Sprite::tgis["a32.tgi"] = "alias32.tga";
    Sprite::tgis["a24.tgi"] = "alias24.tga";
    struct BlendCase {
        const char* name;
        unsigned before;
        unsigned after;
    };
    const BlendCase cases[] = {
        {"a32.tgi", 7, 2},     // through the table, 32 bits
        {"a24.tgi", 7, 0},     // through the table, 24 bits
        {"quad.tga", 7, 0},    // by its own name, 32 bits
        {"plain24.tga", 7, 7}, // by its own name, 24 bits: kept
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite sprite;
        // 7 is a value that no load in the table sets, so finding it afterwards proves that the
        // code was left alone.
        sprite.blend = c.before;
        sprite.filter = 5;
        sprite.Load(c.name);
        EXPECT_EQ(sprite.blend, c.after);
    }
    Sprite direct;
    direct.filter = 5;
    direct.Load("plain24.tga");
    // The filter is reset even in the case where the blend code is kept.
    EXPECT_EQ(direct.filter, 0u);
}

TEST_F(SpriteTest, LoadingSetsTheCornerSetsFromThePicture)
{
    Sprite sprite("wide.png");
    EXPECT_EQ(sprite.width, 300.0f);
    EXPECT_EQ(sprite.height, 100.0f);
    EXPECT_EQ(sprite.GetXSize(), 300u);
    EXPECT_EQ(sprite.GetYSize(), 100u);
    EXPECT_EQ(sprite.GetRealSize(), Vector2(512, 128));
    // Both are fractions over powers of two and so exact in float, which lets them be compared
    // with plain equality.
    const float U = 300.0f / 512.0f, V = 100.0f / 128.0f;
    EXPECT_EQ(sprite.uMax, U);
    EXPECT_EQ(sprite.vMax, V);
    // Corners run bottom-left, top-left, top-right, bottom-right. The centred set is the anchored
    // one moved by (-150, -50), and the texture coordinates follow the same order.
    const Vector2 anchored[4] = {{0, 0}, {0, 100}, {300, 100}, {300, 0}};
    const Vector2 centred[4] = {{-150, -50}, {-150, 50}, {150, 50}, {150, -50}};
    const Vector2 uvs[4] = {{0, 0}, {0, V}, {U, V}, {U, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite.anchored[i], anchored[i]) << i;
        EXPECT_EQ(sprite.centred[i], centred[i]) << i;
        EXPECT_EQ(sprite.anchored_uv[i], uvs[i]) << i;
        EXPECT_EQ(sprite.centred_uv[i], uvs[i]) << i;
        EXPECT_EQ(sprite.centred_xyz[i][2], 0.0f) << i;
    }

    // An empty name changes nothing.
    sprite.Load("");
    EXPECT_EQ(sprite.name, "wide.png");
    EXPECT_EQ(sprite.width, 300.0f);
}

TEST_F(SpriteTest, AnEmptySpriteDrawsNothing)
{
    // Without a name no texture is bound, so each of these calls has to cope with a null texture
    // and leave the frame black.
    Sprite sprite;
    sprite.Draw(kCentre, 1, 1, 1, 1);
    sprite.DrawCR(kCentre, 2, 45, 1, 1, 1, 1);
    sprite.DrawLine({0, 0}, {64, 64}, 1, 1, 1, 1);
    sprite.DrawPathed({{0, 0}, {64, 64}}, 1, 1, 1, 1, 1, 1, 0, false, false, 1);
    sprite.ApplyParams();
    sprite.Reload();
    sprite.DeleteFromVideoMemory();
    ExpectPixel(32, 32, kBlack);
    EXPECT_EQ(sprite.GetRealSize(), Vector2());
}

TEST_F(SpriteTest, DrawCRTurnsThePictureAboutItsCentre)
{
    Sprite sprite("corner.tga");
    // Unturned at scale 1 the picture spans (16, 24) to (48, 40).
    sprite.DrawCR(kCentre, 1, 0, 1, 1, 1, 1);
    ExpectPixel(47, 39, kRed);
    ExpectPixel(16, 24, kGreen);
    ExpectPixel(48, 39, kBlack);
    ExpectPixel(15, 24, kBlack);

    // Turned by 90 degrees the corner (W/2, H/2) lands at pos + (-H/2, W/2) = (24, 48).
    gl->BeginFrame(64, 64);
    // The turn is anticlockwise: (16, 8) from the centre becomes (-8, 16).
    sprite.DrawCR(kCentre, 1, 90, 1, 1, 1, 1);
    ExpectPixel(24, 47, kRed);
    ExpectPixel(23, 47, kBlack);
    ExpectPixel(24, 48, kBlack);
    // The corner (-W/2, -H/2) lands at pos + (H/2, -W/2) = (40, 16).
    ExpectPixel(39, 16, kGreen);
    ExpectPixel(40, 16, kBlack);
    ExpectPixel(39, 15, kBlack);

    // Scaled by 2, unturned: (W, H) from the centre.
    gl->BeginFrame(64, 64);
    // The half sizes are now 32 and 16, so the picture fills the window's width and the rows from
    // 16 to 47.
    sprite.DrawCR(kCentre, 2, 0, 1, 1, 1, 1);
    ExpectPixel(63, 47, kRed);
    ExpectPixel(0, 16, kGreen);
    ExpectPixel(32, 48, kBlack);
}

TEST_F(SpriteTest, DrawCRSScalesEachAxisOfTheTurnedBox)
{
    Sprite sprite("corner.tga");
    // Only x is doubled: half sizes 32 and 8 span (0, 24) to (64, 40).
    sprite.DrawCRS(kCentre, 2, 1, 0, 1, 1, 1, 1);
    ExpectPixel(63, 39, kRed);
    ExpectPixel(0, 24, kGreen);
    ExpectPixel(32, 41, kBlack);

    gl->BeginFrame(64, 64);
    // The scales apply to the picture's own axes before the turn, which makes it a square 32 on
    // each side. Scaling after the turn would leave it 16 wide, and pixel 16, 47 would stay black.
    sprite.DrawCRS(kCentre, 1, 2, 90, 1, 1, 1, 1);
    // Half sizes 16 and 16, turned: the (+x, +y) corner is at (16, 48).
    ExpectPixel(16, 47, kRed);
    ExpectPixel(47, 16, kGreen);
}

TEST_F(SpriteTest, EveryDrawFormShowsTheFlipFlags)
{
    struct FlipCase {
        bool fx, fy;
        Pixel bottomLeft, bottomRight, topLeft, topRight;
    };
    // Flipping x swaps the colours left to right and flipping y top to bottom; with both, each
    // colour moves to the opposite corner.
    const FlipCase cases[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    using Form = std::function<void(Sprite&)>;
    // Each form is set to fill the window exactly, 4 units times 16, so a single set of expected
    // colours serves them all.
    const std::pair<const char*, Form> forms[] = {
        {"Draw",
         [](Sprite& s) {
             s.DrawS({0, 0}, 16, 1, 1, 1, 1);
         }},
        {"DrawC", [](Sprite& s) { s.DrawCR(kCentre, 16, 0, 1, 1, 1, 1); }},
        {"DrawCRS", [](Sprite& s) { s.DrawCRS(kCentre, 16, 16, 0, 1, 1, 1, 1); }},
        {"DrawQuad",
         [](Sprite& s) {
             const Vector2 points[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
             const Vector2 rel[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
             s.DrawQuad(points, rel);
         }},
    };
    for (const FlipCase& c : cases) {
        for (const auto& form : forms) {
            SCOPED_TRACE(testing::Message() << form.first << " flip " << c.fx << c.fy);
            // A fresh sprite starts without flips, so no pass depends on the one before.
            Sprite sprite("quad.tga");
            sprite.SetFlip(c.fx, c.fy);
            gl->BeginFrame(64, 64);
            form.second(sprite);
            ExpectQuadrants(c.bottomLeft, c.bottomRight, c.topLeft, c.topRight);
        }
    }
}

TEST_F(SpriteTest, SetFlipMirrorsOnlyWhereAFlagChanges)
{
    Sprite sprite("wide.png");
    const float U = sprite.uMax;
    sprite.SetFlip(true, false);
    // Repeating the same flags must not mirror again, or the second call would undo the first.
    sprite.SetFlip(true, false);
    // Mirroring swaps 0 with uMax, not with 1, so the flipped picture still stays clear of the
    // padding.
    EXPECT_EQ(sprite.centred_uv[0], Vector2(U, 0));
    EXPECT_EQ(sprite.centred_uv[2], Vector2(0, sprite.vMax));
    sprite.SetFlip(false, false);
    EXPECT_EQ(sprite.centred_uv[0], Vector2(0, 0));
    // The anchored set is mirrored only at draw time.
    sprite.SetFlip(true, true);
    EXPECT_EQ(sprite.anchored_uv[0], Vector2(0, 0));
}

TEST_F(SpriteTest, ReloadingAFlippedSpriteKeepsShowingItsFlags)
{
    Sprite sprite("corner.tga");
    sprite.SetFlip(true, false);
    // Load works out new texture coordinates while the flags stay set, so it must mirror them
    // again. Otherwise the picture would look unflipped, and SetFlip(true, false) would see no
    // change and not repair it.
    sprite.Load("quad.tga");
    EXPECT_TRUE(sprite.flipX);
    sprite.DrawCR(kCentre, 16, 0, 1, 1, 1, 1);
    ExpectQuadrants(kGreen, kRed, kWhite, kBlue);
}

TEST_F(SpriteTest, TheTextureOffsetScrollsARepeatedPicture)
{
    Sprite sprite("quad.tga");
    // Scrolling needs repeat on the x axis: u then runs from 0.5 to 1.5, and the part past 1 wraps
    // round to the left column.
    sprite.SetRepeat(true, false);
    sprite.tex_offset = Vector2(0.5f, 0);
    sprite.DrawS({0, 0}, 16, 1, 1, 1, 1);
    // With only two columns a shift by half looks the same as a mirroring.
    ExpectQuadrants(kGreen, kRed, kWhite, kBlue);
}

TEST_F(SpriteTest, TheColourTintsEveryForm)
{
    Sprite sprite("quad.tga");
    sprite.DrawS({0, 0}, 16, 0, 1, 1, 1);
    // The top right is white, so it shows the tint itself. DrawS uses the anchored set and DrawCR
    // the centred one, so both paths are covered.
    ExpectPixel(48, 48, Pixel{0, 255, 255, 255});
    gl->BeginFrame(64, 64);
    sprite.DrawCR(kCentre, 16, 0, 1, 0, 1, 1);
    ExpectPixel(48, 48, Pixel{255, 0, 255, 255});
}

TEST_F(SpriteTest, TrianglesMapTheirCoordinatesOnlyWhenColoured)
{
    Sprite sprite("quad.tga");
    sprite.SetFlip(true, false);
    const Vector2 points[3] = {{0, 0}, {64, 0}, {0, 64}};
    const Vector2 uvs[3] = {{0, 0}, {1, 0}, {0, 1}};
    // Used as given: no flip.
    sprite.DrawTriangle(points, uvs);
    ExpectPixel(8, 8, kRed);
    gl->BeginFrame(64, 64);
    // With colours the coordinates go through the flip: pixel 8 has u of about 0.13, which becomes
    // about 0.87 and lands in the green quarter.
    sprite.DrawTriangle(points[0], uvs[0], points[1], uvs[1], points[2], uvs[2], 1, 1, 1, 1);
    ExpectPixel(8, 8, kGreen);
}

TEST_F(SpriteTest, DrawQuadAdvColoursEachCorner)
{
    Sprite sprite("white.tga");
    sprite.DrawQuadAdv({0, 0}, {0, 0}, 1, 0, 0, 1, {64, 0}, {1, 0}, 1, 0, 0, 1, {64, 64}, {1, 1}, 0, 0, 1, 1, {0, 64},
                       {0, 1}, 0, 0, 1, 1);
    // Colours blend linearly between the lower red corners and the upper blue ones. One row in
    // from the edge, the centre is at 1.5 / 64, about 2% of the way, so red is near 249 and blue
    // near 6, inside the limits below.
    const Pixel low = gl->ReadPixel(32, 1), high = gl->ReadPixel(32, 62);
    EXPECT_GT(low[0], 240);
    EXPECT_LT(low[2], 15);
    EXPECT_GT(high[2], 240);
    EXPECT_LT(high[0], 15);
}

TEST_F(SpriteTest, DrawLineIsABandThreeUnitsWide)
{
    Sprite sprite("white.tga");
    sprite.DrawLine({8, 32}, {56, 32}, 1, 0, 0, 1);
    // From y 30.5 to 33.5.
    ExpectPixel(32, 31, kRed);
    // Rows 30 and 33 have their centres exactly on the band's edges, where rounding decides, so
    // the checks keep to 31 and 32 inside and 29 and 34 outside.
    ExpectPixel(32, 32, kRed);
    ExpectPixel(32, 34, kBlack);
    ExpectPixel(32, 29, kBlack);
    ExpectPixel(4, 32, kBlack);

    // Between equal points the band has no extent and no division fails.
    gl->BeginFrame(64, 64);
    sprite.DrawLine({20, 20}, {20, 20}, 1, 0, 0, 1);
    ExpectPixel(20, 20, kBlack);
}

TEST_F(SpriteTest, BuildCounturInsetsTheAnchoredPicture)
{
    Sprite sprite("quad.tga");
    // A border of 2 takes one texel from each side: 1 / 4 = 0.25 at the low end and 0.75 at the
    // high end. The centred coordinates and the drawn size do not change.
    sprite.BuildCountur(2);
    // Half the border over the 4-texel texture.
    EXPECT_FLOAT_EQ(sprite.uMin, 0.25f);
    EXPECT_FLOAT_EQ(sprite.vMax, 0.75f);
    EXPECT_EQ(sprite.anchored_uv[1], Vector2(0.25f, 0.75f));
    EXPECT_EQ(sprite.anchored_uv[3], Vector2(0.75f, 0.25f));
    EXPECT_EQ(sprite.centred_uv[2], Vector2(1, 1));
    EXPECT_EQ(sprite.width, 4.0f);
}

TEST_F(SpriteTest, ATextSpriteStandsUpright)
{
    Sprite empty(std::string(), 24, 0);
    // An empty string is replaced by a question mark, so the sprite still has a texture and a
    // size.
    EXPECT_EQ(empty.name, "?");
    EXPECT_EQ(empty.source_name, "?");
    EXPECT_TRUE(empty.flipY);
    EXPECT_FALSE(empty.flipX);
    EXPECT_EQ(empty.texture, registry().getFromText("?", 24, 0));
    // The rasterised picture has its top row first, unlike the TGA pictures here. The flip makes
    // the lower corner sample vMax, which stands the letter upright.
    EXPECT_EQ(empty.centred_uv[0], Vector2(0, empty.vMax));
    EXPECT_EQ(empty.centred_uv[1], Vector2(0, 0));

    // The bar of a "T" is at the top of the drawn picture.
    Sprite tee("T", 48, 0);
    gl->BeginFrame(64, 64);
    tee.DrawCR(kCentre, 1, 0, 1, 1, 1, 1);
    // The starting values lie outside the window on the wrong sides, so a frame without ink fails
    // the assertion below instead of passing by chance.
    int topInk = -1, bottomInk = 64;
    for (int y = 0; y < 64; ++y) {
        int ink = 0;
        for (int x = 0; x < 64; ++x)
            ink += gl->ReadPixel(x, y)[0] > 128 ? 1 : 0;
        if (ink > 0) {
            topInk = std::max(topInk, y);
            bottomInk = std::min(bottomInk, y);
        }
    }
    ASSERT_GT(topInk, bottomInk);
    int topWidth = 0, bottomWidth = 0;
    for (int x = 0; x < 64; ++x) {
        // Measures one row inside each end, so that a faint outermost row does not decide the
        // result.
        topWidth += gl->ReadPixel(x, topInk - 1)[0] > 128 ? 1 : 0;
        bottomWidth += gl->ReadPixel(x, bottomInk + 1)[0] > 128 ? 1 : 0;
    }
    // The bar of the letter is much wider than its stem. Upside down, the two counts would change
    // places and this would fail.
    EXPECT_GT(topWidth, 2 * bottomWidth);
}

TEST_F(SpriteTest, DrawClippedShowsOnlyTheOverlap)
{
    Sprite sprite("quad.tga");
    const Box2 window(Vector2(64, 64), Vector2(0, 0));
    // The clip keeps the left half at its original scale, so red and blue stay where they were. A
    // squeezed picture would show green and white there too.
    sprite.DrawClipped(window, Box2(Vector2(32, 64), Vector2(0, 0)), 1, 1, 1, 1);
    ExpectQuadrants(kRed, kBlack, kBlue, kBlack);

    // The anchored form spans pos .. pos + (W, H).
    gl->BeginFrame(64, 64);
    // The 4 by 4 picture spans 30 to 34 and the clip starts at 32, which leaves just its white
    // top-right quarter.
    sprite.DrawClipped(Vector2(30, 30), Box2(Vector2(100, 100), Vector2(32, 32)), 1, 1, 1, 1);
    ExpectPixel(32, 32, kWhite);
    ExpectPixel(30, 30, kBlack);

    // Touching edges do not overlap.
    gl->BeginFrame(64, 64);
    sprite.DrawClipped(window, Box2(Vector2(0, 64), Vector2(-10, 0)), 1, 1, 1, 1);
    ExpectPixel(0, 32, kBlack);
}

TEST_F(SpriteTest, PathedAndSeparatedDrawsReachTheScreen)
{
    Sprite sprite("white.tga");
    // The 2 x 2 picture lies along the path, 2 units across, or 8 at width scale 4.
    sprite.DrawPathed({{8, 32}, {56, 32}}, 1, 1, 1, 0, 0, 1, 0, false, false, 1);
    ExpectPixel(32, 31, kRed);
    ExpectPixel(32, 32, kRed);
    ExpectPixel(32, 34, kBlack);
    gl->BeginFrame(64, 64);
    // 2 units times 4 reach from y 28 to 36, so row 29 is now covered and row 36 is the first one
    // outside.
    sprite.DrawPathed({{8, 32}, {56, 32}}, 4, 1, 1, 0, 0, 1, 0, false, false, 1);
    ExpectPixel(32, 29, kRed);
    ExpectPixel(32, 36, kBlack);

    // Across the path as wide as the picture.
    gl->BeginFrame(64, 64);
    // 48 is the length of the path itself. The width of 2 covers x 31 to 33, so column 34 stays
    // black.
    sprite.DrawPathedY({{32, 8}, {32, 56}}, 1, 48, true, 0, 1, 0, 1);
    ExpectPixel(32, 32, kGreen);
    ExpectPixel(34, 32, kBlack);

    gl->BeginFrame(64, 64);
    // No lines means the whole box here.
    sprite.DrawQuadSeparated(Box2(Vector2(40, 40), Vector2(20, 20)), 0, 0, 1, 1, {});
    ExpectPixel(30, 30, kBlue);
    ExpectPixel(45, 30, kBlack);
    gl->BeginFrame(64, 64);
    // The slow form shows nothing without lines, so it is given one that passes below the full
    // width of the box, which shows all of it.
    sprite.DrawQuadSeparatedSlow(Box2(Vector2(40, 40), Vector2(20, 20)), 0, 0, 1, 1, {Line2({0, 0}, {60, 0})});
    ExpectPixel(30, 30, kBlue);
}

} // namespace
