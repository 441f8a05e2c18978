#include "PackSection.h"

#include <string>

namespace {

constexpr const char* kRestorePicture = "restore_point.tga";
constexpr const char* kTriggerPicture = "script_enabler.tga";
constexpr float kTriggerSize = 64.0f;

// The registry key of the trigger of a type.
std::string TriggerKey(int type)
{
    return "script_enabler_" + std::to_string(type);
}

LevelWriter::Object RestorePoint(const Vector2& at)
{
    return LevelWriter::Placed(kRestorePicture, kRestorePicture, {at}, 1);
}

// A trigger covering min..max: the second point is less the picture's size.
LevelWriter::Object Trigger(int type, const Vector2& min, const Vector2& max, const std::string& tag = "")
{
    LevelWriter::Object o =
        LevelWriter::Placed(TriggerKey(type), kTriggerPicture, {min, max - Vector2(kTriggerSize, kTriggerSize)}, 1);
    o.record.tag = tag;
    return o;
}

// Checkpoints along the way, a secret in the air a jump reaches, a trigger that swaps
// the ray for the hidden tree, and the camera zooming out over the first hill. The
// zoom comes back early: while it eases back the camera sets the zoom itself, so
// it must be whole again, even from fully out (3 s), before the son's reunion
// zooms in.
void Forest01(LevelWriter& writer)
{
    writer.Add(RestorePoint(Vector2(1200.0f, 180.0f)));
    writer.Add(RestorePoint(Vector2(2400.0f, 180.0f)));
    writer.Add(Trigger(22, Vector2(1550.0f, 300.0f), Vector2(1650.0f, 420.0f)));
    writer.Add(Trigger(24, Vector2(700.0f, 100.0f), Vector2(800.0f, 500.0f), "Ray1.tga tree.tga"));
    writer.Add(Trigger(5, Vector2(1000.0f, 100.0f), Vector2(1100.0f, 600.0f)));
    writer.Add(Trigger(4, Vector2(1600.0f, 100.0f), Vector2(1700.0f, 600.0f)));
}

// A checkpoint, a sound, a higher camera and a fast camera catch-up.
void Forest02(LevelWriter& writer)
{
    writer.Add(RestorePoint(Vector2(1800.0f, 180.0f)));
    LevelWriter::Object sound = Trigger(17, Vector2(1000.0f, 100.0f), Vector2(1100.0f, 400.0f), "CheckPoint");
    writer.Add(sound);
    writer.Add(Trigger(7, Vector2(2200.0f, 100.0f), Vector2(2300.0f, 600.0f)));
    writer.Add(Trigger(21, Vector2(3000.0f, 100.0f), Vector2(3100.0f, 600.0f), "FastCam"));
    writer.Add(Trigger(9, Vector2(3800.0f, 100.0f), Vector2(3900.0f, 600.0f)));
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
    section.registry.push_back({kRestorePicture, "RestorePoint", {}});
    for (int type = 0; type <= 26; ++type)
        section.registry.push_back({TriggerKey(type), "ScriptEnabler", {{"Type", std::to_string(type)}}});
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "forest01.bin")
            Forest01(writer);
        else if (level == "forest02.bin")
            Forest02(writer);
    };
    return section;
}
