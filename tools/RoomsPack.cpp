#include "PackSection.h"

#include <string>
#include <vector>

#include "world/RoomSprite.h"
#include "world/StorePoint.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

// Room markers draw nothing; their picture box decides the cell they mark.
constexpr const char* kMarkerPicture = "room_marker.tga";
// The intro path draws nothing either; its points are the camera stops.
constexpr const char* kIntroPicture = "store_point.tga";
constexpr const char* kIntroKey = "store_point.tga";

// The registry key of the markers of room id n.
std::string MarkerKey(int id)
{
    return "room_marker" + std::to_string(id) + ".tga";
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
        section.registry.push_back({MarkerKey(id), RoomSprite::kClassName, {{"Type", std::to_string(id)}}});
    section.registry.push_back({kIntroKey, StorePoint::kClassName, {}});
    return section;
}
