/*
 * Builds a palm from a stem picture, chosen at random or kept from the record, and a set of
 * leaves. Each Update sets every leaf's sway from the game time and its own phase, then rebuilds
 * it at the crown; Draw paints the stem first, so the leaves cover its top.
 */
#include "effects/decoration/Palm.h"

#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"

Palm::Palm(File& file, const std::string& name) : LoadedGameObject(file, name, false)
{
    static const char* const kStems[] = {nullptr, "palm_stem_01.tga", "palm_stem_02.tga"};
    // 0 keeps the record's own stem.
    if (const char* stem = kStems[rand2() % 3])
        sprite.Load(stem);
    for (int i = 0; i < kLeaves; ++i)
        leaves.emplace_back();
}

Palm::~Palm() = default;

Vector2 Palm::Crown() const
{
    return position + Vector2(sprite.width * 0.5f, sprite.height - 10.0f);
}

void Palm::Update()
{
    const float time = GameEngine::GetGameTime();
    for (PalmLeaf& leaf : leaves) {
        leaf.sway = 0.8f * std::sin(time + leaf.phase);
        leaf.Update(Crown());
    }
}

void Palm::Draw()
{
    sprite.Draw(position, colour[0], colour[1], colour[2], colour[3]);
    for (PalmLeaf& leaf : leaves)
        leaf.Draw(colour[0], colour[1], colour[2], colour[3]);
}

Box2 Palm::GetCameraBox() const
{
    const Box2 box = GetSpriteBox();
    // Box2 takes its upper corner first.
    return Box2(box.max + Vector2(256.0f, 128.0f), box.min - Vector2(256.0f, 16.0f));
}
