#pragma once

#include <functional>
#include <string>

#include "Manifest.h"
#include "RgbaPicture.h"

class TextRasterizer;

// Paints a manifest picture, or one frame of an animation. Painted (the
// pack's look) by the painter of the picture's role; lettered (for
// debugging) as a simple shape in its family colour with the asset's short
// name on it, so captured frames show what is where.
class PicturePainter {
public:
    enum class Style { Painted, Lettered };

    explicit PicturePainter(TextRasterizer& text, Style style = Style::Painted) : text_(text), style_(style) {}

    Style GetStyle() const { return style_; }
    // False only when the lettering could not be rasterised.
    bool Paint(const Manifest::PictureRow& row, RgbaPicture& out, std::string& error, int frame = 0, int frames = 1);

    // The name without folder or extension: "yabl" for "yabl.tga".
    static std::string ShortName(const std::string& name);

private:
    using Region = std::function<bool(double x, double y)>;
    // The region of a shape shrunk by an inset, in pixels.
    using Outline = std::function<Region(double inset)>;

    static void Cover(RgbaPicture& picture, const Region& inside, const Rgba& colour);
    // The shape in a darker rim with the family colour inside.
    static void Ringed(RgbaPicture& picture, const Outline& outline, const Rgba& colour);
    static void Shape(RgbaPicture& picture, Manifest::Look look, const Rgba& colour);
    static void Apple(RgbaPicture& picture, const Rgba& colour);
    bool Letter(RgbaPicture& picture, const std::string& label, std::string& error);
    bool Lettered(const Manifest::PictureRow& row, RgbaPicture& out, std::string& error);
    static void Painted(const Manifest::PictureRow& row, RgbaPicture& out, int frame, int frames);
    static bool IsBackground(const Manifest::PictureRow& row);

    TextRasterizer& text_;
    Style style_;
};
