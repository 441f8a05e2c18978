// Debug drawing of the geometry types, through the sprite layer so that
// the value types themselves stay free of graphics.
#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "graphics/Sprite.h"

namespace {

const char* const kWhitePicture = "white.tga";
constexpr int kChords = 12;

} // namespace

void Line2::draw() const
{
    Sprite(kWhitePicture).DrawLine(a, b, 1.0f, 1.0f, 1.0f, 1.0f);
}

void Line2::drawColor(float r, float g, float b_, float alpha) const
{
    const Vector2 d = b - a;
    // The normal of the segment scaled to about one unit, so the line lies beside the one draw()
    // makes: d = (3, 4) has length 5 and shifts by (-0.8, 0.6). The tiny term keeps the division
    // finite when both ends coincide.
    const Vector2 shift = Vector2(-d.y, d.x) / (d.Length() + 1e-7f);
    Sprite(kWhitePicture).DrawLine(a + shift, b + shift, r, g, b_, alpha);
}

void Circle2::draw(float angle) const
{
    Sprite white;
    white.Load(kWhitePicture);
    for (int i = 1; i <= kChords; ++i) {
        // With 12 chords each step is 30: the first runs from 0 to 30 and the last from 330 to
        // 360, which closes the ring.
        const float from = static_cast<float>(i - 1) * 360.0f / kChords;
        const float to = static_cast<float>(i) * 360.0f / kChords;
        white.DrawLine(centre + Vector2::Polar(from, r), centre + Vector2::Polar(to, r), 1.0f, 1.0f,
                       1.0f, 1.0f);
    }
    const Vector2 spoke = Vector2::Polar(angle, r);
    white.DrawLine(centre + spoke, centre - spoke, 1.0f, 1.0f, 1.0f, 1.0f);
}
