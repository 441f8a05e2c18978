#pragma once

#include <functional>
#include <string>

#include "Manifest.h"
#include "Picture.h"

class TextRasterizer;

// Paints a manifest picture: a simple shape in its family colour with the
// asset's short name lettered on it, so captured frames show what is where.
class PicturePainter {
public:
    explicit PicturePainter(TextRasterizer& text) : text_(text) {}

    // False only when the lettering could not be rasterised.
    bool Paint(const Manifest::PictureRow& row, Picture& out, std::string& error);

    // The name without folder or extension: "yabl" for "yabl.tga".
    static std::string ShortName(const std::string& name);

private:
    using Region = std::function<bool(double x, double y)>;
    // The region of a shape shrunk by an inset, in pixels.
    using Outline = std::function<Region(double inset)>;

    static void Cover(Picture& picture, const Region& inside, const Rgba& colour);
    // The shape in a darker rim with the family colour inside.
    static void Ringed(Picture& picture, const Outline& outline, const Rgba& colour);
    static void Shape(Picture& picture, Manifest::Look look, const Rgba& colour);
    static void Apple(Picture& picture, const Rgba& colour);
    bool Letter(Picture& picture, const std::string& label, std::string& error);

    TextRasterizer& text_;
};
