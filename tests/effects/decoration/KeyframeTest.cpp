/*
 * Tests keyframe animation by writing small ini files, loading them into an AniPlayer and checking
 * the state after an update. AnimationFile turns tables of objects and frames into the text, and
 * walk.ini is the animation several tests share. UpdateTo sets the player's clock and lets a real
 * Update work out the positions. The clip tests call the static geometry functions directly, while
 * the last test draws to the GL context and reads pixels back.
 */
#include "effects/decoration/AniPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "DecorationFixture.h"
#include "app/engine/GameEngine.h"
#include "support/GLContext.h"

namespace {

// One object's values in one keyframe.
struct Key {
    // x and y give the left and lower edge as the file states them, before loading shifts the
    // animation to the origin.
    float x, y, a, size;
    int show;
};

// An animation file of the objects (picture, blend, flip x, flip y, z) and
// the frames (delay, one key per object).
std::string AnimationFile(const std::vector<std::vector<std::string>>& objects,
                          const std::vector<std::pair<float, std::vector<Key>>>& frames)
{
    std::ostringstream out;
    // The spaces around the equals signs matter: the parser exits on a line without them, as the
    // test of broken files shows.
    out << "[General]\nObjectsCount = " << objects.size() << "\nFramesCount = " << frames.size() << "\n";
    for (size_t i = 0; i < objects.size(); ++i) {
        out << "Object" << i << " = " << objects[i][0] << "\nBlendFunc" << i << " = " << objects[i][1] << "\nFlipX"
            << i << " = " << objects[i][2] << "\nFlipY" << i << " = " << objects[i][3] << "\nZ" << i << " = "
            << objects[i][4] << "\n";
    }
    // A frame must list one key per object, in the order of the objects, since a key's index
    // becomes the suffix of its names.
    for (size_t f = 0; f < frames.size(); ++f) {
        out << "[Frame" << f << "]\nDelay = " << frames[f].first << "\n";
        for (size_t i = 0; i < frames[f].second.size(); ++i) {
            const Key& k = frames[f].second[i];
            // Angle grows by 10 a frame, so the third keyframe has 20. The three colours differ,
            // so that a mix-up of channels would show.
            out << "x" << i << " = " << k.x << "\ny" << i << " = " << k.y << "\nR" << i << " = 1\nG" << i
                << " = 0.5\nB" << i << " = 0.25\nA" << i << " = " << k.a << "\nAngle" << i << " = " << 10 * f
                << "\nSize" << i << " = " << k.size << "\nOfsX" << i << " = 0\nOfsY" << i << " = 0\nIsShow" << i
                << " = " << k.show << "\n";
        }
    }
    return out.str();
}

class KeyframeTest : public DecorationTest {
protected:
    void SetUp() override
    {
        DecorationTest::SetUp();
        AddPicture("a.tga", 32, 16);
        AddPicture("b.tga", 16, 16);
        // The delays add up to one second. In the first keyframe the smallest x, 100, belongs to b
        // and the smallest y, 220, to a, so the origin is taken from both objects. The 7 for b's
        // vertical flip checks that a value other than 1 also counts as set.
        AddAsset("walk.ini",
                AnimationFile({{"a.tga", "1", "1", "0", "2"}, {"b.tga", "3", "0", "7", "-1"}},
                              {{0.5f, {{110, 220, 0.2f, 1, 1}, {100, 250, 1, 2, 0}}},
                               {0.25f, {{210, 220, 0.6f, 1, 0}, {100, 250, 1, 2, 1}}},
                               {0.25f, {{150, 220, 1.0f, 1, 1}, {100, 250, 1, 2, 1}}}}));
    }

    // The player's state after an update that ends at time t.
    void UpdateTo(AniPlayer& player, float t)
    {
        // The clock starts 0.01 short, because Update adds the time step before it picks the
        // keyframe: for 0.25 it goes from 0.24 to 0.25.
        player.time = t - 0.01f;
        GameEngine::SetDeltaTime(0.01f);
        player.Update();
    }
};

TEST_F(KeyframeTest, LoadingReadsEveryKeyAndMovesTheFirstKeyframeToTheOrigin)
{
    AniPlayer player;
    player.Load("walk.ini");
    ASSERT_EQ(player.objects.size(), 2u);
    const AniPlayer::Object& a = player.objects[0];
    const AniPlayer::Object& b = player.objects[1];
    EXPECT_EQ(a.blend, 1);
    EXPECT_EQ(a.picture.blend, 1u);
    EXPECT_TRUE(a.flip_x && !a.flip_y);
    EXPECT_TRUE(!b.flip_x && b.flip_y);
    EXPECT_EQ(a.z, 2);
    EXPECT_EQ(b.z, -1);
    ASSERT_EQ(a.keys.size(), 3u);
    EXPECT_EQ(a.keys[0].x, 10.0f);
    // Later keyframes move by the same shift as the first: 210 - 100 = 110.
    EXPECT_EQ(a.keys[1].x, 110.0f);
    EXPECT_EQ(a.keys[0].y, 0.0f);
    EXPECT_EQ(b.keys[0].x, 0.0f);
    // 250 less the smallest first y of 220.
    EXPECT_EQ(b.keys[0].y, 30.0f);
    EXPECT_FLOAT_EQ(a.keys[1].a, 0.6f);
    EXPECT_EQ(a.keys[2].angle, 20.0f);
    EXPECT_FLOAT_EQ(a.keys[0].g, 0.5f);
    EXPECT_EQ(b.keys[0].size, 2.0f);
    EXPECT_FALSE(a.keys[1].show);
    EXPECT_FLOAT_EQ(a.total_time, 1.0f);
    // a spans x 10..42, b (size 2) x 0..32 and y 30..62.
    EXPECT_EQ(player.width, 42);
    // Only the first keyframe counts for the size. In the second one a would reach 110 + 32 = 142,
    // well past the width of 42.
    EXPECT_EQ(player.height, 62);
    EXPECT_EQ(player.mode, AniPlayer::kLoop);
}

TEST_F(KeyframeTest, FirstKeyframePositionsAreNormalisedAgainstAtMostTenThousand)
{
    // The search for the smallest coordinate starts at 10000, so larger ones are shifted by just
    // that much: 20000 becomes 10000 and 12000 becomes 2000.
    AddAsset("far.ini", AnimationFile({{"a.tga", "0", "0", "0", "0"}}, {{1.0f, {{20000, 12000, 1, 1, 1}}}}));
    AniPlayer player;
    player.Load("far.ini");
    EXPECT_EQ(player.objects[0].keys[0].x, 10000.0f);
    EXPECT_EQ(player.objects[0].keys[0].y, 2000.0f);
}

TEST_F(KeyframeTest, TheStateInterpolatesTheKeyframeTheTimeFallsIn)
{
    struct Case {
        int mode;
        float time;
        // Object a's left edge, opacity and visibility.
        float x, alpha;
        // The end is reported as soon as a single run is in its last keyframe, here by 0.875,
        // before the full second is over. A loop does not report it.
        bool shown, end;
    };
    // At 0.25 the first keyframe, 0.5 long, is half over: x is halfway from 10 to 110, so 60, and
    // alpha halfway from 0.2 to 0.6, so 0.4. At 0.625 the second is half over, which gives 80
    // between 110 and 50. Visibility is not blended but comes from the keyframe being played, so a
    // is hidden there. A loop at 1.25 wraps round to 0.25.
    const Case cases[] = {
        {AniPlayer::kLoop, 0.25f, 60, 0.4f, true, false},
        {AniPlayer::kLoop, 0.5f, 110, 0.6f, true, false},
        {AniPlayer::kLoop, 0.625f, 80, 0.8f, false, false},
        // The last keyframe blends back into the first.
        {AniPlayer::kLoop, 0.875f, 30, 0.6f, true, false},
        {AniPlayer::kLoop, 1.25f, 60, 0.4f, true, false},
        {AniPlayer::kOnce, 0.625f, 80, 0.8f, false, false},
        // Played once, the last keyframe is held.
        {AniPlayer::kOnce, 0.875f, 50, 1.0f, true, true},
        {AniPlayer::kOnce, 3.0f, 50, 1.0f, true, true},
    };
    AniPlayer player;
    player.Load("walk.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.time);
        // The player is reused, so Reset sets the mode and starts the case afresh; it has to come
        // before UpdateTo sets the clock.
        player.Reset(static_cast<unsigned>(c.mode));
        UpdateTo(player, c.time);
        const AniPlayer::Object& a = player.objects[0];
        // The table holds left edges while position is the centre, hence half the width of 32; the
        // 8 below is half the height of 16.
        EXPECT_NEAR(a.position.x, c.x + 16.0f, 1e-3f);
        EXPECT_NEAR(a.position.y, 8.0f, 1e-3f);
        EXPECT_NEAR(a.a, c.alpha, 1e-4f);
        EXPECT_EQ(a.show, c.shown);
        EXPECT_EQ(player.IsEnd(), c.end);
        // A looping clock must have wrapped below the total of 1, while a single run may keep
        // counting, up to a bound of 4.
        EXPECT_LT(player.time, 1.0f + static_cast<float>(c.mode == AniPlayer::kOnce) * 3.0f);
    }
}

TEST_F(KeyframeTest, OneKeyframeShowsItWithoutAdvancingTheTime)
{
    AddAsset("still.ini", AnimationFile({{"a.tga", "0", "0", "0", "0"}}, {{0.5f, {{5, 6, 0.7f, 1, 1}}}}));
    AniPlayer player;
    player.Load("still.ini");
    GameEngine::SetDeltaTime(0.02f);
    player.Update();
    EXPECT_EQ(player.time, 0.0f);
    // The lone key at 5, 6 moves to the origin, which leaves half the picture size as its centre.
    EXPECT_EQ(player.objects[0].position, Vector2(16, 8));
    EXPECT_TRUE(player.objects[0].show);
}

// Both files tempt the player to divide by zero: instant.ini has a total time of zero to wrap by,
// and pause.ini has a keyframe of no length to interpolate over, right at the tested time of 0.5.
TEST_F(KeyframeTest, KeyframesOfNoLengthNeverMakeTheStateUndefined)
{
    AddAsset("instant.ini",
            AnimationFile({{"a.tga", "0", "0", "0", "0"}}, {{0.0f, {{0, 0, 1, 1, 1}}}, {0.0f, {{50, 0, 1, 1, 1}}}}));
    AddAsset("pause.ini", AnimationFile({{"a.tga", "0", "0", "0", "0"}},
                                       {{0.5f, {{0, 0, 1, 1, 1}}}, {0.0f, {{50, 0, 1, 1, 1}}}, {0.5f, {{80, 0, 1, 1, 1}}}}));
    for (const char* name : {"instant.ini", "pause.ini"}) {
        AniPlayer player;
        player.Load(name);
        for (float t : {0.25f, 0.5f, 0.75f}) {
            UpdateTo(player, t);
            EXPECT_TRUE(std::isfinite(player.objects[0].position.x)) << name << " " << t;
            EXPECT_TRUE(std::isfinite(player.time)) << name << " " << t;
        }
    }
}

TEST_F(KeyframeTest, BrokenFilesAreFatal)
{
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork, which does not go well with other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AddAsset("bracket.ini", "[General\nObjectsCount = 1\n");
    AddAsset("equals.ini", "[General]\nObjectsCount=1\n");
    AniPlayer player;
    // Each load runs in a child process, so its exit leaves this process and the player here as
    // they were.
    EXPECT_EXIT(player.Load("bracket.ini"), testing::ExitedWithCode(1), "Error 1 in ini string");
    EXPECT_EXIT(player.Load("equals.ini"), testing::ExitedWithCode(1), "Error 2 in ini string ObjectsCount=1");
    EXPECT_EXIT(player.Load("missing.ini"), testing::ExitedWithCode(1), "cannot read missing.ini");
}

// Four corners inside mean Inside, none means Outside, anything between means Straddles. The
// second case reaches from 85 to 105 against an edge at 100, so two corners are in and two are
// out.
TEST(KeyframeClip, CornersInsideTheClipDecideHowAPictureIsDrawn)
{
    const Box2 clip(Vector2(100, 100), Vector2(0, 0));
    struct Case {
        Vector2 centre;
        float half;
        AniPlayer::Clip expected;
    };
    const Case cases[] = {
        {{50, 50}, 10, AniPlayer::Clip::Inside},
        {{95, 50}, 10, AniPlayer::Clip::Straddles},
        {{300, 50}, 10, AniPlayer::Clip::Outside},
        // Larger than the clip: no corner inside.
        {{50, 50}, 80, AniPlayer::Clip::Outside},
    };
    for (const Case& c : cases) {
        const float h = c.half;
        // The order is lower left, upper left, upper right, lower right, the same as in the
        // cutting test.
        const Vector2 corners[4] = {c.centre + Vector2(-h, -h), c.centre + Vector2(-h, h), c.centre + Vector2(h, h),
                                    c.centre + Vector2(h, -h)};
        EXPECT_EQ(AniPlayer::Classify(corners, clip), c.expected) << c.centre.x << " " << h;
    }
}

// The quad is 10 units wide and its texture runs from 0 to 1, so a cut at distance d from the
// origin leaves a coordinate of d / 10: an edge at 5 gives 0.5.
TEST(KeyframeClip, CuttingAtAnEdgeMovesTheTextureWithTheCorners)
{
    struct Case {
        Box2 clip;
        Vector2 corners[4];
        Vector2 uv[4];
    };
    const Case cases[] = {
        // Right edge through the middle.
        {Box2(Vector2(5, 100), Vector2(-100, -100)),
         {{0, 0}, {0, 10}, {5, 10}, {5, 0}},
         {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}}},
        // Top edge at a quarter.
        {Box2(Vector2(100, 2.5f), Vector2(-100, -100)),
         {{0, 0}, {0, 2.5f}, {10, 2.5f}, {10, 0}},
         {{0, 0}, {0, 0.25f}, {1, 0.25f}, {1, 0}}},
        // Bottom and left edges at once.
        {Box2(Vector2(100, 100), Vector2(2, 4)),
         {{2, 4}, {2, 10}, {10, 10}, {10, 4}},
         {{0.2f, 0.4f}, {0.2f, 1}, {1, 1}, {1, 0.4f}}},
        // Edges that do not cross the quad cut nothing.
        {Box2(Vector2(100, 100), Vector2(-100, -100)),
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        // CutQuad changes both arrays in place, so each case starts from new ones.
        Vector2 corners[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
        Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        AniPlayer::CutQuad(corners, uv, c.clip);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << i << " clip max " << c.clip.max.x << "," << c.clip.max.y);
            EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-5f);
            EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-5f);
            EXPECT_NEAR(uv[i].x, c.uv[i].x, 1e-5f);
            EXPECT_NEAR(uv[i].y, c.uv[i].y, 1e-5f);
        }
    }
}

TEST_F(KeyframeTest, DrawingShowsOnlyWhatLiesInsideTheClip)
{
    AddPicture("white.tga", 32, 32, 0xff);
    // A shown picture straddling the clip's right edge, one hidden, one on a z never drawn.
    AddAsset("clip.ini", AnimationFile({{"white.tga", "0", "0", "0", "0"}, {"white.tga", "0", "0", "0", "0"},
                                       {"white.tga", "0", "0", "0", "9"}},
                                      {{1.0f, {{0, 0, 1, 1, 1}, {0, 32, 1, 1, 0}, {32, 32, 1, 1, 1}}}}));
    AniPlayer player;
    player.Load("clip.ini");
    // Positions and visibility are worked out by Update, so it has to run before the drawing.
    player.Update();
    GLContext& gl = GLContext::Instance();
    gl.BeginFrame(GLContext::kWidth, GLContext::kHeight);
    player.DrawClip(Vector2(0, 0), Box2(Vector2(24, 64), Vector2(0, 0)));
    // Column 28 below still lies within the 32 wide picture but beyond the clip's edge at 24, so
    // it stays dark only if the picture is cut.
    EXPECT_GT(gl.ReadPixel(12, 12)[0], 0);
    EXPECT_EQ(gl.ReadPixel(28, 12)[0], 0);
    EXPECT_EQ(gl.ReadPixel(12, 48)[0], 0);
    EXPECT_EQ(gl.ReadPixel(48, 48)[0], 0);
}

}  // namespace
