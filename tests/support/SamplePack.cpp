#include "support/SamplePack.h"

#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSpriteManager.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"
#include "support/GLContext.h"

void SamplePack::Enter()
{
    // Pictures load through the renderer and its texture registry.
    GLContext::WithRenderer();
    previous_root = AssetManager::GetRoot();
    AssetManager::SetRoot(TOBB_SAMPLE_ASSETS);
    ForgetAssetIndex();
    AnimatedSprite::LoadAniList();
}

void SamplePack::Leave()
{
    // The animations' frames point at the textures about to go.
    AnimatedSprite::ClearAniList();
    SimpleSpriteManager::Instance()->Clear();
    AssetManager::SetRoot(previous_root);
    ForgetAssetIndex();
}
