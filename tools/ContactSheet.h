#pragma once

#include <string>
#include <vector>

#include "RgbaPicture.h"

class TextRasterizer;

// A review picture of the pack: every picture painted, scaled to fit a
// cell over a checkerboard (so clear parts show), with its name printed
// below it, never on it.
class ContactSheet {
public:
    static constexpr int kCell = 128;
    static constexpr int kLabel = 16;
    static constexpr int kGap = 8;
    static constexpr int kColumns = 16;

    void Add(const std::string& name, const RgbaPicture& picture);
    size_t Count() const { return entries_.size(); }
    // Writes the sheet as a PNG; false with the reason when it cannot.
    bool Write(const std::string& path, TextRasterizer& text, std::string& error) const;

private:
    struct Entry {
        std::string name;
        RgbaPicture picture;
    };
    std::vector<Entry> entries_;
};
