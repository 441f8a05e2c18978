#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

// Text helpers shared by the fonts.

// Every print of a font formats into a buffer of this size; longer texts are cut.
constexpr size_t kFontFormatSize = 1024;

// printf formatting into a buffer of kFontFormatSize bytes.
void FormatFontText(char* buffer, const char* format, va_list args);

// Declares the buffer text and formats the variable arguments after format
// into it; for the variadic print functions themselves.
#define TOBB_FONT_FORMAT(text, format)                                                             \
    char text[kFontFormatSize];                                                                    \
    do {                                                                                           \
        va_list font_args_;                                                                        \
        va_start(font_args_, format);                                                              \
        FormatFontText(text, format, font_args_);                                                  \
        va_end(font_args_);                                                                        \
    } while (false)

// The words of a text: backslash-n sequences count as spaces; empty runs
// between separators give nothing, but the run after the last separator
// is always kept, even when empty.
std::vector<std::string> explode(const std::string& text);

// A channel byte of a 4-byte-a-pixel buffer.
unsigned char getImgB(const unsigned char* pixels, int column, int row, int width, int ignored,
                      int channel);
