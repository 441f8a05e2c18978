#pragma once

#include <array>

#include "platform/OffscreenGL.h"

// An offscreen window with an OpenGL ES 1.1 context (RGBA 8-8-8-8, depth
// 24, stencil 8), opened once per test program and kept current.
class GLContext {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    // Throws, failing the calling test, when no context can be made.
    static GLContext& Instance();
    // The context, with the game's renderer made for a 1280 x 720 window
    // the first time and the level's hooks installed: what every test that
    // loads pictures or builds a level needs.
    static GLContext& WithRenderer();

    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // The state the game's frame drawing sets up: the window's viewport
    // showing width x height units from the origin, y up; blending and 2D
    // texturing on; vertex and texture-coordinate arrays on, colour and
    // normal arrays off; then a clear to the colour given.
    void BeginFrame(float width, float height, float r = 0.0f, float g = 0.0f, float b = 0.0f,
                    float a = 1.0f);
    // The RGBA of a window pixel, counted from the bottom-left corner.
    std::array<int, 4> ReadPixel(int x, int y) const;

private:
    GLContext() : gl_(kWidth, kHeight) {}

    OffscreenGL gl_;
};
