#pragma once

// A GL texture name; 0 means none.
struct TextureObject {
    unsigned texture = 0;
};
