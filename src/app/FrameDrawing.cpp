#include "app/EntryFunctions.h"

#include <GLES/gl.h>

// Every frame starts from a white screen; the draw list is replayed over it
// once the renderer exists.
void mRender()
{
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
