#pragma once

#include <string>
#include <vector>

#include "app/events/Current.h"
#include "graphics/ImgFontMultiline.h"

// The picture fonts of the interface, in ten numbered slots; slots 1, 2,
// 3, 5 and 6 stay empty.
class FontProvider {
public:
    // How a slot is set up: its picture and the characters of its cells in order.
    struct Slot {
        int slot;
        const char* picture;
        const char* chars;
        float spacing;
        float line_height;
        float space_advance;
    };
    static const std::vector<Slot>& Slots();

    // The path is not read.
    explicit FontProvider(const std::string& path);
    ~FontProvider();
    FontProvider(const FontProvider&) = delete;
    FontProvider& operator=(const FontProvider&) = delete;

    // Null before construction.
    static FontProvider* Instance() { return Current<FontProvider>::Get(); }
    // An empty font.
    ImgFontMultiline& GetHPFont() { return fonts[3]; }

    ImgFontMultiline fonts[10];
};
