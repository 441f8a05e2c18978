/*
 * Draws a layered backdrop: a sky that does not scroll, two scrolling bands and the decorations of
 * one world. InitWorld turns that world's table into five parallel vectors and has to run before
 * any decorations appear. Draw then places everything from the scroll position x and the game
 * time, under one slowly changing zoom. Nearer layers scroll faster, which gives the depth: about
 * 0.28 of x for the far band, 0.43 for the near band, then 0.5 and 0.7 for the decorations.
 */
#include "ui/map/MBack.h"

#include <cmath>
#include <vector>

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"

namespace {

// Parallax of the two decoration depths. DrawWorld adds 1 to it, so far pieces move at 0.5 and
// near ones at 0.7 of the scroll.
constexpr float kFar = -0.5f;
constexpr float kNear = -0.3f;
// The decorations are laid out on a stage this wide, centred on the screen.
constexpr float kStage = 900.0f;
// The bands are drawn this wide, a little more than any screen.
constexpr float kBandWidth = 1124.0f;
// The breathing zoom, its pace and the sway's amplitudes.
constexpr float kBreath = 1.05f;
constexpr float kBreathDepth = 0.04f;
constexpr float kPace = 0.3f;
const Vector2 kSway(30.0f, 20.0f);

// How a decoration stands: on the ground, or hanging from the top edge
// mirrored both ways or only upside down.
enum class Hang { No, Both, Vertical };

struct Decoration {
    const char* picture;
    float parallax;
    float scale;
    // x counts from the stage's left edge. A hanging piece uses only x, as InitWorld replaces its
    // y.
    Vector2 position;
    float brightness;
    Hang hang = Hang::No;
    // A hanging piece reaches this far above the screen's top edge.
    float reach = 0.0f;
};

using Decorations = std::vector<Decoration>;

constexpr float kHangReach = 20.0f;
const char* const kMist = "smog1.tga.32";

// The two mist banks of the far layer, shared by several worlds.
Decorations Mist()
{
    return {{kMist, kFar, 2.7f, Vector2(0.0f, -100.0f), 1.0f}, {kMist, kFar, 2.6f, Vector2(500.0f, -100.0f), 1.0f}};
}

// The order matters, since pieces are drawn in list order: with far pieces in a, mist in b and
// near pieces in c, the mist covers the far ones and lies behind the near ones.
Decorations Joined(Decorations a, const Decorations& b, const Decorations& c)
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

Decorations Forest()
{
    const char* tree = "decor_treehouse.tga";
    return Joined({{tree, kFar, 0.7f, Vector2(0.0f, 0.0f), 1.0f},
                   {tree, kFar, 0.6f, Vector2(500.0f, 0.0f), 1.0f},
                   {tree, kFar, 0.7f, Vector2(1100.0f, 0.0f), 1.0f}},
                  Mist(), {{tree, kNear, 1.2f, Vector2(60.0f, 0.0f), 1.0f}});
}

// Caves and hell share one layout: standing pieces, then pieces hanging
// from the top.
Decorations Underground(const char* big, const char* small)
{
    // Far pieces have brightness 0.5 and near ones 1, which sets the two depths apart.
    return {
        {big, kFar, 0.879f, Vector2(-50.0f, -10.0f), 0.5f},
        {small, kFar, 0.86f, Vector2(400.0f, -10.0f), 0.5f},
        {big, kFar, 0.79f, Vector2(700.0f, -10.0f), 0.5f},
        {big, kNear, 1.25f, Vector2(0.0f, -10.0f), 1.0f},
        {big, kNear, 1.05f, Vector2(490.0f, -10.0f), 1.0f},
        {big, kFar, 0.879f, Vector2(-50.0f, 0.0f), 0.5f, Hang::Both, kHangReach},
        {big, kFar, 0.86f, Vector2(350.0f, 0.0f), 0.5f, Hang::Both, kHangReach},
        {big, kFar, 0.79f, Vector2(600.0f, 0.0f), 0.5f, Hang::Both, kHangReach},
        {small, kNear, 1.425f, Vector2(0.0f, 0.0f), 1.0f, Hang::Both, kHangReach},
        {big, kNear, 0.905f, Vector2(300.0f, 0.0f), 1.0f, Hang::Both, kHangReach + 10.0f},
        {small, kNear, 1.305f, Vector2(700.0f, 0.0f), 1.0f, Hang::Vertical, kHangReach},
    };
}

Decorations Egypt()
{
    const char* statue = "kalonna_statuya.tga";
    return {
        {statue, kFar, 0.6f, Vector2(-40.0f, 0.0f), 0.9f},    {statue, kFar, 0.55f, Vector2(230.0f, 0.0f), 0.9f},
        {statue, kFar, 0.6f, Vector2(520.0f, 0.0f), 0.9f},    {statue, kFar, 0.55f, Vector2(800.0f, 0.0f), 0.9f},
        {statue, kNear, 1.1f, Vector2(0.0f, -20.0f), 1.0f},   {statue, kNear, 1.0f, Vector2(320.0f, -20.0f), 1.0f},
        {statue, kNear, 1.1f, Vector2(620.0f, -20.0f), 1.0f}, {statue, kNear, 1.2f, Vector2(880.0f, -20.0f), 1.0f},
    };
}

Decorations Winter()
{
    return Joined({{"tree1.tga", kFar, 0.8f, Vector2(0.0f, 0.0f), 0.9f},
                   {"tree2.tga", kFar, 0.7f, Vector2(300.0f, 0.0f), 0.9f},
                   {"tree3.tga", kFar, 0.75f, Vector2(560.0f, 0.0f), 0.9f},
                   {"tree1.tga", kFar, 0.6f, Vector2(820.0f, 0.0f), 0.9f}},
                  Mist(), {{"tree1.tga", kNear, 1.3f, Vector2(80.0f, -10.0f), 1.0f}});
}

Decorations Underwater()
{
    const char* light = "atlantis_coustic23.tga";
    return Joined({{light, kFar, 0.9f, Vector2(0.0f, 0.0f), 0.9f},
                   {light, kFar, 0.8f, Vector2(350.0f, 0.0f), 0.9f},
                   {light, kFar, 0.9f, Vector2(700.0f, 0.0f), 0.9f}},
                  Mist(),
                  {{light, kNear, 1.2f, Vector2(100.0f, -20.0f), 1.0f},
                   {light, kNear, 1.4f, Vector2(600.0f, -20.0f), 1.0f}});
}

Decorations Halloween()
{
    const char* one = "green_tree_1.tga";
    const char* two = "green_tree_2.tga";
    return Joined({{one, kFar, 0.7f, Vector2(-30.0f, 0.0f), 0.9f},
                   {two, kFar, 0.6f, Vector2(200.0f, 0.0f), 0.9f},
                   {two, kFar, 0.65f, Vector2(450.0f, 0.0f), 0.9f},
                   {one, kFar, 0.6f, Vector2(680.0f, 0.0f), 0.9f},
                   {one, kFar, 0.5f, Vector2(880.0f, 0.0f), 0.9f}},
                  Mist(),
                  {{one, kNear, 1.1f, Vector2(0.0f, -10.0f), 1.0f},
                   {two, kNear, 1.0f, Vector2(400.0f, -10.0f), 1.0f},
                   {one, kNear, 1.3f, Vector2(760.0f, -10.0f), 1.0f}});
}

Decorations WorldDecorations(int world)
{
    // An unknown world gives an empty list, so only the sky and the bands are drawn.
    switch (world) {
    case 0: return Forest();
    case 1: return Underground("stalaktit_9.tga", "stalaktit_8.tga");
    case 2: return Egypt();
    case 3: return Winter();
    case 4: return Underwater();
    case 5: return Halloween();
    case 6: return Underground("hs9.tga", "hs3.tga");
    default: return {};
    }
}

// A copy that repeats sideways, for a band wider than its picture.
Sprite Band(const Sprite& picture)
{
    // Working on a copy leaves the member sprite's own repeat setting alone.
    Sprite band = picture;
    band.SetRepeat(true, false);
    return band;
}

void Quad(Sprite& picture, const Vector2& min, const Vector2& max, float u0, float u1, float v1, float alpha)
{
    picture.DrawQuad(Vector2(min.x, min.y), Vector2(u0, 0.0f), Vector2(min.x, max.y), Vector2(u0, v1),
                     Vector2(max.x, max.y), Vector2(u1, v1), Vector2(max.x, min.y), Vector2(u1, 0.0f), 1.0f, 1.0f,
                     1.0f, alpha);
}

} // namespace

MBack::MBack() = default;

MBack::~MBack() = default;

void MBack::InitWorld(int world_)
{
    // The five vectors are cleared and filled together, because DrawWorld uses one index for all
    // of them.
    decorPictures.clear();
    decorScales.clear();
    decorParallax.clear();
    decorPositions.clear();
    decorBrightness.clear();
    world = world_;
    const float H = DXRenderSystem::screen_size.y;
    for (const Decoration& record : WorldDecorations(world)) {
        Sprite picture(record.picture);
        Vector2 position = record.position;
        if (record.hang != Hang::No) {
            picture.SetFlip(record.hang == Hang::Both, true);
            // Puts the scaled top edge at H + reach. With H = 768, height 400, scale 0.8 and reach
            // 20, y = 768 - 320 + 20 = 468 and the top is at 788. The result is stored, so a
            // change of screen height shows only after another InitWorld.
            position.y = H - picture.height * record.scale + record.reach;
        }
        decorPictures.push_back(picture);
        decorScales.push_back(record.scale);
        decorParallax.push_back(Vector2(record.parallax, 0.0f));
        decorPositions.push_back(position);
        decorBrightness.push_back(record.brightness);
    }
}

void MBack::Draw(float x, float alpha)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float t = kPace * GameEngine::GetGameTime();
    // The two sways run at different rates, so the sideways and vertical motions drift out of
    // step.
    const float d = std::sin(1.32f * t);
    const float e = std::sin(0.77f * t);
    // Runs from 1.01 to 1.09; staying above 1 keeps the sky from shrinking below the screen's
    // size.
    const float zoom = kBreath + kBreathDepth * std::sin(t);
    GameEngine::PushMatrix();
    GameEngine::Scale(zoom, zoom);
    Sprite skyBand = Band(sky);
    Sprite farBand = Band(backLayer);
    Sprite nearBand = Band(frontLayer);
    Quad(skyBand, Vector2(-0.5f, -0.5f), Vector2(W + 0.5f, H + 0.5f), 0.0f, 1.0f, 1.0f, alpha);
    // The width and backHeight are divisors below, so a zero in either skips the band.
    if (farBand.texture && farBand.width > 0.0f && backHeight > 0.0f) {
        // The picture keeps its proportions at the band's height.
        const float f = 1024.0f / (backHeight / farBand.height) / farBand.width;
        // f is the part of the picture that the band shows: a 1024 x 256 picture at backHeight 512
        // gives 1024 / 2 / 1024 = 0.5. Because x is multiplied by f, 4000 units of x scroll one
        // full band width whatever the picture's size.
        const float u0 = x * f / 4000.0f - 0.003f * d;
        Quad(farBand, Vector2(0.0f, 0.0f), Vector2(kBandWidth, backHeight), u0, u0 + f, 1.0f, alpha);
    }
    if (nearBand.texture) {
        // The band shows 1.3 pictures, and 2000 units of x scroll it by one picture.
        const float u0 = x / 2000.0f - 0.006f * d;
        Quad(nearBand, Vector2(0.0f, 0.0f), Vector2(kBandWidth, frontHeight), u0, u0 + 1.3f, 0.99f, alpha);
    }
    // Each world begins 1.5 screens after the one before: with W = 1024, world 2 has its zero at x
    // = 3072. The vertical sway runs from -40 to 0, so it never lifts the standing pieces.
    DrawWorld(x - 1.5f * W * static_cast<float>(world), alpha, Vector2(kSway.x * d, kSway.y * e - kSway.y));
    GameEngine::PopMatrix();
}

void MBack::DrawWorld(float xw, float alpha, Vector2 sway)
{
    const float W = DXRenderSystem::screen_size.x;
    for (size_t i = 0; i < decorPictures.size(); ++i) {
        const Vector2& parallax = decorParallax[i];
        const Vector2& base = decorPositions[i];
        const float depth = 1.0f + parallax.x;
        // Centres the stage, then scrolls: W = 1024, base.x = 60, xw = 100 and depth 0.7 give 62 +
        // 60 - 70 = 52 before the sway.
        const Vector2 at((W - kStage) / 2.0f + base.x - depth * xw + sway.x * depth,
                         base.y - parallax.y * xw + sway.y * depth);
        const float b = decorBrightness[i];
        decorPictures[i].DrawS(at, decorScales[i], b, b, b, alpha);
    }
}
