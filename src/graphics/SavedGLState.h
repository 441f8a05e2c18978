#pragma once

#include <GLES/gl.h>

#include <vector>

// The GL state that drawing held-back draws changes, read when made and set
// back by Restore: matrix mode and model-view matrix, colour, texturing,
// the bound texture and its environment, the wrap modes of the given
// textures, blending, scissor, clip plane and the colour array.
class SavedGLState {
public:
    explicit SavedGLState(const std::vector<unsigned>& textures);
    void Restore() const;

private:
    struct Wraps {
        unsigned texture;
        GLint s;
        GLint t;
    };

    GLint matrixMode_ = GL_MODELVIEW;
    GLfloat modelView_[16] = {};
    GLfloat colour_[4] = {};
    bool textured_ = false;
    GLint bound_ = 0;
    GLint environment_ = GL_MODULATE;
    std::vector<Wraps> wraps_;
    bool blended_ = false;
    GLint blendSource_ = GL_ONE;
    GLint blendDestination_ = GL_ZERO;
    bool scissored_ = false;
    GLint scissor_[4] = {};
    bool clipped_ = false;
    GLfloat plane_[4] = {};
    bool colourArray_ = false;
};

// Small GL helpers shared by the renderer's replay of held draws.
bool GLEnabled(GLenum what);
void GLEnable(GLenum what, bool on);
void GLEnableArray(GLenum what, bool on);
GLint GLInteger(GLenum what);
// Sets the clip plane, given in eye coordinates, on or off, and leaves the
// model-view matrix at modelView.
void GLSetClipPlane(bool on, const GLfloat* plane, const GLfloat* modelView);
