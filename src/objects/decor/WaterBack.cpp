/*
 * Rebuilds a grid of vertices from the position and the clock on each update, then draws the
 * picture as quads between them.
 */
#include "objects/decor/WaterBack.h"

#include <cmath>

#include "world/FrameStep.h"

namespace {

constexpr float kWaveWidth = 10.0f;
// Radians of wave per column: nine steps add up to 32, about five waves across the picture.
constexpr float kAcross = 32.0f / 9.0f;
constexpr float kAlong = 25.0f / 9.0f;
// A float, so that dividing an index by it gives a fraction: column 3 lies at 3 / 9 of the width.
constexpr float kLast = WaterBack::kGrid - 1;

}  // namespace

WaterBack::WaterBack(File& file, const std::string& key) : LoadedGameObject(file, key, false) {}

void WaterBack::Update()
{
    const Vector2 shift = GetXOfs();
    const float w = static_cast<float>(sprite.GetXSize()), h = static_cast<float>(sprite.GetYSize());
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            Vector2& v = vertices[i][j];
            v = shift + position + Vector2(w * scale * i / kLast, h * scale * j / kLast) - Vector2(w, h) * 0.5f;
            // The outer ring stays still, which keeps the picture's outline straight while the
            // inside sways.
            if (i >= 1 && i < kGrid - 1 && j >= 1 && j < kGrid - 1)
                v.x += kWaveWidth * std::sin(time + kAcross * i + kAlong * j);
        }
    }
    time += FrameDeltaTime();
}

void WaterBack::Draw()
{
    if (!visible)
        return;
    for (int i = 0; i + 1 < kGrid; ++i) {
        for (int j = 0; j + 1 < kGrid; ++j) {
            const float u0 = i / kLast, u1 = (i + 1) / kLast, v0 = j / kLast, v1 = (j + 1) / kLast;
            sprite.DrawQuad(vertices[i][j], Vector2(u0, v0), vertices[i + 1][j], Vector2(u1, v0),
                            vertices[i + 1][j + 1], Vector2(u1, v1), vertices[i][j + 1], Vector2(u0, v1), 1.0f,
                            1.0f, 1.0f, 1.0f);
        }
    }
}
