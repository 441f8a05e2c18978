/*
 * All the work happens in the constructor: it snaps the position to the grid, stores the room id
 * through PortalManager and marks the object dead.
 */
#include "world/RoomSprite.h"

#include <cmath>

#include "app/log/Globals.h"
#include "world/PortalManager.h"
#include "world/RegistryNumber.h"

RoomSprite::RoomSprite(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, true)
{
    const Vector2 old = position;
    const float cell = PortalManager::kCellSize;
    // Truncation goes toward zero: with a cell of 256, 300 becomes 256 and -300 becomes -256.
    position = Vector2(std::trunc(old.x / cell) * cell, std::trunc(old.y / cell) * cell);
    if ((position - old).LengthSq() >= 1e-4f)
        AddToLog("Portal pos mod 256 != 0 (pos = %.3f, %.3f)  (old_pos = %.3f, %.3f)", position.x, position.y, old.x,
                 old.y);
    // A room's number; a negative one is taken as the unsigned number it writes.
    const int id = RegistryInt(settings, "Type", 0, {-1000000, 1000000});
    if (PortalManager* rooms = PortalManager::Instance())
        rooms->SetRoomId(GetSpriteBox().GetCentre(), static_cast<unsigned>(id));
    alive = false;
}
