/*
 * Measures overdraw by letting the stencil buffer tally the writes to each pixel. Begin clears the
 * tallies and starts them; the caller draws its frame; Count then turns the tallies into lit
 * pixels it can read back and sum. Both need a current GL context whose surface has a stencil
 * buffer.
 */
#include "FragmentCounter.h"

#include <GLES/gl.h>

#include <cstddef>

namespace {

constexpr int kStencilBits = 8;

// Fills the surface where the stencil test passes.
void FillScreen()
{
    static const GLfloat corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

} // namespace

FragmentCounter::FragmentCounter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4)
{
}

void FragmentCounter::Begin()
{
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // Only the last operation increments, so a fragment that the depth test rejects is not
    // counted.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

double FragmentCounter::Count()
{
    // The passes below draw as well, so the tallies must be frozen before the first of them.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (GLenum test : {GL_TEXTURE_2D, GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_ALPHA_TEST, GL_CLIP_PLANE0})
        glDisable(test);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    double fragments = 0.0;
    for (int bit = 0; bit < kStencilBits; ++bit) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Lights just the pixels whose tally has this bit set: a pixel written 5 times (binary
        // 101) lights for bits 0 and 2 and adds 1 + 4 = 5.
        glStencilFunc(GL_EQUAL, 1 << bit, 1u << bit);
        FillScreen();
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        long lit = 0;
        for (std::size_t p = 0; p < pixels_.size(); p += 4)
            lit += pixels_[p] != 0;
        fragments += double(lit) * double(1 << bit);
    }
    glDisable(GL_STENCIL_TEST);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    return fragments;
}
