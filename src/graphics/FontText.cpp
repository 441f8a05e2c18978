/*
 * Formats, splits and indexes raw data for the fonts, keeping no state between calls.
 */
#include "graphics/FontText.h"

#include <cstdio>

#include "app/core/StringUtils.h"

void FormatFontText(char* buffer, const char* format, va_list args)
{
    // Cuts after 1023 characters to leave room for the closing null.
    std::vsnprintf(buffer, kFontFormatSize, format, args);
}

std::vector<std::string> explode(const std::string& text)
{
    const std::string spaced = str_replace("\\n", " ", text);
    std::vector<std::string> words;
    std::string run;
    for (const char c : spaced) {
        if (c == ' ' || c == '\n') {
            if (!run.empty())
                words.push_back(run);
            run.clear();
        } else {
            run += c;
        }
    }
    // An empty text thus gives one empty word, so the result is never empty.
    words.push_back(run);
    return words;
}

unsigned char getImgB(const unsigned char* pixels, int column, int row, int width, int, int channel)
{
    return pixels[(static_cast<size_t>(row) * width + column) * 4 + channel];
}
