/*
 * Reads frame-animation text files and lists the ones loaded at start-up.
 * AnimatedSprite::LoadAniList walks PreloadedAniNames and calls ReadAniFile for each name, which
 * feeds the file line by line to ParseLine and then checks the result. ParseLine passes over what
 * it can't use without complaint, so the checks at the end of ReadAniFile are what guarantees at
 * least one frame and a usable delay. For example, the lines Delay 0.1, Sprite a and Sprite b give
 * two frames and a loop of 0.2 seconds.
 */
#include "graphics/AniFiles.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/files/File.h"
#include "app/log/Globals.h"

namespace {

// Takes the first two words, split at white space, and ignores the rest, so a picture name can't
// contain a space. A blank line leaves the keyword empty and matches neither case. With several
// Delay lines the last readable number wins.
void ParseLine(const std::string& line, AnimatedSprite::AniData& out)
{
    std::istringstream words(line);
    std::string keyword, value;
    words >> keyword >> value;
    if (strcasecmp(keyword.c_str(), "Delay") == 0) {
        // strtof leaves end at the start when it finds no number: abc keeps the earlier delay,
        // while 0.05s gives 0.05.
        char* end = nullptr;
        const float delay = std::strtof(value.c_str(), &end);
        if (end != value.c_str())
            out.delay = delay;
    } else if (strcasecmp(keyword.c_str(), "Sprite") == 0) {
        // Names and sprites grow together, since AnimatedSprite::Load pairs them by index. The
        // sprite is empty here; its picture is bound by that Load.
        out.frame_names.push_back(value);
        out.frames.emplace_back();
    }
}

} // namespace

// A name added here needs its file in place, because LoadAniList reads the whole list and a
// missing file ends the program. A name left out is not in the table that LoadAniList builds, so
// AnimatedSprite::Load would not find it there.
const std::vector<std::string>& PreloadedAniNames()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "barel_clock_bomb.anm",
        "bat_sleep.anm",
        "bat_turn.anm",
        "batman_fly.anm",
        "bee_move.anm",
        "bee_turn.anm",
        "big_jumper.anm",
        "big_jumper2.anm",
        "boss_icons.anm",
        "boss_kicked.anm",
        "boss_mummy_death.anm",
        "boss_mummy_make_mummy.anm",
        "boss_mummy_open.anm",
        "boss_mummy_turn_head.anm",
        "boss_sarkofag.anm",
        "boss_spider_fall.anm",
        "boss_spider_kicked.anm",
        "boss_spider_move.anm",
        "boty.anm",
        "boxbomb.anm",
        "pako_angel.anm",
        "pako_death.anm",
        "pako_docher_get.anm",
        "pako_docher_loop.anm",
        "pako_fly.anm",
        "pako_girl.anm",
        "pako_go.anm",
        "pako_jump.anm",
        "pako_m_icos.anm",
        "pako_push.anm",
        "pako_son.anm",
        "pako_stand.anm",
        "pako_stop.anm",
        "pako_turn.anm",
        "pako_zopa.anm",
        "pakos_kiss.anm",
        "pakos_kiss_end.anm",
        "pakos_kiss_loop.anm",
        "pakoson_get.anm",
        "pakoson_loop.anm",
        "pakowomen_stand.anm",
        "crocodile_acontusion.anm",
        "crocodile_attack.anm",
        "crocodile_dead.anm",
        "crocodile_go.anm",
        "crocodile_turn.anm",
        "devil_go.anm",
        "devil_head.anm",
        "devil_rot.anm",
        "devil_spike.anm",
        "druid_go_left.anm",
        "druid_rotate.anm",
        "fish_move.anm",
        "fish_turn.anm",
        "fl01.anm",
        "fl02.anm",
        "fl03.anm",
        "fl04.anm",
        "fl05.anm",
        "fl06.anm",
        "flag_man.anm",
        "fly_bonus.anm",
        "frog_death.anm",
        "frog_move.anm",
        "frog_stand.anm",
        "frog_turn.anm",
        "gnom_go.anm",
        "gnom_push.anm",
        "gnom_rot.anm",
        "hag_jump.anm",
        "hag_kicked.anm",
        "hag_make_pump.anm",
        "hag_stand.anm",
        "hag_turn.anm",
        "hell_fire_0001.anm",
        "help.anm",
        "imm.anm",
        "kirpich.anm",
        "krab_hide.anm",
        "krab_move.anm",
        "krab_rot.anm",
        "lava0000.anm",
        "magnit.anm",
        "mini_coin.anm",
        "money1.anm",
        "money2.anm",
        "money3.anm",
        "mummy_go.anm",
        "mummy_rot.anm",
        "pen_attack.anm",
        "pen_death.anm",
        "pen_jump.anm",
        "pen_kicked.anm",
        "pen_run.anm",
        "pen_turn.anm",
        "pingwin_death.anm",
        "pingwin_slide.anm",
        "ponchik.anm",
        "pump_left.anm",
        "pump_right.anm",
        "pump_turn.anm",
        "rat_death.anm",
        "rat_run.anm",
        "rat_turn.anm",
        "satana_attack.anm",
        "satana_death.anm",
        "satana_kicked.anm",
        "satana_lol.anm",
        "satana_smile.anm",
        "score_ico.anm",
        "serd.anm",
        "sheep_angry.anm",
        "sheep_attack.anm",
        "sheep_kecked.anm",
        "sheep_move.anm",
        "sheep_turn.anm",
        "showman_kicked.anm",
        "skileton_move.anm",
        "skileton_turn.anm",
        "snail_hide.anm",
        "snail_run.anm",
        "snail_turn.anm",
        "snowman_death.anm",
        "snowman_jump.anm",
        "snowman_kick.anm",
        "snowman_run.anm",
        "snowman_turn.anm",
        "spider_fall.anm",
        "spider_move.anm",
        "tarakan_death.anm",
        "tarakan_run.anm",
        "tarakan_turn.anm",
        "tortoise_hide.anm",
        "tortoise_move.anm",
        "tortoise_turn.anm",
        "tree1_anim.anm",
        "tree2_anim.anm",
        "triton_attack.anm",
        "triton_jump.anm",
        "triton_kick.anm",
        "triton_move.anm",
        "triton_turn.anm",
        "water0000.anm",
        "winter_druid.anm",
        "winter_druid_turn.anm",
        "worm_death.anm",
        "worm_move.anm",
        "worm_turn.anm",
        "balloon.anm",
        // Pick-ups built in play: the life and the six crystals.
        "life.anm",
        "almaz_r.anm",
        "almaz_g.anm",
        "almaz_b.anm",
        "almaz_rg.anm",
        "almaz_bg.anm",
        "almaz_rb.anm",
        // The forest dragon's own animations.
        "dragon_fly.anm",
        "dragon_turn.anm",
        "dragon_kicked.anm",
        "dragon_stand.anm",
        "dragon_fire.anm",
        "dragon_death.anm",
    };
    return names;
}

// Appends to out and clears nothing, so out must be a fresh record; reading twice into one would
// double the frames.
void ReadAniFile(const std::string& name, AnimatedSprite::AniData& out)
{
    File file;
    file.Open(name);
    if (!file)
        AppError("Ani File not found: %s: %s", name.c_str(), File::WhyNotRead(name).c_str());
    out.name = name;
    for (std::string line;;) {
        file.Gets(line);
        if (file.Eof())
            break;
        ParseLine(line, out);
    }
    // A frame index is elapsed time over the delay, modulo the frame count.
    if (out.frames.empty())
        AppError("Ani file %s has no frames", name.c_str());
    // The negated comparison makes NaN fail too; strtof also accepts inf, which isfinite stops. A
    // file with no Delay line keeps the default 0 and ends here as well.
    if (!(out.delay > 0.0f) || !std::isfinite(out.delay))
        AppError("Ani file %s has no positive frame delay", name.c_str());
}
