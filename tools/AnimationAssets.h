#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Manifest.h"

class RgbaPicture;
class PicturePainter;

// The sample pack's frame animations: every ".anm" file of the game's
// preloaded table, with two or more frame pictures that differ visibly: the
// painter poses each frame by its place in the animation (the lettered
// form marks it with a colour step and a marker along the bottom edge).
class AnimationAssets {
public:
    // Writes one pack file; false stops the generator.
    using Writer = std::function<bool(const std::string& name, const std::vector<unsigned char>& bytes)>;
    // Is shown every frame picture painted, for the contact sheet.
    using Sink = std::function<void(const std::string& name, const RgbaPicture& picture)>;

    struct Row {
        std::string anm;
        // Frame pictures are base + four-digit number + ".tga".
        std::string frame_base;
        int first;
        int count;
        float delay;
        int width;
        int height;
        Manifest::Family family;
    };

    // One row a file of the preloaded table, in table order.
    static std::vector<Row> Rows();
    static std::vector<std::string> FrameNames(const Row& row);
    // Frame pictures (each once) and animation files.
    static bool Write(const Writer& write, PicturePainter& painter, const Sink& sink, std::string& error);
};
