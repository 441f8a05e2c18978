/*
 * Fills a caller's map so that a ".tgi" picture name leads to the ".tga" file holding it. Names
 * that follow a pattern are generated by crossing lists of worlds with block variants; the rest
 * come from a fixed table of pairs. Everything goes in through the map's index operator, so
 * running it again gives the same table.
 */
#include "graphics/PictureAliases.h"

namespace {

// The variants of a world's block picture.
const char* const kBlockVariants[] = {"", "_D", "_L", "_LD", "_LU", "_R", "_RD", "_RU", "_U"};

// Crossed with the nine variants, these eleven worlds yield 99 keys.
const char* const kDecorWorlds[] = {"forest2",  "forest",  "hell2",    "hell3", "hell",  "helowin2",
                                    "helowin3", "helowin", "pir_back", "pir",   "winter"};
const char* const kPlainBlockWorlds[] = {"pir_back", "pir"};
// These worlds get one key apiece, for the picture without a variant suffix.
const char* const kSplineWorlds[] = {
    "egipth", "forest2", "forest", "hell2",    "hell3", "hell",   "helowin2", "helowin3", "helowin",
    "pesch2", "pesch3",  "pesch",  "pir_back", "pir",   "water3", "water",    "winter3",  "winter"};

// Both pointers refer to string literals, so nothing here needs freeing.
struct Alias {
    const char* key;
    const char* value;
};

// Object pictures kept under another file name, or shared with another.
const Alias kSingles[] = {
    {"Vodopad.tgi", "vodopad_front.tga"},
    {"devil_go_00001.tgi", "devil_go_0001.tga"},
    {"druid0000.tgi", "druid_go_left0001.tga"},
    {"fl01__flower01.tgi", "fl01__flower0015.tga"},
    {"fl02__flower02.tgi", "fl02__flower0015.tga"},
    {"fl03__flower03.tgi", "fl03__flower0015.tga"},
    {"fl04__flower04.tgi", "fl04__flower0015.tga"},
    {"fl05__flower05.tgi", "fl05__flower0015.tga"},
    {"fl06__flower06.tgi", "fl06__flower0015.tga"},
    {"frog_move_0001.tgi", "frog_move_0001.tga"},
    {"gnom_go_0001.tgi", "gnom_go_0001.tga"},
    {"gnom_go_0001_tolk.tgi", "gnom_go_0001.tga"},
    {"go0001.tgi", "run_right0001.tga"},
    {"lantern.tgi", "hook.tga"},
    {"lava_128_spline.tgi", "lava0_128_spline.tga"},
    {"money1.tgi", "coin3_0017.tga"},
    {"money2.tgi", "coin2_0017.tga"},
    {"money3.tgi", "coin3_0017.tga"},
    {"mummy_go_00001.tgi", "mummy_go0001.tga"},
    {"pen_go.tgi", "pen_run0001.tga"},
    {"pir_moving_block_c.tgi", "pir_moving_block_c.tga"},
    {"pir_moving_block_c_LR.tgi", "pir_moving_block_c.tga"},
    {"snail.tgi", "snail_run_0007.tga"},
    {"spider2_move_0001.tgi", "spider_move_0001.tga"},
    {"vodopad_lava.tgi", "lava_front.tga"},
    {"worm_move0000flip.tgi", "worm_move0000.tga"},
};

// Leaves out the extension, since key and value need different ones: "hell" with "_LD" gives
// "hell_block_all_128_LD".
std::string Block(const std::string& world, const char* variant)
{
    return world + "_block_all_128" + variant;
}

} // namespace

// The four loops write disjoint keys, so their order does not matter. A new entry that repeats a
// key would replace the earlier one.
void AddPictureAliases(std::map<std::string, std::string>& table)
{
    // The decor, plain and spline aliases of a world all name its one block picture.
    for (const char* world : kDecorWorlds)
        for (const char* variant : kBlockVariants)
            table["decor_" + Block(world, variant) + ".tgi"] = Block(world, variant) + ".tga";
    // Key and value differ just in the extension here: "pir_block_all_128_U.tgi" leads to
    // "pir_block_all_128_U.tga".
    for (const char* world : kPlainBlockWorlds)
        for (const char* variant : kBlockVariants)
            table[Block(world, variant) + ".tgi"] = Block(world, variant) + ".tga";
    for (const char* world : kSplineWorlds)
        table["spline_" + Block(world, "") + ".tgi"] = Block(world, "") + ".tga";
    for (const Alias& alias : kSingles)
        table[alias.key] = alias.value;
}
