/*
 * Draws a waterfall or lava fall as a textured band and animates the foam at its foot. The
 * constructor works out the fall's box and picks the band picture, and the level-loaded event then
 * builds the vertex arrays. From then on Draw moves the lower vertices to the current water
 * surface and scrolls the texture by game time, while Update ages the puffs and spawns new ones.
 * Band and foam both ask SplineWater for the surface; where it finds none, the band ends at the
 * box bottom and no foam appears.
 */
#include "effects/water/Vodopad.h"

#include <algorithm>
#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "app/core/Line2.h"
#include "world/FrameStep.h"
#include "effects/water/SplineWater.h"
#include "graphics/DXRenderSystem.h"
#include "world/Game.h"

namespace {

constexpr double kPi = 3.14159265358979;
// End segments of the surface are this many times as likely to get foam.
constexpr int kEndWeight = 5;

// Steps through the odd entries, since the array holds u, v pairs; an empty array gives 0.
float LargestV(const std::vector<float>& uv)
{
    float m = 0.0f;
    for (size_t i = 1; i < uv.size(); i += 2)
        m = std::max(m, uv[i]);
    return m;
}

}  // namespace

Vodopad::Vodopad(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (points.size() != 2)
        AppError("Vodopad Frames size != 2");
    band.Load(key.compare(0, 16, "vodopad_lava.tgi") == 0 ? "lava_front.tga.32" : "vodopad_front.tga.32", 0);
    band.SetRepeat(false, true);
    band.blend = 2;
    no_stencil = true;
    fall_min = Vector2(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y));
    fall_max = Vector2(std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y)) +
               Vector2(sprite.width, sprite.height);
    // Without a Game no handler is added, so the vertex arrays stay empty and Draw skips the band.
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &Vodopad::OnLoadLevel));
}

std::vector<Vector2> Vodopad::SurfacePoints() const
{
    std::vector<Vector2> p;
    // One point alone makes no band; it is taken for no water.
    if (SplineWater::GetPoints(fall_min.x, fall_max.x, p) && p.size() >= 2)
        return p;
    const float x0 = fall_min.x;
    const float w = fall_max.x - fall_min.x;
    const float y0 = fall_min.y;
    return {Vector2(x0, y0), Vector2(x0 + 0.33f * w, y0), Vector2(x0 + 0.66f * w, y0), Vector2(fall_max.x, y0)};
}

void Vodopad::OnLoadLevel()
{
    const std::vector<Vector2> p = SurfacePoints();
    // SurfacePoints returns at least two points, so this divisor is 1 or more.
    const float last = static_cast<float>(p.size() - 1);
    band_xyz.clear();
    band_uv_a.clear();
    band_uv_b.clear();
    for (size_t i = 0; i < p.size(); ++i) {
        const float u = static_cast<float>(i) / last;
        // Each surface point gives two vertices: itself, then one straight above it at the box
        // top. Draw and ScrollTexture rely on this order when they index six coordinates and four
        // texture values per point.
        band_xyz.insert(band_xyz.end(), {p[i].x, p[i].y, 0.0f, p[i].x, fall_max.y, 0.0f});
        band_uv_a.insert(band_uv_a.end(), {u, 0.0f, u, 1.0f});
        band_uv_b.insert(band_uv_b.end(), {1.0f - u, 0.0f, 1.0f - u, 1.0f});
    }
}

void Vodopad::Update()
{
    const float dt = FrameDeltaTime();
    for (auto it = foam.begin(); it != foam.end();) {
        it->life -= dt;
        it = it->life > 0.0f ? it + 1 : foam.erase(it);
    }
    // The timer runs out in about a tenth of a second, and the frame that resets it to exactly 1
    // may spawn one puff. Puffs live one second, so about ten are alive at a time, below the cap.
    foam_timer -= 10.0f * dt;
    if (foam_timer < 0.0f)
        foam_timer = 1.0f;
    if (foam.size() < kMaxFoam && foam_timer == 1.0f)
        SpawnFoam();
}

void Vodopad::SpawnFoam()
{
    std::deque<Line2> lines;
    SplineWater::GetLines(fall_min.x, fall_max.x, lines);
    if (lines.empty())
        return;
    // Taken as copies because inserting into a deque invalidates references to its elements. With
    // six segments the list grows to 14 entries, and each end segment holds 5 of them.
    const Line2 first = lines.front();
    const Line2 last = lines.back();
    lines.insert(lines.begin(), kEndWeight - 1, first);
    lines.insert(lines.end(), kEndWeight - 1, last);
    const Line2& s = lines[rand2() % lines.size()];
    FoamPuff puff;
    puff.picture.Load(sprite.name.find("lava") != std::string::npos ? "lava_particle.tga" : "vodopad_particle.tga",
                      0);
    puff.position = s.a + (s.b - s.a) * fRandom(1.0f);
    puff.life = 1.0f;
    foam.push_back(puff);
}

float Vodopad::RepeatWidth() const
{
    // A fall with no width would divide by zero; one unit stands in.
    return std::max(fall_max.x - fall_min.x, 1.0f);
}

void Vodopad::ScrollTexture(std::vector<float>& uv, const std::vector<Vector2>& surface, double t,
                            double speed) const
{
    const double w = RepeatWidth();
    const size_t n = std::min(surface.size(), uv.size() / 4);
    for (size_t i = 0; i < n; ++i) {
        // Height is divided by the fall's width, so a repeat is as tall as the band is wide: a
        // fall 200 wide and 600 high shows three. Measuring v from the fixed box bottom keeps the
        // picture from stretching as the surface moves.
        uv[4 * i + 1] = static_cast<float>(speed * t + (surface[i].y - fall_min.y) / w);
        uv[4 * i + 3] = static_cast<float>(speed * t + (fall_max.y - fall_min.y) / w);
    }
    // Small values keep their precision; the repeat along v hides the jump.
    while (LargestV(uv) > 32.0f) {
        // The same whole number comes off every v, so the differences between vertices stay. At
        // speed 0.3 and time 200, the scroll part of 60 becomes 28.
        for (size_t i = 1; i < uv.size(); i += 2)
            uv[i] -= 32.0f;
    }
}

void Vodopad::Draw()
{
    const std::vector<Vector2> p = SurfacePoints();
    // The surface may now give a different number of points than at level load, so only pairs
    // present in both are moved.
    const size_t n = std::min(p.size(), band_xyz.size() / 6);
    for (size_t i = 0; i < n; ++i)
        band_xyz[6 * i + 1] = p[i].y;
    DXRenderSystem* render = GameEngine::GetRender();
    const double t = GameEngine::GetGameTime();
    const int count = static_cast<int>(band_xyz.size() / 3);
    if (render && count > 0) {
        ScrollTexture(band_uv_a, p, t, 0.3);
        band.blend = 0;
        band.ApplyParams();
        render->DrawTrianglesFanFats2(band_xyz.data(), band_uv_a.data(), count, 1.0f, 1.0f, 1.0f, 1.0f);
        if (isHQ()) {
            // The second layer uses mirrored u and a faster scroll, so its pattern does not move
            // in step with the first.
            ScrollTexture(band_uv_b, p, t, 0.7);
            render->DrawTrianglesFanFats2(band_xyz.data(), band_uv_b.data(), count, 0.6f, 1.0f, 1.0f, 1.0f);
        }
    }
    for (FoamPuff& puff : foam) {
        // Life runs from 1 to 0, so the sine is 0 at birth, 1 halfway and 0 at the end; the scale
        // goes from 2.625 to 3.5 and back.
        const float e = static_cast<float>(std::sin(puff.life * kPi));
        puff.picture.DrawCR(puff.position, 3.5f * (0.75f + 0.25f * e), 0.0f, 1.0f, 1.0f, 1.0f, 0.5f * e);
    }
}
