#include "PackSection.h"

#include <string>

#include "objects/level/ScriptEnabler.h"
#include "world/RestorePoint.h"

namespace {

constexpr const char* kRestorePicture = "restore_point.tga";
constexpr const char* kTriggerPicture = "script_enabler.tga";

// The registry key of the trigger of a type.
std::string TriggerKey(int type)
{
    return "script_enabler_" + std::to_string(type);
}

}  // namespace

// The sample pack's checkpoints, triggers, combos and messages.
PackSection PackSections::WorldServices()
{
    PackSection section;
    section.pictures = {
        {kRestorePicture, 128, 128, Manifest::Family::Prop, true, Manifest::Look::Box},
        {kTriggerPicture, 64, 64, Manifest::Family::Prop, true, Manifest::Look::Box},
    };
    section.registry.push_back({kRestorePicture, RestorePoint::kClassName, {}});
    for (int type = 0; type <= 26; ++type)
        section.registry.push_back({TriggerKey(type), ScriptEnabler::kClassName, {{"Type", std::to_string(type)}}});
    return section;
}
