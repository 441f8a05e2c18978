#include "world/RoomSprite.h"

#include <cmath>

#include "app/log/Globals.h"
#include "world/PortalManager.h"

RoomSprite::RoomSprite(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, true)
{
    const Vector2 old = position;
    const float cell = PortalManager::kCellSize;
    position = Vector2(std::trunc(old.x / cell) * cell, std::trunc(old.y / cell) * cell);
    if ((position - old).LengthSq() >= 1e-4f)
        AddToLog("Portal pos mod 256 != 0 (pos = %.3f, %.3f)  (old_pos = %.3f, %.3f)", position.x, position.y, old.x,
                 old.y);
    int id = 0;
    if (settings)
        settings->QueryIntAttribute("Type", &id);
    if (PortalManager* rooms = PortalManager::Instance())
        rooms->SetRoomId(GetSpriteBox().GetCentre(), static_cast<unsigned>(id));
    alive = false;
}
