/*
 * Works out what part a picture plays in the game from its manifest row and the words in its name.
 * Of is a chain of tests in which the first answer wins: a role set in the row, then creature
 * actions, effects, the picture's family, creatures, and last the general word table. The tables
 * hold only constant data, and their order together with the order of the tests settles names that
 * match more than once. A new word therefore has to be placed with regard to both.
 */
#include "RoleGuess.h"

namespace {

using Role = Manifest::Role;
using Family = Manifest::Family;

struct Word {
    const char* word;
    Role role;
};

// Checked in order; the first word the name holds decides. Words that are
// parts of longer ones come after them ("drop_block" before "block").
const Word kWords[] = {
    // Effects first: "smoke" of a box is a puff, not a box.
    {"particle", Role::Particle}, {"smoke", Role::Particle},   {"smog", Role::Particle},
    {"spark", Role::Particle},    {"glow", Role::Particle},    {"blur", Role::Particle},
    {"puff", Role::Particle},     {"bubble", Role::Particle},  {"shard", Role::Particle},
    {"flake", Role::Particle},    {"star1", Role::Particle},   {"star2", Role::Particle},
    {"fire", Role::Particle},     {"flame", Role::Particle},   {"web_part", Role::Particle},
    {"shadow", Role::Particle},
    // Water and lava.
    {"water0", Role::Liquid},     {"lava0", Role::Liquid},     {"vodopad", Role::Liquid},
    {"lava_front", Role::Liquid}, {"waterfall", Role::Liquid}, {"_surface", Role::Liquid},
    // The interface.
    {"btn", Role::Interface},     {"button", Role::Interface}, {"panel", Role::Interface},
    {"window", Role::Interface},  {"logo", Role::Interface},   {"loading", Role::Interface},
    {"slider", Role::Interface},  {"map_", Role::Interface},   {"_map", Role::Interface},
    {"gui", Role::Interface},     {"hud", Role::Interface},    {"shop", Role::Interface},
    {"portrait", Role::Interface}, {"ico", Role::Interface},   {"big_star", Role::Interface},
    {"star_", Role::Interface},   {"game_over", Role::Interface}, {"complete", Role::Interface},
    {"arrow", Role::Interface},   {"screen_mask", Role::Interface},
    // Sky and backdrops.
    {"sky", Role::Sky},           {"cloud", Role::Sky},        {"sun", Role::Sky},
    {"moon", Role::Sky},          {"background", Role::Backdrop}, {"_back", Role::Backdrop},
    {"back_", Role::Backdrop},    {"hill", Role::Backdrop},    {"mount", Role::Backdrop},
    {"dune", Role::Backdrop},
    // Props before ground, as moving and falling blocks are props.
    {"press", Role::Prop},        {"moving_block", Role::Prop}, {"drop_", Role::Prop},
    {"box", Role::Prop},          {"barrel", Role::Prop},      {"barel", Role::Prop},
    {"bomb", Role::Prop},         {"spike", Role::Prop},       {"kaluchka", Role::Prop},
    {"koluchka", Role::Prop},     {"trap", Role::Prop},        {"spring", Role::Prop},
    {"jumper", Role::Prop},       {"chain", Role::Prop},       {"rope", Role::Prop},
    {"cord", Role::Prop},         {"bridge", Role::Prop},      {"post", Role::Prop},
    {"lift", Role::Prop},         {"platform", Role::Prop},    {"cart", Role::Prop},
    {"telezka", Role::Prop},      {"koleso", Role::Prop},      {"wheel", Role::Prop},
    {"door", Role::Prop},         {"lever", Role::Prop},       {"switch", Role::Prop},
    {"kirpich", Role::Prop},     {"relsa", Role::Prop},
    {"rail", Role::Prop},         {"restore", Role::Prop},     {"enabler", Role::Prop},
    {"opora", Role::Prop},        {"club", Role::Prop},        {"hook", Role::Prop},
    {"cep", Role::Prop},          {"web", Role::Prop},         {"sasul", Role::Prop},
    {"icicle", Role::Prop},       {"flag", Role::Prop},        {"plank", Role::Prop},
    {"crate", Role::Prop},        {"sign", Role::Prop},        {"pipe", Role::Prop},
    {"elevator", Role::Prop},     {"shuttle", Role::Prop},     {"karusel", Role::Prop},
    {"carousel", Role::Prop},     {"doska", Role::Prop},       {"matras", Role::Prop},
    {"trampoline", Role::Prop},   {"log", Role::Prop},         {"bervno", Role::Prop},
    {"path", Role::Prop},
    // Pick-ups, after props: a "box_life" is a box.
    {"coin", Role::Pickup},       {"monet", Role::Pickup},     {"money", Role::Pickup},
    {"heart", Role::Pickup},      {"serd", Role::Pickup},      {"life", Role::Pickup},
    {"bonus", Role::Pickup},      {"magnit", Role::Pickup},    {"magnet", Role::Pickup},
    {"boty", Role::Pickup},       {"ponchik", Role::Pickup},   {"balloon", Role::Pickup},
    {"krug", Role::Pickup},       {"meshok", Role::Pickup},    {"orex", Role::Pickup},
    {"imm", Role::Pickup},        {"gem", Role::Pickup},       {"almaz", Role::Pickup},
    {"crystal", Role::Pickup},
    // Ground and blocks.
    {"block", Role::Ground},      {"ground", Role::Ground},    {"band", Role::Ground},
    {"strip", Role::Ground},      {"spline", Role::Ground},    {"walls", Role::Ground},
    {"_up", Role::Ground},        {"rock", Role::Ground},      {"brick", Role::Ground},
    // Scenery.
    {"tree", Role::Decoration},   {"bush", Role::Decoration},  {"grass", Role::Decoration},
    {"tuft", Role::Decoration},   {"flower", Role::Decoration}, {"fl0", Role::Decoration},
    {"palm", Role::Decoration},   {"seaweed", Role::Decoration}, {"stalaktit", Role::Decoration},
    {"kalonna", Role::Decoration}, {"statu", Role::Decoration}, {"column", Role::Decoration},
    {"torch", Role::Decoration},  {"lamp", Role::Decoration},  {"lantern", Role::Decoration},
    {"decor", Role::Decoration},  {"coustic", Role::Decoration}, {"stone", Role::Decoration},
    {"kamen", Role::Decoration},  {"hs3", Role::Decoration},   {"hs9", Role::Decoration},
    {"ray", Role::Decoration},    {"mushroom", Role::Decoration}, {"cactus", Role::Decoration},
    {"pumpkin", Role::Decoration}, {"skull", Role::Decoration}, {"coral", Role::Decoration},
};

// Frames of a creature's action that an effect's word names: the dragon
// breathing fire is the dragon.
const char* const kCreatureActions[] = {"dragon_fire"};

// Things named after the creature that makes them.
const char* const kCreatureThings[] = {"web", "box", "barrel", "bomb"};

// Creatures: a name with one of these is an enemy whatever its family.
const char* const kCreatures[] = {
    "snail", "krab", "crab", "worm", "bat", "bee", "frog", "fish", "spider", "pen_", "pingwin", "penguin",
    "rat_", "sheep", "gnom", "druid", "mummy", "skileton", "skeleton", "devil", "satana", "hag_", "boss",
    "crocodile", "tortoise", "tarakan", "triton", "snowman", "showman", "snow_man", "pump", "enemy", "monster",
    "dragon",
};

// Words from the tables are matched through HasWord, whereas creature actions and "pako" count
// only at the start of a name.
bool Holds(const PaintJob& job, const char* word)
{
    return job.HasWord(word);
}

} // namespace

// Gives an answer for any row: when nothing matches, the result is Neutral, or Enemy for a row of
// the enemy family.
Role RoleGuess::Of(const Manifest::PictureRow& row, const PaintJob& job)
{
    // A role written in the manifest overrides every guess, which makes it the way to correct a
    // name that the words would misread.
    if (row.role != Role::Auto)
        return row.role;
    // This has to come before the effects, because "dragon_fire" also holds "fire" and would
    // otherwise become a particle.
    for (const char* action : kCreatureActions)
        if (job.StartsWith(action))
            return Role::Enemy;
    // Effects get a pass of their own ahead of the family tests, so a glow in the interface or a
    // puff of the hero's is still a particle. The general pass further down therefore never
    // returns Particle.
    for (const Word& w : kWords)
        if (Holds(job, w.word) && w.role == Role::Particle)
            return Role::Particle;
    // For interface pictures the family is enough, and their words are not looked at beyond the
    // effects above. A "coin" in this family is Interface, not Pickup.
    if (row.family == Family::Ui)
        return Role::Interface;
    // A button among the props is one the hero presses in the level.
    if (row.family == Family::Prop && (job.HasWord("button") || job.HasWord("btn")))
        return Role::Prop;
    // Tested before the creatures, so a hero picture whose name also holds a creature's word stays
    // with the hero.
    if (row.family == Family::Hero || job.StartsWith("pako"))
        return Role::Hero;
    // A thing's word switches off the whole creature test below. "spider_web" holds both "spider"
    // and "web", so it skips the creatures and the table makes it a Prop; "spider" alone is an
    // Enemy.
    bool thing = false;
    for (const char* word : kCreatureThings)
        thing = thing || Holds(job, word);
    // Creatures are tried before the general table, so a creature's name wins over scenery or
    // ground words beside it: a "stone_crab" is an Enemy, not a Decoration.
    for (const char* creature : kCreatures)
        if (!thing && Holds(job, creature))
            return Role::Enemy;
    // The position in the table decides here, not the position in the name. "stone_block" is
    // Ground because "block" is listed before "stone", and "cloud_platform" is Sky because "cloud"
    // is listed before "platform".
    for (const Word& w : kWords)
        if (Holds(job, w.word))
            return w.role;
    // The enemy family counts only when no word has matched. An enemy row named with a word such
    // as "bomb" has already left with that word's role.
    return row.family == Family::Enemy ? Role::Enemy : Role::Neutral;
}
