/*
 * Loads whole levels of the sample pack and checks the decoration objects in them, then plays one
 * keyframe animation without a level. Time moves by hand: each frame sets a delta of 1/60 s and
 * then updates either the whole game or the one object under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "app/files/AssetIndex.h"
#include "app/engine/GameEngine.h"
#include "app/engine/GameSystem.h"
#include "effects/decoration/AniPlayer.h"
#include "effects/water/Snow.h"
#include "effects/decoration/TreeFace.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "hero/Hero.h"
#include "platform/AssetManager.h"
#include "support/SamplePack.h"
#include "world/Game.h"

namespace {

// The sample pack's levels, loaded whole by the world.
class DecorationLevelTest : public SamplePackTest {
protected:
    void SetUp() override
    {
        SamplePackTest::SetUp();
        Sprite::LoadTgiFils();
    }
};

TEST_F(DecorationLevelTest, TheFactoryBuildsEveryDecorationClassOfTheSampleLevels)
{
    // A count of 0 is a check as well: the level must hold no object of that class.
    const std::map<std::string, std::map<std::string, size_t>> levels = {
        {"forest03.bin", {{"RopeBridge", 1}, {"Vodopad", 1}, {"TreeFace", 1}, {"Torch", 3}, {"Ray", 2}}},
        {"hell01.bin", {{"Vodopad", 1}, {"Torch", 3}, {"Snow", 0}}},
        {"winter01.bin", {{"Snow", 1}, {"Plankton", 0}}},
        {"water01.bin", {{"Plankton", 1}, {"Torch", 0}}},
    };
    for (const auto& level : levels) {
        Game game;
        game.Load(level.first);
        for (const auto& expected : level.second)
            EXPECT_EQ(game.GetObjects(expected.first).size(), expected.second) << level.first << " " << expected.first;
        for (GameObject* snow : game.GetObjects("Snow"))
            EXPECT_EQ(static_cast<Snow*>(snow)->flakes.size(), 100u);
        // These frames have no expectations; they show that a loaded level can be updated and
        // drawn.
        for (int i = 0; i < 5; ++i) {
            GameEngine::SetDeltaTime(1.0f / 60.0f);
            game.Update();
            game.Draw();
        }
    }
}

TEST_F(DecorationLevelTest, TheTreeFaceWakesWhileTheHeroIsNearAndFallsAsleepWhenHeLeaves)
{
    Game game;
    game.Load("forest03.bin");
    ASSERT_EQ(game.GetObjects("TreeFace").size(), 1u);
    TreeFace* face = static_cast<TreeFace*>(game.GetObjects("TreeFace").front());
    Hero* hero = Hero::Instance();
    ASSERT_NE(hero, nullptr);
    const Vector2 near = face->GetCameraBox().GetCentre();
    const Vector2 far = near + Vector2(2000, 0);
    struct Step {
        Vector2 at;
        int frames;
        float wake;
    };
    // Two units of wake a second, held within 0..1.
    const Step steps[] = {{near, 15, 0.5f}, {near, 30, 1.0f}, {far, 6, 0.8f}, {far, 60, 0.0f}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            // The game itself is not updated, so the hero is where the test puts him.
            hero->MoveTo(s.at);
            GameEngine::SetDeltaTime(1.0f / 60.0f);
            face->Update();
        }
        EXPECT_NEAR(face->wake, s.wake, 1e-4f) << s.frames;
    }
    face->Draw();
}

TEST_F(DecorationLevelTest, TheSampleKeyframeAnimationPlaysThroughItsClip)
{
    AniPlayer player;
    player.Load("keyframe_sun.ini");
    ASSERT_EQ(player.objects.size(), 2u);
    EXPECT_GT(player.width, 0);
    EXPECT_GT(player.height, 0);
    player.Reset(AniPlayer::kOnce);
    // The cap of 200 frames, about 3.3 s, ends the loop if the clip never does; IsEnd is therefore
    // checked again afterwards.
    for (int i = 0; i < 200 && !player.IsEnd(); ++i) {
        GameEngine::SetDeltaTime(1.0f / 60.0f);
        player.Update();
        player.DrawClip(Vector2(100, 100), Box2(Vector2(260, 260), Vector2(100, 100)));
    }
    EXPECT_TRUE(player.IsEnd());
    EXPECT_FALSE(player.objects[1].show);
}

}  // namespace
