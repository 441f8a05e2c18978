/*
 * Supplies pictures and registry rows for its effects, and one keyframe animation generated as INI
 * text. Decoration() fills the tables and stores WriteFiles, which builds the text through
 * KeyframeAnimation() and hands it to the writer when called. The animation refers to two pictures
 * of the table by name, and some registry rows do the same, so a renamed picture has to be changed
 * in each place.
 */
#include <sstream>
#include <string>
#include <vector>

#include "PackSection.h"
#include "effects/decoration/RopeBridge.h"
#include "effects/decoration/Torch.h"
#include "effects/decoration/TreeFace.h"
#include "effects/water/Plankton.h"
#include "effects/water/Ray.h"
#include "effects/water/Snow.h"
#include "effects/water/Vodopad.h"

// The sample pack's waterfalls, rope bridges, tree faces, torches, light
// rays, snow, plankton and keyframe animations.
namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

constexpr const char* kKeyframeFile = "keyframe_sun.ini";

// The sun rises, turns and glows; a cloud passes in front of it and out
// of the clip.
std::string KeyframeAnimation()
{
    // The tables below fill this by position, with size before angle, although the text is written
    // with the angle first.
    struct Key {
        float x, y, a, size, angle;
    };
    // One delay, one sun key and one cloud key for each frame. All three arrays, the FramesCount
    // in the text and the loop's limit must agree on 3.
    const float delays[] = {0.6f, 0.6f, 0.8f};
    const Key sun[] = {{40, 0, 1.0f, 0.8f, 0}, {40, 60, 1.4f, 1.0f, 30}, {40, 30, 1.0f, 1.2f, 60}};
    const Key cloud[] = {{0, 40, 0.8f, 1.0f, 0}, {60, 40, 0.8f, 1.0f, 0}, {160, 40, 0.0f, 1.0f, 0}};
    std::ostringstream out;
    // The digit at the end of a name ties it to its object: 0 is the sun, 1 the cloud.
    // ObjectsCount must match the inner loop's limit.
    out << "[General]\nObjectsCount = 2\nFramesCount = 3\n"
        << "Object0 = keyframe_sun.tga\nBlendFunc0 = 2\nFlipX0 = 0\nFlipY0 = 0\nZ0 = 0\n"
        << "Object1 = keyframe_cloud.tga\nBlendFunc1 = 2\nFlipX1 = 1\nFlipY1 = 0\nZ1 = 1\n";
    for (int f = 0; f < 3; ++f) {
        out << "[Frame" << f << "]\nDelay = " << delays[f] << "\n";
        // The order has to follow Object0 and Object1 above, as the index i becomes the digit in
        // the names.
        const Key* keys[] = {&sun[f], &cloud[f]};
        for (int i = 0; i < 2; ++i) {
            const Key& k = *keys[i];
            // Frame 1 of the sun gives x0 = 40, y0 = 60, A0 = 1.4, Angle0 = 30, Size0 = 1 and
            // OfsY0 = 0.1. IsShow follows from the alpha: the cloud's last key has 0, so frame 2
            // writes IsShow1 = 0 and hides it.
            out << "x" << i << " = " << k.x << "\ny" << i << " = " << k.y << "\nR" << i << " = 1\nG" << i
                << " = 1\nB" << i << " = 1\nA" << i << " = " << k.a << "\nAngle" << i << " = " << k.angle << "\nSize"
                << i << " = " << k.size << "\nOfsX" << i << " = 0\nOfsY" << i << " = " << 0.1f * f << "\nIsShow"
                << i << " = " << (k.a > 0.0f ? 1 : 0) << "\n";
        }
    }
    return out.str();
}

// Stops at the writer's refusal and names the file in error, which is left untouched on success.
bool WriteFiles(const PackSection::Writer& write, std::string& error)
{
    const std::string text = KeyframeAnimation();
    if (write(kKeyframeFile, std::vector<unsigned char>(text.begin(), text.end())))
        return true;
    error = std::string("cannot write ") + kKeyframeFile;
    return false;
}

}  // namespace

PackSection PackSections::Decoration()
{
    PackSection section;
    // The snow and plankton areas are the only rows with Look::Clear, and both names are registry
    // keys as well. The keyframe pictures are not keys; the generated text names them.
    section.pictures = {
        {"vodopad_front.tga", 128, 128, Family::Plain, true, Look::Box},
        {"lava_front.tga", 128, 128, Family::Plain, true, Look::Box},
        {"lava_particle.tga", 32, 32, Family::Plain, true, Look::Disc},
        {"bridge_post.tga", 24, 64, Family::Prop, true, Look::Box},
        {"bridge_rope.tga", 64, 24, Family::Prop, true, Look::Box},
        {"treeface_tree.tga", 128, 256, Family::Prop, true, Look::Disc},
        {"torch.tga", 24, 112, Family::Prop, true, Look::Box},
        {"torch_glow.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"fire.tga", 32, 32, Family::Plain, true, Look::Disc},
        {"smoke7.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"snow_area.tga", 64, 64, Family::Plain, true, Look::Clear},
        {"plankton_area.tga", 64, 64, Family::Plain, true, Look::Clear},
        {"keyframe_sun.tga", 64, 64, Family::Plain, true, Look::Disc},
        {"keyframe_cloud.tga", 128, 64, Family::Plain, true, Look::Box},
    };
    // The waterfall keys and "Ray1.tga" have no picture row of the same name. Both waterfalls go
    // to one class without properties, so only the key differs. The bridge's "Rope" must name a
    // picture from the table above.
    section.registry = {
        {"Vodopad.tgi", Vodopad::kClassName, {}},
        {"vodopad_lava.tgi", Vodopad::kClassName, {}},
        {"bridge_post.tga", RopeBridge::kClassName, {{"Rope", "bridge_rope.tga"}}},
        {"treeface_tree.tga", TreeFace::kClassName, {{"Anim", "tree1_anim.anm"}, {"XOfs", "0"}, {"YOfs", "40"}}},
        {"torch.tga", Torch::kClassName, {}},
        {"Ray1.tga", Ray::kClassName, {}},
        {"snow_area.tga", Snow::kClassName, {}},
        {"plankton_area.tga", Plankton::kClassName, {}},
    };
    // The function is kept for later; building the section writes nothing.
    section.files = WriteFiles;
    return section;
}
