/*
 * Hangs a coin on a sine wave about a rest point and gives it to the hero on contact. Both
 * constructors end in SetUp, which takes the rest point and box size from the loaded picture
 * before the first bob moves it. After that the magnet shifts only rest_centre and Bob derives
 * position from it, so the bob never accumulates.
 */
#include "hero/pickups/Monetka.h"

#include <cmath>
#include <utility>

#include "hero/Hero.h"
#include "hero/pickups/MagnetPull.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RegistryNumber.h"

namespace {

constexpr int kCodeZLevel = 8;
constexpr int kMagnetFrames = 10;
constexpr int kShadowKind = 1;
// The bob: a quarter of the picture's height, in phase along x.
constexpr float kBobShare = 0.25f;
constexpr float kBobWave = 60.0f;
constexpr float kBobRate = 3.0f;

float Clock()
{
    const Game* game = Game::Instance();
    return game ? game->level_time : 0.0f;
}

}  // namespace

Monetka::Monetka(File& file, const std::string& key, const TiXmlElement* entry)
    : LoadedGameObject(file, key, false)
{
    SetUp(RegistryInt(entry, "Type", 0, {0, 3}));
}

Monetka::Monetka(int type, const Vector2& position) : LoadedGameObject("empty.tga", position, kCodeZLevel)
{
    shadow_build = true;
    shadow_value2 = kShadowKind;
    SetUp(type);
}

void Monetka::SetUp(int type)
{
    animation.Load(AnimationOf(type));
    value = ValueOf(type);
    picture_box = GetSpriteBox();
    rest_centre = picture_box.GetCentre();
    pickup_box = picture_box;
    shadow_animation = animation;
    Bob();
    picture_box = GetSpriteBox();
    // A checkpoint reload builds the level's coins again: they count once.
    if (Game* game = Game::Instance(); game && game->loading)
        ++game->coins_total;
}

void Monetka::Bob()
{
    // The offset comes from level time, not from the last offset. A picture 40 high swings 10 up
    // and 10 down about every 2.1 s (2 pi / 3), and coins about 377 apart in x (60 * 2 pi) move
    // together, so a row ripples.
    const float amplitude = kBobShare * picture_box.GetHeight();
    position = rest_centre + Vector2(0.0f, amplitude * std::sin(position.x / kBobWave + kBobRate * Clock()));
}

void Monetka::EnableMoveCenter(const Vector2&)
{
    magnet_frames = kMagnetFrames;
}

void Monetka::Update()
{
    const float dt = FrameDeltaTime();
    PhysicsHeroObject* body = GetHeroPhysics();
    // The pull comes before the off-screen test, so the magnet also moves coins that are out of
    // view.
    if (magnet_frames > 0) {
        --magnet_frames;
        Vector2 velocity;
        if (body && MagnetVelocity(body->GetAABB().GetCentre() - rest_centre, velocity)) {
            rest_centre += velocity * dt;
            StartShine(shine);
        } else {
            shine = -1.0f;
        }
        UpdateCameraBoxC();
    }
    // Off screen and not pulled, a coin does nothing.
    if (!drawn && magnet_frames <= 0)
        return;
    Bob();
    // The box follows the bob, so contact is tested around the bobbing position, not the rest
    // point.
    pickup_box.Set1(position, picture_box.GetHalfSize());
    const Hero* hero = Hero::Instance();
    if (body && hero && alive && !hero->IsDead() && body->GetAABB().TestIntersection(pickup_box))
        Take(*this, position, animation, value);
    scale = 1.0f;
    StepShine(shine, dt);
}

void Monetka::Draw()
{
    DrawShining(animation, position, colour, shine);
}

void Monetka::SwapShadowSprite()
{
    std::swap(animation, shadow_animation);
}
