/*
 * Drives the static GameEngine calls against a live GL context and checks what they leave behind
 * in GL, in the sprite and in DXRenderSystem. Matrix results are read back from GL itself, so a
 * call that never reaches the renderer fails here.
 */
#include <GLES/gl.h>

#include <array>

#include "GraphicsFixture.h"
#include "PictureBytes.h"
#include "PictureFolder.h"
#include "app/engine/GameEngine.h"

namespace {

using GameEngineRenderTest = GraphicsTest;

std::array<float, 16> ModelView()
{
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

TEST_F(GameEngineRenderTest, MatrixCallsReachTheGameSystemsRenderer)
{
    EXPECT_EQ(GameEngine::GetRender(), game_system.render);
    EXPECT_EQ(GameEngine::GetMaxAspectRatio(), 1024u);
    GameEngine::LoadIdentity();
    GameEngine::PushMatrix();
    GameEngine::Translate(5.0f, 6.0f);
    GameEngine::Scale(2.0f, 3.0f);
    // GL returns the matrix by columns, so the scale is at 0 and 5 and the translation at 12 and
    // 13. Translating before scaling keeps the offset at 5 and 6; the other order would give 10
    // and 18.
    std::array<float, 16> m = ModelView();
    EXPECT_FLOAT_EQ(m[0], 2.0f);
    EXPECT_FLOAT_EQ(m[5], 3.0f);
    EXPECT_FLOAT_EQ(m[12], 5.0f);
    EXPECT_FLOAT_EQ(m[13], 6.0f);
    GameEngine::PopMatrix();
    m = ModelView();
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    EXPECT_FLOAT_EQ(m[12], 0.0f);
}

TEST_F(GameEngineRenderTest, TextureReleasesLeaveEachTextureToItsNextUse)
{
    PictureFolder folder;
    folder.Add("a.tga", TrueColourTga(1, 1, 24, {1, 2, 3}));
    SimpleSprite& sprite = *registry().Load("a.tga", -1, 0, 0, 0, 0);
    GameEngine::FilterAllTextures();
    EXPECT_FALSE(sprite.IsResident());
    // Binding makes the texture resident again, so the check after ReInit sees a release of its
    // own.
    sprite.BindTexture();
    GameEngine::ReInit(0, 0, 0, false);
    EXPECT_FALSE(sprite.IsResident());
    sprite.BindTexture();
    EXPECT_TRUE(sprite.IsResident());
}

TEST_F(GameEngineRenderTest, TheWorkScreenSetsTheVirtualScreenAgain)
{
    GameEngine::SetWorkSkreen(1024, 768);
    EXPECT_FLOAT_EQ(DXRenderSystem::screen_size.y, 720.0f);
    GameEngine::SetWorkSkreen(1280, 720);
    EXPECT_FLOAT_EQ(DXRenderSystem::screen_size.y, 600.0f);
}

} // namespace
