#pragma once

// The game's entry functions: the shell's host scene calls nothing else.

// Window size in device pixels, as the shell reports it.
extern int s_width;
extern int s_height;

void mInit(int a, int b, int w, int h);
void mUpdate(float dt);
void mRender();
void mMultiTouchBeg(const float* points, int count);
void mMultiTouchMov(const float* points, int count);
void mMultiTouchEnd(const float* points, int count);
void mMultiTouchCancel(const float* points, int count);
// Called by the level loader while it reads objects; draws nothing, logs the per cent.
void mDrawLoading(int, float);
