#pragma once

#include <deque>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"

// The geometry of the sprite's pathed, separated and clipped draws: each
// gives the quads to draw, four points with texture coordinates relative
// to the picture (0..1, beyond 1 to repeat it).

struct TexturedQuad {
    Vector2 points[4];
    Vector2 rel[4];
};

// How a band follows a path.
struct PathBand {
    float widthScale = 1.0f;
    int smoothPasses = 1;
    // Moves the band along x when upright, else along y.
    float shift = 0.0f;
    // The picture stands across the path (u across, v along) instead of lying along it.
    bool upright = false;
    // Repeats the picture once per picture width of path instead of stretching it once.
    bool tile = false;
    float thickness = 1.0f;
};

// Every segment split at its middle.
std::vector<Vector2> RefinePath(const std::vector<Vector2>& path);
// Each pass moves every inner point to (prev + 2 this + next) / 4.
std::vector<Vector2> SmoothPath(std::vector<Vector2> path, int passes);

// Picture of width x height along the path, refined twice and smoothed.
std::vector<TexturedQuad> PathedQuads(const std::vector<Vector2>& path, float width, float height,
                                      const PathBand& band);
// A band as wide as the picture, v running along the path: one picture
// height of texture per height x (path length) / textureLength units.
// Without joined each segment is its own rectangle.
std::vector<TexturedQuad> PathedYQuads(const std::vector<Vector2>& path, float width, float height,
                                       int smoothPasses, float textureLength, bool joined);

// The picture over the box, only in the columns between each line and the
// box's top edge; the whole box when there are fewer than four lines.
std::vector<TexturedQuad> SeparatedQuads(const Box2& box, const std::deque<Line2>& lines);
// The same for lines that touch the box; the whole box when the lines pass
// under it, nothing otherwise.
std::vector<TexturedQuad> SeparatedSlowQuads(const Box2& box, const std::deque<Line2>& lines);

// The part of area inside clip; false when they do not overlap.
bool ClippedQuad(const Box2& area, const Box2& clip, TexturedQuad& out);
