/*
 * Sets up SDL video, a hidden window and a GL ES 1.1 context in that order, each step needing the
 * one before; the destructor undoes them in reverse.
 */
#include "platform/OffscreenGL.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

OffscreenGL::OffscreenGL(int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    // SDL keeps these attributes globally and reads them when it creates the window and the
    // context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_)
        throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        throw std::runtime_error(std::string("GL ES 1.1 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, context_);
}

OffscreenGL::~OffscreenGL()
{
    // The context goes first, while its window still exists. SDL counts subsystem starts, so the
    // last call gives back only ours.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
