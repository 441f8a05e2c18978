/*
 * Reads a set of GL ES 1 state on construction and writes it back on Restore, with small wrappers
 * for switching and querying state. The constructor itself alters state: it selects the model-view
 * matrix mode and leaves the last listed texture bound.
 */
#include "graphics/SavedGLState.h"

bool GLEnabled(GLenum what)
{
    return glIsEnabled(what) == GL_TRUE;
}

void GLEnable(GLenum what, bool on)
{
    if (on)
        glEnable(what);
    else
        glDisable(what);
}

void GLEnableArray(GLenum what, bool on)
{
    if (on)
        glEnableClientState(what);
    else
        glDisableClientState(what);
}

GLint GLInteger(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

void GLSetClipPlane(bool on, const GLfloat* plane, const GLfloat* modelView)
{
    // GL transforms a plane by the inverse of the current model-view matrix when it is given. The
    // caller must have GL_MODELVIEW selected, or another matrix is overwritten.
    if (on) {
        // Given under the identity, the plane is kept as it was read back:
        // in the coordinates of the eye.
        glLoadIdentity();
        glClipPlanef(GL_CLIP_PLANE0, plane);
    }
    GLEnable(GL_CLIP_PLANE0, on);
    glLoadMatrixf(modelView);
}

SavedGLState::SavedGLState(const std::vector<unsigned>& textures)
{
    // Read before the next line changes it.
    matrixMode_ = GLInteger(GL_MATRIX_MODE);
    glMatrixMode(GL_MODELVIEW);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView_);
    glGetFloatv(GL_CURRENT_COLOR, colour_);
    textured_ = GLEnabled(GL_TEXTURE_2D);
    // Must come before the loop, which rebinds the texture target.
    bound_ = GLInteger(GL_TEXTURE_BINDING_2D);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment_);
    for (unsigned texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        Wraps wraps{texture, 0, 0};
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wraps.s);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wraps.t);
        wraps_.push_back(wraps);
    }
    blended_ = GLEnabled(GL_BLEND);
    blendSource_ = GLInteger(GL_BLEND_SRC);
    blendDestination_ = GLInteger(GL_BLEND_DST);
    scissored_ = GLEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, scissor_);
    clipped_ = GLEnabled(GL_CLIP_PLANE0);
    glGetClipPlanef(GL_CLIP_PLANE0, plane_);
    colourArray_ = GLEnabled(GL_COLOR_ARRAY);
}

void SavedGLState::Restore() const
{
    for (const Wraps& wraps : wraps_) {
        // Wrap modes belong to the texture object, so it has to be bound to set them.
        glBindTexture(GL_TEXTURE_2D, wraps.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wraps.s);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wraps.t);
    }
    // After the loop, so that the original binding is the one that remains.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound_));
    GLEnable(GL_TEXTURE_2D, textured_);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, environment_);
    glColor4f(colour_[0], colour_[1], colour_[2], colour_[3]);
    GLEnable(GL_BLEND, blended_);
    glBlendFunc(static_cast<GLenum>(blendSource_), static_cast<GLenum>(blendDestination_));
    GLEnable(GL_SCISSOR_TEST, scissored_);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    // Also reloads the saved model-view matrix, even with clipping off. It relies on the
    // model-view mode being current, which is why the saved mode is set back last.
    GLSetClipPlane(clipped_, plane_, modelView_);
    GLEnableArray(GL_COLOR_ARRAY, colourArray_);
    glMatrixMode(static_cast<GLenum>(matrixMode_));
}
