/*
 * Exercises the playing state of AnimatedSprite against a real GL window, mostly by reading back
 * the colour of a pixel. Entries are written straight into the static table ani_map, Load points
 * an animation at the sprites of an entry, and Tick moves the game clock that the draw and update
 * calls follow. Frames are therefore shared between animations, while elapsed time, pause, flips
 * and scale belong to each one. A tick has to come before a draw that is meant to advance, since
 * an animation moves on at most once per tick.
 */
#include <sys/wait.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "app/engine/GameEngine.h"
#include "graphics/AnimatedSprite.h"
#include "world/Game.h"

namespace {

using Pixel = std::array<int, 4>;
const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};
constexpr float kTick = 1.0f / 60.0f;

// Fills the table without going through a file. The frame sprites stay blank here; their names
// wait in frame_names, at the same index, until Load binds them.
void AddEntry(const std::string& name, const std::vector<std::string>& frames, float delay)
{
    auto data = std::make_unique<AnimatedSprite::AniData>();
    data->name = name;
    for (const std::string& frame : frames) {
        data->frame_names.push_back(frame);
        data->frames.emplace_back();
    }
    data->delay = delay;
    // The table owns the entry. Using a name again destroys the former entry and with it the
    // sprites that animations may still point to.
    AnimatedSprite::ani_map[name] = std::move(data);
}

// One game tick of dt seconds.
void Tick(float dt = kTick)
{
    // Animations tell one tick from the next by GetGameTime, so the tests count on this call
    // moving the game time as well as setting the step.
    GameEngine::SetDeltaTime(dt);
}

class AnimatedSpriteTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        const std::pair<const char*, std::vector<unsigned char>> frames[] = {{"f0.tga", {255, 0, 0}},
                                                                             {"f1.tga", {0, 255, 0}},
                                                                             {"f2.tga", {0, 0, 255}},
                                                                             {"f3.tga", {255, 255, 255}}};
        // One solid colour per frame, so a single pixel tells which frame was drawn.
        for (const auto& f : frames)
            folder.Add(f.first, TrueColourTga(2, 2, 24, Uniform(2, 2, f.second)));
        folder.Add("wide.tga", TrueColourTga(6, 2, 24, Uniform(6, 2, {9, 9, 9})));
        folder.Add(
            "quad.tga",
            TrueColourTga(4, 4, 32,
                          Quadrants(4, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}})));
        // With a delay of 0.25 a full cycle lasts one second, and the frame boundaries are exact
        // in binary floating point.
        AddEntry("four", {"f0.tga", "f1.tga", "f2.tga", "f3.tga"}, 0.25f);
        AddEntry("one", {"f1.tga"}, 0.1f);
        AddEntry("quad", {"quad.tga"}, 0.1f);
        AddEntry("sizes", {"wide.tga", "f0.tga"}, 0.1f);
        Tick();
    }

    void TearDown() override
    {
        // The table is static, so its entries would otherwise live on into the next test.
        AnimatedSprite::ClearAniList();
        GraphicsTest::TearDown();
    }

    // The animation over the whole window, one tick later.
    Pixel Shown(AnimatedSprite& animation)
    {
        gl->BeginFrame(64, 64);
        // A 2 x 2 picture at scale 32 fills the 64 x 64 window from its corner, which puts the
        // pixel read below well inside it. The draw also advances the animation if a tick has
        // passed.
        animation.DrawS({0, 0}, 32, 1, 1, 1, 1);
        return gl->ReadPixel(32, 32);
    }

    PictureFolder folder;
};

TEST_F(AnimatedSpriteTest, LoadTakesTheEntrysFramesAndDelay)
{
    AnimatedSprite animation;
    // Values that differ from what a fresh animation has, to tell what Load resets (the elapsed
    // time) from what it leaves alone (pause and scale).
    animation.paused = true;
    animation.scale = 3;
    animation.elapsed = 9;
    animation.Load("four");
    ASSERT_EQ(animation.frames.size(), 4u);
    EXPECT_EQ(animation.delay, 0.25f);
    EXPECT_EQ(animation.elapsed, 0.0f);
    EXPECT_TRUE(animation.paused);
    EXPECT_EQ(animation.scale, 3.0f);
    // The animation points into the table's sprites and has none of its own.
    EXPECT_EQ(animation.frames[2], &AnimatedSprite::ani_map["four"]->frames[2]);
    EXPECT_EQ(animation.frames[2]->name, "f2.tga");
    EXPECT_TRUE(animation.frames[2]->texture->IsResident());
}

TEST_F(AnimatedSpriteTest, ASuffixRebindsTheSharedFramesOfEveryAnimationOfTheEntry)
{
    AnimatedSprite first, second;
    first.Load("four", ".32");
    EXPECT_EQ(first.frames[0]->name, "f0.tga.32");
    EXPECT_EQ(first.frames[0]->texture->file_name, "f0.tga.32");
    // Loading without the suffix binds the shared sprites back to the plain names, and the first
    // animation changes with them although nobody touched it.
    second.Load("four");
    EXPECT_EQ(first.frames[0], second.frames[0]);
    EXPECT_EQ(first.frames[0]->texture->file_name, "f0.tga");
}

TEST_F(AnimatedSpriteTest, ANameOutsideTheTableIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must exit by itself with a nonzero status; death by a signal would not pass.
    EXPECT_EXIT(
        AnimatedSprite().Load("missing.anm"), [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; },
        "Ani File not found: missing.anm");
}

TEST_F(AnimatedSpriteTest, EachFrameShowsForItsDelay)
{
    AnimatedSprite animation;
    animation.Load("four");
    // 0.1 s is 6 ticks of 1/60 s, so the 60 ticks below show about ten runs.
    animation.SetDelay(0.1f);
    const Pixel colours[] = {kRed, kGreen, kBlue, kWhite};
    std::vector<int> runs; // ticks each frame stayed on show
    int last = -1;
    for (int i = 0; i < 60; ++i) {
        Tick();
        const Pixel p = Shown(animation);
        const int frame = animation.GetCurFrameNum();
        EXPECT_EQ(p, colours[frame]) << "tick " << i;
        if (frame != last) {
            // There is no earlier frame to compare with on the first pass.
            if (last >= 0) {
                EXPECT_EQ(frame, (last + 1) % 4);
            }
            runs.push_back(0);
            last = frame;
        }
        ++runs.back();
    }
    // The first and last runs are cut by the loop.
    ASSERT_GE(runs.size(), 9u);
    // Float rounding can move a frame change by one tick, hence 5 to 7 around the expected 6.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        EXPECT_GE(runs[i], 5);
        EXPECT_LE(runs[i], 7);
    }
}

TEST_F(AnimatedSpriteTest, TimeAdvancesOncePerTickHoweverOftenItIsDrawn)
{
    AnimatedSprite animation;
    animation.Load("four");
    // No tick has passed since it was made.
    animation.Draw({0, 0}, 1, 1, 1, 1);
    EXPECT_EQ(animation.elapsed, 0.0f);
    Tick(0.1f);
    animation.Draw({0, 0}, 1, 1, 1, 1);
    animation.DrawCR({0, 0}, 1, 0, 1, 1, 1, 1);
    animation.DrawCRS({0, 0}, 1, 1, 0, 1, 1, 1, 1);
    // Three draws in one tick add 0.1 once, not 0.3.
    EXPECT_FLOAT_EQ(animation.elapsed, 0.1f);
    EXPECT_EQ(animation.last_tick, GameEngine::GetGameTime());

    // Not drawn, not advanced.
    Tick(5);
    // Only the step of the current tick is added. The 5 seconds of the tick without a draw are
    // lost, so the total is 0.2 and not 5.2.
    Tick(0.1f);
    animation.Draw({0, 0}, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(animation.elapsed, 0.2f);
}

TEST_F(AnimatedSpriteTest, APausedAnimationResumesWhereItStood)
{
    AnimatedSprite animation;
    animation.Load("four");
    // 0.3 / 0.25 = 1.2, so frame 1, the green one, is on show.
    Tick(0.3f);
    EXPECT_EQ(Shown(animation), kGreen);
    animation.Pause();
    for (int i = 0; i < 120; ++i) {
        Tick();
        EXPECT_EQ(Shown(animation), kGreen);
    }
    animation.UnPause();
    Tick(0.1f);
    EXPECT_EQ(Shown(animation), kGreen);
    // 0.3 + 0.1: the two seconds spent in the pause are not made up afterwards.
    EXPECT_FLOAT_EQ(animation.elapsed, 0.4f);

    // UpdateGE ignores the pause.
    animation.Pause();
    Tick(0.2f);
    // The second call falls in the same tick and adds nothing: 0.4 + 0.2 = 0.6.
    animation.UpdateGE();
    animation.UpdateGE();
    EXPECT_FLOAT_EQ(animation.elapsed, 0.6f);

    // Play lifts the pause even when it is given false; the argument goes to the play flag alone.
    animation.Play(false);
    EXPECT_FALSE(animation.paused);
    EXPECT_FALSE(animation.play);
    animation.LoadStopped("four");
    EXPECT_TRUE(animation.paused);
}

TEST_F(AnimatedSpriteTest, APausedOrFrozenWorldHoldsTheAnimations)
{
    AnimatedSprite animation;
    animation.Load("four");
    Game world;
    struct Case {
        bool pause;
        bool freeze;
        float elapsed;
    };
    // Either flag is enough to hold the time at 0; it moves only with both clear.
    const Case cases[] = {{true, false, 0.0f}, {false, true, 0.0f}, {false, false, 0.1f}};
    for (const Case& c : cases) {
        world.pause = c.pause;
        world.freeze = c.freeze;
        animation.elapsed = 0.0f;
        Tick(0.1f);
        animation.Update();
        EXPECT_FLOAT_EQ(animation.elapsed, c.elapsed) << c.pause << c.freeze;
    }
    // UpdateGE runs whatever the world does.
    world.pause = true;
    Tick(0.1f);
    animation.UpdateGE();
    // The last case left 0.1 behind, so anything above that was added by UpdateGE.
    EXPECT_GT(animation.elapsed, 0.1f);
}

TEST_F(AnimatedSpriteTest, SetDelayKeepsTheFrameAndThePartOfItShown)
{
    AnimatedSprite animation;
    animation.Load("four");
    animation.elapsed = 0.625f; // frame 2, half shown
    animation.SetDelay(0.125f);
    // 0.625 / 0.25 = 2.5 frames, and 2.5 x 0.125 = 0.3125. Keeping the old seconds instead would
    // give 0.625 / 0.125 = 5 and jump to frame 1.
    EXPECT_FLOAT_EQ(animation.elapsed, 0.3125f);
    EXPECT_EQ(animation.GetCurFrameNum(), 2);
    EXPECT_EQ(animation.delay, 0.125f);

    // A delay that is not positive would make the frame undefined.
    for (float bad : {0.0f, -1.0f}) {
        animation.SetDelay(bad);
        EXPECT_EQ(animation.delay, 0.125f);
        EXPECT_FLOAT_EQ(animation.elapsed, 0.3125f);
    }
}

TEST_F(AnimatedSpriteTest, SetCurFrameLandsOnTheFrameAtTheNextAdvance)
{
    struct JumpCase {
        int asked;
        int shown;
    };
    // Numbers outside 0 to 3 are clamped to the nearest end, not wrapped round.
    const JumpCase cases[] = {{10, 3}, {-2, 0}, {1, 1}, {3, 3}};
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.asked);
        AnimatedSprite animation;
        animation.Load("four");
        Tick();
        animation.SetCurFrame(c.asked);
        // The step of the current tick is taken off in advance, so a next tick of equal length
        // lands exactly on the start of the frame. For frame 1 this is 0.25 - 1/60.
        EXPECT_FLOAT_EQ(animation.elapsed, static_cast<float>(c.shown) * 0.25f - kTick);
        Tick();
        animation.Draw({0, 0}, 1, 1, 1, 1);
        EXPECT_EQ(animation.GetCurFrameNum(), c.shown);
    }

    // A step longer than a frame leaves a negative time for one frame,
    // which counts back from the last frame.
    AnimatedSprite animation;
    animation.Load("four");
    Tick(0.6f);
    animation.SetFirstFrame();
    EXPECT_TRUE(animation.cycle);
    EXPECT_FLOAT_EQ(animation.elapsed, -0.6f);
    // -0.6 / 0.25 is -2.4, cut towards zero to -2; adding the 4 frames gives 2.
    EXPECT_EQ(animation.GetCurFrameNum(), 2); // -2 mod 4
}

TEST_F(AnimatedSpriteTest, TheCycleFlagMarksFrameZero)
{
    // Previous and current frame 0: every Draw form reports it, the quad form does not.
    AnimatedSprite still;
    still.Load("four");
    still.Draw({0, 0}, 1, 1, 1, 1);
    EXPECT_TRUE(still.cycle);
    const Vector2 points[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    still.DrawQuad(points, points);
    EXPECT_FALSE(still.cycle);

    // From frame 3 to frame 0: both report it.
    struct WrapCase {
        const char* form;
        bool justWrapped; // only the step onto frame 0 counts
        void (*draw)(AnimatedSprite&);
    };
    const WrapCase forms[] = {
        {"Draw", false,
         [](AnimatedSprite& a) {
             a.Draw({0, 0}, 1, 1, 1, 1);
         }},
        {"DrawCR", false,
         [](AnimatedSprite& a) {
             a.DrawCR({0, 0}, 1, 0, 1, 1, 1, 1);
         }},
        {"DrawQuad", true,
         [](AnimatedSprite& a) {
             const Vector2 p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
             a.DrawQuad(p, p);
         }},
        {"DrawQuad8", true,
         [](AnimatedSprite& a) {
             a.DrawQuad({0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, 1, 1, 1, 1);
         }},
        {"DrawPathed", true,
         [](AnimatedSprite& a) {
             a.DrawPathed({{0, 0}, {10, 0}}, 1, 1, 1, 1, 1, 1);
         }},
    };
    for (const WrapCase& f : forms) {
        SCOPED_TRACE(f.form);
        AnimatedSprite animation;
        animation.Load("four");
        // The previous frame comes from the time before the step and the current one from the time
        // after it: 0.9 / 0.25 gives 3, and 1.1 / 0.25 gives 4, which wraps to 0.
        animation.elapsed = 0.9f;
        Tick(0.2f);
        f.draw(animation);
        EXPECT_EQ(animation.prev_frame, 3);
        EXPECT_EQ(animation.cur_frame, 0);
        EXPECT_TRUE(animation.cycle);
        // From 0 to 1 only the Draw forms report it, from 1 to 2 none.
        Tick(0.3f);
        f.draw(animation);
        // The Draw forms set the flag when either the previous or the current frame is 0; the
        // others need a current frame 0 reached from a different one.
        EXPECT_EQ(animation.cycle, !f.justWrapped);
        Tick(0.25f);
        f.draw(animation);
        EXPECT_FALSE(animation.cycle);
    }

    AnimatedSprite one;
    one.Load("one");
    for (int i = 0; i < 5; ++i) {
        Tick(0.07f);
        one.Draw({0, 0}, 1, 1, 1, 1);
        // With a single frame both the previous and the current frame are 0, so Draw sets the flag
        // whatever the time.
        EXPECT_TRUE(one.cycle);
    }
}

TEST_F(AnimatedSpriteTest, AnimationsOfOneEntryShowTheirOwnFlips)
{
    AnimatedSprite mirrored, plain;
    mirrored.Load("quad");
    plain.Load("quad");
    mirrored.SetFlip(true, false);
    // Both animations draw the same sprite. The second pass shows that drawing the plain one has
    // not undone the mirroring of the other.
    for (int i = 0; i < 2; ++i) {
        gl->BeginFrame(64, 64);
        mirrored.DrawCR({32, 32}, 16, 0, 1, 1, 1, 1);
        EXPECT_EQ(gl->ReadPixel(16, 16), kGreen);
        gl->BeginFrame(64, 64);
        plain.DrawCR({32, 32}, 16, 0, 1, 1, 1, 1);
        EXPECT_EQ(gl->ReadPixel(16, 16), kRed);
    }
    // The last draw was the plain one, so the getters too must answer with the flip of the
    // animation asked, not with what was last left in the shared sprite.
    EXPECT_TRUE(mirrored.GetCurFrame().flipX);
    EXPECT_FALSE(plain.GetCurFrame2()->flipX);
}

TEST_F(AnimatedSpriteTest, TheScaleMultipliesEveryScaledDraw)
{
    AnimatedSprite animation;
    animation.Load("one");
    animation.scale = 8;
    animation.DrawS({0, 0}, 2, 1, 1, 1, 1);
    // 2 texels x 2 x 8 = 32 pixels from the corner, so 30 lies inside and 33 outside.
    EXPECT_EQ(gl->ReadPixel(30, 30), kGreen);
    EXPECT_EQ(gl->ReadPixel(33, 33), kBlack);
    gl->BeginFrame(64, 64);
    // Half sizes 1 x 2 x 8 and 1 x 1 x 8.
    animation.DrawCRS({32, 32}, 2, 1, 0, 1, 1, 1, 1);
    // The half sizes 16 and 8 span 16 to 48 across and 24 to 40 up; the three pixels lie just
    // inside or just outside those edges.
    EXPECT_EQ(gl->ReadPixel(17, 39), kGreen);
    EXPECT_EQ(gl->ReadPixel(15, 30), kBlack);
    EXPECT_EQ(gl->ReadPixel(32, 41), kBlack);
}

TEST_F(AnimatedSpriteTest, GetBoxMeasuresTheFirstFrame)
{
    AnimatedSprite animation;
    animation.Load("sizes");
    // 0.15 / 0.1 selects the 2 x 2 frame, yet the box keeps the 6 x 2 size of frame 0, so it does
    // not change while the animation plays.
    animation.elapsed = 0.15f;
    EXPECT_EQ(animation.GetCurFrameNum(), 1);
    const Box2 box = animation.GetBox();
    EXPECT_EQ(box.max, Vector2(6, 2));
    EXPECT_EQ(box.min, Vector2(0, 0));
}

TEST_F(AnimatedSpriteTest, FrameWideSettingsReachEveryFrame)
{
    AnimatedSprite animation;
    animation.Load("four");
    animation.SetBlendFunc(1);
    animation.SetFilter(4);
    animation.SetRepeat(true, false);
    for (Sprite* frame : animation.frames) {
        EXPECT_EQ(frame->blend, 1u);
        EXPECT_EQ(frame->filter, 4u);
        EXPECT_TRUE(frame->repeatS);
        // Dropped from video memory here so that the residency check below proves that Reload
        // brought each texture back.
        frame->DeleteFromVideoMemory();
    }
    animation.Reload();
    for (Sprite* frame : animation.frames)
        EXPECT_TRUE(frame->texture->IsResident());

    Sprite extra("f0.tga");
    // Add keeps the pointer it is given, so the caller's sprite has to outlive its use by the
    // animation.
    animation.Add(&extra);
    EXPECT_EQ(animation.frames.back(), &extra);

    // Copies share the frames and the playing state.
    animation.elapsed = 0.5f;
    const AnimatedSprite copy = animation;
    EXPECT_EQ(copy.frames, animation.frames);
    EXPECT_EQ(copy.elapsed, 0.5f);
}

TEST_F(AnimatedSpriteTest, ReverseFramesKeepsTheFrameOnShow)
{
    AnimatedSprite animation;
    animation.Load("four");
    // f1 moves from index 1 to index 2 when the order is reversed, so ReverseFrames has to shift
    // the time as well, or f2 would take its place on show.
    animation.elapsed = 0.3f; // f1
    const Sprite* shown = animation.frames[1];
    animation.ReverseFrames();
    EXPECT_EQ(animation.frames[0]->name, "f3.tga");
    EXPECT_EQ(animation.frames[3]->name, "f0.tga");
    Tick();
    EXPECT_EQ(Shown(animation), kGreen);
    EXPECT_EQ(animation.GetCurFrame2(), shown);
}

TEST_F(AnimatedSpriteTest, CrossFadeBlendsTheNeighbouringFrames)
{
    AnimatedSprite animation;
    animation.Load("four");
    animation.cross_fade = true;
    animation.elapsed = 0.3125f; // frame 1, a quarter shown: w = 0.75
    // Marks this tick as already counted; otherwise the draw could add a step and change the
    // weight.
    animation.last_tick = GameEngine::GetGameTime();
    animation.DrawQuad({0, 0}, {0, 0}, {64, 0}, {1, 0}, {64, 64}, {1, 1}, {0, 64}, {0, 1}, 1, 1, 1, 1);
    // Green over red, then blue at 0.75 over it.
    const Pixel p = gl->ReadPixel(32, 32);
    // Blue at 0.75 gives 255 x 0.75 = 191 and leaves 255 x 0.25 = 64 of the green; nothing of the
    // red remains, as the green covered it fully. The tolerance of 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(p[0], 0, 2);
    EXPECT_NEAR(p[1], 64, 2);
    EXPECT_NEAR(p[2], 191, 2);

    animation.cross_fade = false;
    gl->BeginFrame(64, 64);
    animation.DrawQuad({0, 0}, {0, 0}, {64, 0}, {1, 0}, {64, 64}, {1, 1}, {0, 64}, {0, 1}, 1, 1, 1, 1);
    // The same time without the fade shows frame 1 alone.
    EXPECT_EQ(gl->ReadPixel(32, 32), kGreen);
}

TEST_F(AnimatedSpriteTest, AnAnimationWithoutFramesDrawsAndAnswersSafely)
{
    AnimatedSprite animation;
    // With a tick passed the draws have time to add, and the frame number must still come out as 0
    // although there is no frame count to divide by.
    Tick();
    animation.Draw({0, 0}, 1, 1, 1, 1);
    animation.DrawCR({0, 0}, 1, 0, 1, 1, 1, 1);
    animation.DrawPathed({{0, 0}, {9, 9}}, 1, 1, 1, 1, 1, 1);
    animation.SetCurFrame(2);
    animation.ReverseFrames();
    animation.SetFlip(true, true);
    EXPECT_EQ(animation.GetCurFrameNum(), 0);
    EXPECT_EQ(animation.GetCurFrame2(), nullptr);
    // This form cannot answer with null as GetCurFrame2 does, so the sign of no frame is a sprite
    // without a texture.
    EXPECT_EQ(animation.GetCurFrame().texture, nullptr);
    EXPECT_EQ(animation.GetBox().max, Vector2());
    EXPECT_EQ(gl->ReadPixel(1, 1), kBlack);
}

} // namespace
