/*
 * Turns a picture's name into a world, and a world into its colours, by walking two fixed tables
 * from the top. WorldOf takes the first listed word that the name holds, and WorldLook::Of the row
 * whose world matches. Both fall back to Forest, so a caller gets an answer for any input.
 */
#include "World.h"

namespace {

// The first word found decides: the Halloween world's names hold "hell".
// The trees of the map's Halloween page are its world's too.
const struct {
    // Matched anywhere in the name and by exact case. The order of the rows settles names with
    // several words: "cave_water" gives Underwater, since "water" stands above "cave".
    const char* word;
    World world;
} kWords[] = {
    {"green_tree", World::Halloween},
    {"helowin", World::Halloween},  {"hellowing", World::Halloween}, {"halloween", World::Halloween},
    {"hell", World::Hell},          {"satana", World::Hell},         {"devil", World::Hell},
    {"egipth", World::Egypt},       {"pust", World::Egypt},          {"pharaoh", World::Egypt},
    {"mummy", World::Egypt},        {"winter", World::Winter},       {"snow", World::Winter},
    {"sunset", World::Winter},      {"ice_", World::Winter},          {"sasul", World::Winter},
    {"pingwin", World::Winter},     {"atlantis", World::Underwater}, {"under_water", World::Underwater},
    {"underwater", World::Underwater}, {"see_", World::Underwater},  {"water", World::Underwater},
    {"triton", World::Underwater},  {"pesch", World::Cave},          {"stalaktit", World::Cave},
    {"cave", World::Cave},          {"pir_", World::Pirate},         {"pirate", World::Pirate},
    {"forest", World::Forest},
};

Colour H(uint32_t rgb)
{
    return Colour::Hex(rgb);
}

// Rows fill WorldLook by position, so the values must keep the order of its fields, with the moon
// flag between the light and the ground colours. Forest has to stay first, because Of falls back
// to row 0.
const WorldLook kLooks[] = {
    {World::Forest, H(0x4F9BE8), H(0xCDEBFF), H(0xFFF4B0), false, H(0x8A5A32), H(0x5C3A1E), H(0xB07A48),
     H(0x5DBB3A), H(0x2F7F24), H(0x9CC7A4), H(0x5E9A5A), H(0x3E9A34), H(0xE85A8C)},
    {World::Cave, H(0x2B2238), H(0x6B5A6E), H(0xF2D9A0), true, H(0x5A4E62), H(0x3A3042), H(0x7E7088),
     H(0x5E9A7A), H(0x356450), H(0x6E5A70), H(0x4A3C4E), H(0x7BAE4A), H(0x6FD0E0)},
    {World::Egypt, H(0x3E8FD8), H(0xFFE3A8), H(0xFFF1C0), false, H(0xD6A35C), H(0xA8743A), H(0xEDC98C),
     H(0xE9C27A), H(0xB88A48), H(0xE8C58E), H(0xC99A5E), H(0x6E9A3A), H(0x3C7FD0)},
    {World::Winter, H(0x36508F), H(0xF6B489), H(0xFFE0B0), false, H(0x8FB8D8), H(0x5E88B0), H(0xD6ECFA),
     H(0xF8FCFF), H(0xBFD6EA), H(0x9AAED0), H(0x6E86B0), H(0x2E6E5A), H(0xD84040)},
    {World::Underwater, H(0x0E3A66), H(0x2F8FB8), H(0xB8F0FF), false, H(0x3E6E9E), H(0x254A70), H(0x6A9CC8),
     H(0x5AA88E), H(0x2F7462), H(0x2A6A8C), H(0x1F5272), H(0x3EA87A), H(0xFF8A5A)},
    {World::Halloween, H(0x1C1436), H(0x6A3E78), H(0xF4F0C8), true, H(0x4E3A4A), H(0x2E2030), H(0x765A6A),
     H(0x5E7A3A), H(0x3A4E22), H(0x3E2E58), H(0x28203C), H(0x4E6A2A), H(0xF08A1E)},
    {World::Hell, H(0x2A0A0A), H(0xC8461E), H(0xFFB060), false, H(0x7A2A22), H(0x4A1612), H(0xA84A32),
     H(0x5A4A46), H(0x3A2E2C), H(0x6A2418), H(0x46160E), H(0x8A3A1E), H(0xFF8A1A)},
    {World::Pirate, H(0x5AA6E0), H(0xE0F2FF), H(0xFFF4B0), false, H(0x9A6A3A), H(0x6A4422), H(0xC08E58),
     H(0x6AB84A), H(0x3E7A2A), H(0x8EB8C8), H(0x5E8A9A), H(0x4E9A3A), H(0xD04A3A)},
};

} // namespace

// Hands out a reference into the static table, so the look is not copied and stays valid while the
// program runs.
const WorldLook& WorldLook::Of(World world)
{
    for (const WorldLook& look : kLooks)
        if (look.world == world)
            return look;
    return kLooks[0];
}

// An empty name holds none of the words and gives Forest.
World WorldOf(const std::string& lowerName)
{
    for (const auto& w : kWords)
        if (lowerName.find(w.word) != std::string::npos)
            return w.world;
    return World::Forest;
}
