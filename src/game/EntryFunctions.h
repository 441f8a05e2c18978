#pragma once

// The game's entry functions: the shell's host scene calls nothing else.

// The window size in device pixels sits with the touch pads that convert
// its points.
#include "app/engine/TouchPads.h"

void mInit(int a, int b, int w, int h);
void mUpdate(float dt);
void mRender();
void mMultiTouchBeg(const float* points, int count);
void mMultiTouchMov(const float* points, int count);
void mMultiTouchEnd(const float* points, int count);
void mMultiTouchCancel(const float* points, int count);
// Called by the level loader while it reads objects; draws nothing, logs the per cent.
void mDrawLoading(int, float);
