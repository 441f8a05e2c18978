#pragma once

// Sets every byte of the outermost one-pixel frame to 254.
void buildCountur(unsigned char* pixels, int width, int height, int bpp);
// Grows a dark outline around opaque parts of an RGBA picture: an inner
// pixel much less opaque than its 3 x 3 neighbourhood takes the
// neighbourhood's mean alpha and turns black.
void buildBorder(unsigned char* rgba, unsigned width, unsigned height);
bool isExistsAlpha(const unsigned char* rgba, unsigned width, unsigned height);
