/*
 * Describes the water and lava part of the pack as plain data: the pictures to make, with their
 * sizes and looks, and the registry rows that tie three fixed keys to effect classes. Nothing is
 * drawn or written here; the caller gets the filled section.
 */
#include "PackSection.h"

#include <string>

#include "effects/water/SplineLava.h"
#include "effects/water/SplineWater.h"
#include "effects/water/WaterUDScript.h"

namespace {

constexpr const char* kWaterKey = "water_surface";
constexpr const char* kLavaKey = "lava_surface";
constexpr const char* kScriptKey = "water_ud_script";
constexpr const char* kScriptPicture = "water_ud_script.tga";

}  // namespace

// The sample pack's water and lava surfaces and the level scripts that move them.
PackSection PackSections::Water()
{
    using Family = Manifest::Family;
    using Look = Manifest::Look;
    PackSection section;
    section.pictures = {
        {"water0_128.tga", 128, 128, Family::Prop, false, Look::Box},
        {"water0_128_back.tga", 128, 128, Family::Prop, true, Look::Box},
        {"lava0_128.tga", 128, 128, Family::Fallback, false, Look::Box},
        {"krug_e.png", 32, 32, Family::Ui, true, Look::Disc},
        {"krug_d.png", 32, 32, Family::Plain, true, Look::Disc},
        {kScriptPicture, 64, 64, Family::Plain, true, Look::Clear},
    };
    // The class names come from the classes themselves, so these rows follow a changed kClassName
    // without an edit.
    section.registry = {
        {kWaterKey, SplineWater::kClassName, {}},
        {kLavaKey, SplineLava::kClassName, {}},
        {kScriptKey, WaterUDScript::kClassName, {}},
    };
    return section;
}
