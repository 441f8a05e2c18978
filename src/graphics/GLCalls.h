#pragma once

#include "graphics/TextureObject.h"

// Where the replay of a command list reads the next arguments.
struct CommandCursor {
    const float* f;
    const unsigned* i;
};

// Makes the GL calls of one opcode, taking its arguments at the cursor and
// advancing it; an unknown opcode takes nothing.
void ReplayCommand(unsigned opcode, CommandCursor& at);

// A new texture, left bound, with the pixels uploaded and no mipmaps.
void UploadTexture(TextureObject& texture, unsigned format, unsigned type, unsigned width,
                   unsigned height, const unsigned char* pixels);
void DeleteTexture(const TextureObject& texture);
