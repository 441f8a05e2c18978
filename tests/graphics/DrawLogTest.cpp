/*
 * Checks what a DrawLog notes about sprites drawn while it is open. A log takes notes from its
 * construction to the end of its scope, an inner log takes over from an outer one, and a Quiet
 * object suspends the noting. Plain draws are boxed by the opaque part of their picture, placed
 * where the renderer's matrix puts it, and quads by their corners.
 */
#include <array>
#include <string>

#include "GraphicsFixture.h"
#include "PaintedPicture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "graphics/DrawLog.h"
#include "graphics/Sprite.h"

namespace {

using Entry = DrawLog::Entry;

class DrawLogTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // 32 x 16: a solid body in columns 8 to 23 and rows 4 to 11, a faint
        // rim of alpha 40 round it, clear beyond.
        folder.Add("body.tga", TrueColourTga(32, 16, 32, Painted(32, 16, [](int x, int y) {
                                                 // The body reaches 8 columns and 4 rows to either
                                                 // side of the centre (16, 8). The boxes expected in
                                                 // the tests are these half sizes, scaled and moved.
                                                 if (x >= 8 && x < 24 && y >= 4 && y < 12)
                                                     return std::array<int, 4>{255, 255, 255, 255};
                                                 if (x >= 6 && x < 26 && y >= 2 && y < 14)
                                                     return std::array<int, 4>{255, 255, 255, 40};
                                                 return std::array<int, 4>{0, 0, 0, 0};
                                             })));
    }

    PictureFolder folder;
};

TEST_F(DrawLogTest, APictureCountsByItsSolidBodyWhereItIsDrawn)
{
    Sprite body("body.tga");
    DrawLog log;
    body.DrawCR(Vector2(100, 50), 2.0f, 0.0f, 1, 1, 1, 1);
    body.DrawC(Vector2(10, 10), 0, 0, 0, 0.5f);
    body.DrawCRS(Vector2(0, 0), 1.0f, 0.5f, 0.0f, 1, 1, 1, 0.0f);
    ASSERT_EQ(log.entries.size(), 3u);
    const Entry& scaled = log.entries[0];
    EXPECT_EQ(scaled.kind, Entry::kPicture);
    EXPECT_EQ(scaled.name, "body.tga");
    EXPECT_EQ(scaled.anchor, Vector2(100, 50));
    // 64 x 32 about the centre, the body the middle half across and down.
    EXPECT_EQ(scaled.box.min, Vector2(84, 42));
    EXPECT_EQ(scaled.box.max, Vector2(116, 58));
    EXPECT_FALSE(scaled.shadow || scaled.clear || scaled.world);
    EXPECT_TRUE(log.entries[1].shadow) << "drawn black";
    // At scale 1 the body runs from 10 - 8 to 10 + 8 across and from 10 - 4 down, so the box
    // starts at (2, 6); the faint rim would have put it at (0, 4).
    EXPECT_EQ(log.entries[1].box.min, Vector2(2, 6));
    EXPECT_TRUE(log.entries[2].clear) << "drawn at alpha 0";
    // The second scale, 0.5, acts on the height alone: 8 stays 8 and 4 becomes 2.
    EXPECT_EQ(log.entries[2].box.min, Vector2(-8, -2));
    EXPECT_EQ(log.entries[2].box.max, Vector2(8, 2));
}

TEST_F(DrawLogTest, AQuadCountsByItsCornersAndIsNeverAShadow)
{
    Sprite body("body.tga");
    const Vector2 rel[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 band[4] = {{-1, 300}, {801, 300}, {801, 601}, {-1, 601}};
    DrawLog log;
    body.DrawQuad(band, rel, 0, 0, 0, 0.3f);
    {
        // A text's letters are noted with the text.
        const DrawLog::Quiet letters;
        // Drawn while the Quiet object lives, so it leaves no entry and the count below stays at
        // 1.
        body.DrawQuad(band, rel, 1, 1, 1, 1);
    }
    ASSERT_EQ(log.entries.size(), 1u);
    const Entry& quad = log.entries[0];
    EXPECT_TRUE(quad.quad);
    EXPECT_EQ(quad.kind, Entry::kPicture);
    EXPECT_EQ(quad.name, "body.tga");
    EXPECT_EQ(quad.box.min, Vector2(-1, 300));
    EXPECT_EQ(quad.box.max, Vector2(801, 601));
    // The anchor is the middle of the box: (-1 + 801) / 2 and (300 + 601) / 2.
    EXPECT_EQ(quad.anchor, Vector2(400, 450.5f));
    EXPECT_FALSE(quad.shadow) << "a black band is a panel, not a drop shadow";
    EXPECT_FALSE(quad.clear);
}

TEST_F(DrawLogTest, DrawsUnderTheRenderersMatrixLandWhereTheyShow)
{
    Sprite body("body.tga");
    DrawLog log;
    render().PushMatrix();
    render().Scale(2.0f, 2.0f);
    // Asked for after the scale, so the shift is doubled too: (10, 5) lands at (20, 10). The half
    // sizes become 16 and 8, which gives the box from (4, 2) to (36, 18).
    render().Translate(10.0f, 5.0f);
    body.DrawC(Vector2(0, 0), 1, 1, 1, 1);
    render().PopMatrix();
    body.DrawC(Vector2(0, 0), 1, 1, 1, 1);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.entries[0].world);
    EXPECT_EQ(log.entries[0].anchor, Vector2(20, 10));
    EXPECT_EQ(log.entries[0].box.min, Vector2(4, 2));
    EXPECT_EQ(log.entries[0].box.max, Vector2(36, 18));
    EXPECT_FALSE(log.entries[1].world) << "the matrix popped";
    EXPECT_EQ(log.entries[1].anchor, Vector2(0, 0));
}

TEST_F(DrawLogTest, OnlyAnOpenLogNotesAndAnInnerOneHandsBack)
{
    Sprite body("body.tga");
    // No log is open yet, so this draw must turn up in neither of the two below.
    body.DrawC(Vector2(0, 0), 1, 1, 1, 1);
    DrawLog outer;
    {
        // Its scope has to end before the outer log notes again, so logs must be nested like
        // blocks.
        DrawLog inner;
        body.DrawC(Vector2(1, 1), 1, 1, 1, 1);
        EXPECT_EQ(inner.entries.size(), 1u);
    }
    body.DrawC(Vector2(2, 2), 1, 1, 1, 1);
    ASSERT_EQ(outer.entries.size(), 1u);
    EXPECT_EQ(outer.entries[0].anchor, Vector2(2, 2));
}

} // namespace
