/*
 * Holds the start-up settings and work-screen size that derived renderers share.
 */
#include "graphics/RenderSystem.h"

#include "app/log/Globals.h"

int DETAIL = 0;

void RenderSystem::Init(int m1, int m2, unsigned m3, char* text, bool f1, bool f2)
{
    // A null title is stored as an empty one; ReInit keeps the stored title.
    strcpy2(title, text ? text : "", sizeof(title));
    StoreModes(m1, m2, m3, f1, f2);
}

void RenderSystem::ReInit(int m1, int m2, unsigned m3, bool f1, bool f2)
{
    StoreModes(m1, m2, m3, f1, f2);
}

void RenderSystem::StoreModes(int m1, int m2, unsigned m3, bool f1, bool f2)
{
    mode1 = m1;
    mode2 = m2;
    mode3 = m3;
    flag1 = f1;
    flag2 = f2;
    // A snapshot: later changes to DETAIL wait for the next Init or ReInit.
    detail = static_cast<unsigned>(DETAIL);
}

void RenderSystem::SetWorkScreen(float width, float height)
{
    work_width = width;
    work_height = height;
    InitResolution();
}
