/*
 * Keeps one GL context for the whole process, adds the game's renderer to it on request, and lets
 * a test clear a frame, draw and read pixels back.
 */
#include "support/GLContext.h"

#include <GLES/gl.h>

#include <memory>

#include "app/engine/GameSystem.h"
#include "game/LevelHooks.h"
#include "game/ServiceHooks.h"

GLContext& GLContext::Instance()
{
    static std::unique_ptr<GLContext> context(new GLContext());
    return *context;
}

GLContext& GLContext::WithRenderer()
{
    GLContext& context = Instance();
    LevelHooks::Install();
    // Later calls skip this, so the game system is initialised once.
    if (!game_system.render) {
        ServiceHooks::Install();
        game_system.Init(1280, 720);
    }
    return context;
}

void GLContext::BeginFrame(float width, float height, float r, float g, float b, float a)
{
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Stretches width by height units over the whole viewport, origin at the lower left.
    glOrthof(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::array<int, 4> GLContext::ReadPixel(int x, int y) const
{
    // Stays all zero if the read fails. x and y are window pixels, not BeginFrame's units.
    unsigned char rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}
