/*
 * Loads an outline and carries each point through mirroring, turning and scaling, in that order,
 * before moving it to the picture's centre.
 */
#include "objects/OutlinePoints.h"

#include <algorithm>
#include <cmath>

#include "effects/shattering/AILoader.h"
#include "world/LoadedGameObject.h"

std::string OutlineName(const std::string& key)
{
    // Only the last extension goes: "a.b.tga" gives "a.b.ai", and a key without a dot just gains
    // ".ai".
    const size_t dot = key.rfind('.');
    return (dot == std::string::npos ? key : key.substr(0, dot)) + ".ai";
}

std::vector<Vector2> PlacedOutline(const LoadedGameObject& object, const std::string& key)
{
    const AILoader outline(OutlineName(key), key, 1.0f);
    const float a = object.rotation * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const Vector2 centre = object.GetSpriteBox().GetCentre();
    std::vector<Vector2> placed;
    for (Vector2 p : outline.GetPoints()) {
        if (object.flip_x)
            p.x = -p.x;
        if (object.flip_y)
            p.y = -p.y;
        placed.push_back(Vector2(p.x * c - p.y * s, p.x * s + p.y * c) * object.scale + centre);
    }
    // Two flips amount to a half turn, which keeps the winding, so reversing twice rightly
    // restores the order.
    if (object.flip_x)
        std::reverse(placed.begin(), placed.end());
    if (object.flip_y)
        std::reverse(placed.begin(), placed.end());
    return placed;
}
