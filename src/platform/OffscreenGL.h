#pragma once

struct SDL_Window;

// A hidden window with an OpenGL ES 1.1 context (RGBA 8-8-8-8, depth 24,
// stencil 8), made current on construction: for programs that render
// without showing anything, such as tests and benchmarks.
class OffscreenGL {
public:
    // Throws std::runtime_error when no context can be made.
    OffscreenGL(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
