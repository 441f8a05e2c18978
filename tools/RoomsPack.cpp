#include "PackSection.h"

#include <string>
#include <vector>

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Room markers draw nothing; their picture box decides the cell they mark.
constexpr const char* kMarkerPicture = "room_marker.tga";
// The intro path draws nothing either; its points are the camera stops.
constexpr const char* kIntroPicture = "store_point.tga";
constexpr const char* kIntroKey = "store_point.tga";
constexpr float kCell = 256.0f;

// The registry key of the markers of room id n.
std::string MarkerKey(int id)
{
    return "room_marker" + std::to_string(id) + ".tga";
}

// A wall of room 1 markers in column 8, from the level's floor up, parts the
// level into the unmarked cells left of it, the wall itself and the unmarked
// cells right of it: while the camera is on one side, bodies on the other
// sleep. Two room 2 markers in cells that do not touch make two rooms of one
// id.
void Forest02(LevelWriter& writer)
{
    for (float y = writer.Bounds().min.y; y < 8.0f * kCell; y += kCell)
        writer.Add(LevelWriter::Placed(MarkerKey(1), kMarkerPicture, {Vector2(8.0f * kCell, y)}));
    // Off the grid on purpose: the marker snaps to the corner of its cell.
    writer.Add(
        LevelWriter::Placed(MarkerKey(2), kMarkerPicture, {Vector2(12.0f * kCell + 40.0f, 6.0f * kCell + 20.0f)}));
    writer.Add(LevelWriter::Placed(MarkerKey(2), kMarkerPicture, {Vector2(15.0f * kCell, 6.0f * kCell)}));
}

// Camera stops of story pages across the level; the path adds one more
// below the last. The intro story runs on the first level only, so here the
// path leaves the level at load: the first level stays playable until the
// dialog window turns the story's pages.
void Forest03(LevelWriter& writer)
{
    writer.Add(LevelWriter::Placed(kIntroKey, kIntroPicture,
                      {Vector2(100.0f, 150.0f), Vector2(900.0f, 250.0f), Vector2(1600.0f, 150.0f),
                       Vector2(2400.0f, 300.0f), Vector2(3000.0f, 200.0f), Vector2(3400.0f, 150.0f)}));
}

}  // namespace

// The sample pack's rooms, the restart transition and the level-intro path.
PackSection PackSections::Rooms()
{
    PackSection section;
    section.pictures = {
        {kMarkerPicture, 64, 64, Family::Plain, true, Look::Clear},
        {kIntroPicture, 64, 64, Family::Plain, true, Look::Clear},
    };
    for (int id : {1, 2})
        section.registry.push_back({MarkerKey(id), "RoomSprite", {{"Type", std::to_string(id)}}});
    section.registry.push_back({kIntroKey, "StorePoint", {}});
    section.level_objects = [](const std::string& level, LevelWriter& writer) {
        if (level == "forest03.bin")
            Forest03(writer);
        else if (level == "forest02.bin")
            Forest02(writer);
    };
    return section;
}
