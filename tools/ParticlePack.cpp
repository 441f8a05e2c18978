#include <string>
#include <vector>

#include "PackSection.h"
#include "effects/particles/ParticleSystem.h"
#include "effects/particles/ParticleSystemInfo.h"

namespace {

constexpr float kFull = 6.2831855f;
constexpr int32_t kAlpha = 2;
constexpr int32_t kAdditive = ParticleSystemInfo::kAdditive;

struct Colour {
    float r, g, b, a;
};

// What an effect looks like, in the record's own units: sizes and speeds
// times 50 units, gravity times 50 units per second squared downward.
struct Look {
    int32_t kind;
    int32_t rate;
    float duration;
    float life_min, life_max;
    float direction, spread;
    float speed_min, speed_max;
    float gravity_min, gravity_max;
    float size_start, size_end;
    float spin;
    Colour from, to;
};

// Grey puffs that rise, grow and thin out.
const Look kSmoke{kAlpha, 40, 0.6f, 0.8f, 1.4f, 0.0f, 0.8f, 0.6f, 1.2f, -0.4f, -0.2f, 0.4f, 1.2f, 0.8f,
                  {0.65f, 0.65f, 0.65f, 0.7f}, {0.4f, 0.4f, 0.4f, 0.0f}};
// Quick, bright sparks thrown all round that fall and shrink.
const Look kSparks{kAdditive, 160, 0.2f, 0.2f, 0.5f, 0.0f, kFull, 3.0f, 6.0f, 2.0f, 3.0f, 0.2f, 0.05f, 0.0f,
                   {1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}};
// A short hot burst of large puffs.
const Look kBlast{kAdditive, 400, 0.12f, 0.4f, 0.8f, 0.0f, kFull, 2.0f, 5.0f, 0.3f, 0.6f, 0.6f, 1.6f, 2.0f,
                  {1.0f, 0.7f, 0.2f, 1.0f}, {0.6f, 0.1f, 0.0f, 0.0f}};
// Small pale bubbles that wobble upward.
const Look kBubbles{kAlpha, 60, 0.5f, 1.0f, 2.0f, 0.0f, 1.2f, 0.5f, 1.5f, -1.2f, -0.8f, 0.1f, 0.2f, 0.0f,
                    {0.8f, 0.9f, 1.0f, 0.9f}, {0.6f, 0.8f, 1.0f, 0.0f}};
// White flakes scattered round that drift down.
const Look kSnow{kAlpha, 80, 0.3f, 0.8f, 1.6f, 0.0f, kFull, 1.0f, 3.0f, 0.8f, 1.2f, 0.15f, 0.1f, 1.0f,
                 {1.0f, 1.0f, 1.0f, 1.0f}, {0.9f, 0.95f, 1.0f, 0.0f}};
// Pink-red glows that float up slowly.
const Look kHearts{kAdditive, 30, 0.5f, 0.6f, 1.0f, 0.0f, 1.0f, 0.5f, 1.0f, -0.3f, -0.1f, 0.3f, 0.5f, 0.5f,
                   {1.0f, 0.3f, 0.4f, 1.0f}, {1.0f, 0.6f, 0.7f, 0.0f}};
// A narrow jet of blue water that falls back.
const Look kFountain{kAlpha, 60, -1.0f, 0.8f, 1.2f, 0.0f, 0.3f, 4.0f, 6.0f, 3.0f, 3.5f, 0.15f, 0.3f, 0.0f,
                     {0.6f, 0.8f, 1.0f, 0.9f}, {0.4f, 0.6f, 1.0f, 0.0f}};
// Gentle golden twinkles around a point.
const Look kSparkle{kAdditive, 40, 0.8f, 0.4f, 0.8f, 0.0f, kFull, 0.2f, 0.8f, -0.1f, 0.1f, 0.3f, 0.0f, 3.0f,
                    {1.0f, 1.0f, 0.6f, 1.0f}, {1.0f, 0.8f, 0.2f, 0.0f}};
// Orange flame that licks upward.
const Look kFire{kAdditive, 90, 0.5f, 0.3f, 0.6f, 0.0f, 0.6f, 1.0f, 2.0f, -0.8f, -0.4f, 0.5f, 0.1f, 1.5f,
                 {1.0f, 0.6f, 0.1f, 1.0f}, {0.8f, 0.1f, 0.0f, 0.0f}};
// A ball of flame bursting where it struck: orange puffs thrown all round
// that rise and fade within half a second, drawn over the scene rather than
// added to it so they stay orange on a bright backdrop.
const Look kFireBurst{kAlpha, 300, 0.12f, 0.3f, 0.5f, 0.0f, kFull, 1.0f, 3.0f, -0.6f, -0.3f, 0.6f, 0.2f, 2.0f,
                      {1.0f, 0.55f, 0.1f, 1.0f}, {0.7f, 0.15f, 0.0f, 0.0f}};
// Brown bits that fly apart and tumble down.
const Look kDebris{kAlpha, 120, 0.15f, 0.5f, 1.0f, 0.0f, 2.0f, 2.0f, 4.0f, 3.0f, 4.0f, 0.2f, 0.15f, 4.0f,
                   {0.6f, 0.45f, 0.3f, 1.0f}, {0.4f, 0.3f, 0.2f, 0.0f}};
// Dark purple embers with a slow drift.
const Look kDark{kAdditive, 60, 0.6f, 0.5f, 1.0f, 0.0f, kFull, 0.5f, 1.5f, -0.2f, 0.2f, 0.4f, 0.1f, 2.0f,
                 {0.7f, 0.2f, 1.0f, 1.0f}, {0.3f, 0.0f, 0.4f, 0.0f}};

// Endless, as the trail of something moving.
Look Trail(Look look)
{
    look.duration = -1.0f;
    return look;
}

// Pointed a given way, in radians from straight up (counter-clockwise).
Look Toward(Look look, float direction)
{
    look.direction = direction;
    look.spread = 0.5f;
    return look;
}

Look Bigger(Look look, float factor)
{
    look.size_start *= factor;
    look.size_end *= factor;
    look.rate = static_cast<int32_t>(look.rate * factor);
    return look;
}

struct EffectRow {
    const char* name;
    Look look;
};

const std::vector<EffectRow>& Effects()
{
    static const std::vector<EffectRow> rows = {
        {"water_bomb_explore_bubble.psx", Bigger(kBubbles, 1.5f)},
        {"water_bomb_explore.psx", Bigger(kBubbles, 2.0f)},
        {"triton_bulk1.psx", kBubbles},
        {"spider_web.psx", kSnow},
        {"snowman_dead.psx", Bigger(kSnow, 2.0f)},
        {"snow_man_popa.psx", kSnow},
        {"ship_snow.psx", Trail(kSnow)},
        {"pump_part.psx", kDebris},
        {"ponchik.psx", kSparkle},
        {"pharaoh_pil.psx", Bigger(kSmoke, 1.5f)},
        {"pharaoh.psx", kDark},
        {"pen_effect.psx", kSparkle},
        {"orex.psx", kSparkle},
        {"meshok.psx", kSparkle},
        {"little_bomb_explore.psx", kBlast},
        {"life_gui_effect.psx", kHearts},
        {"lc_effect.psx", kSparkle},
        {"koluchka.psx", kDebris},
        {"help.psx", kSparkle},
        {"heart_gui_effect.psx", kHearts},
        {"heart_del.psx", Bigger(kHearts, 1.5f)},
        {"heart.psx", kHearts},
        {"fontan_end.psx", [] { Look l = kFountain; l.duration = 0.4f; return l; }()},
        {"fontan.psx", kFountain},
        {"fly_bonus_pako_effect.psx", Trail(kSparkle)},
        {"fly_bonus.psx", Trail(kSparkle)},
        {"fire_ball.psx", kFireBurst},
        {"draon_r.psx", Toward(kFire, -1.5707964f)},
        {"dragon_r.psx", Toward(kFire, -1.5707964f)},
        {"dragon_l.psx", Toward(kFire, 1.5707964f)},
        {"dragon_down.psx", Toward(kFire, 3.1415927f)},
        {"devil_stone.psx", kDebris},
        {"devil_stars.psx", kDark},
        {"destr_box_smoke.psx", kSmoke},
        {"cp_sphere_effect.psx", Trail(kSparkle)},
        {"cp_effect.psx", Bigger(kSparkle, 2.0f)},
        {"buildbat.psx", kDebris},
        {"box_up_effect.psx", kSparkle},
        {"box_explore.psx", Bigger(kDebris, 1.5f)},
        {"boss_kill_point.psx", Bigger(kSparks, 2.0f)},
        {"boss_attack.psx", kFire},
        {"bonus_timer_efect.psx", Trail(kSparkle)},
        {"bonus_sphere_effect.psx", Trail(kSparkle)},
        {"barrel_smoke.psx", kSmoke},
        {"barrel_part_smoke.psx", Trail(kSmoke)},
        {"barrel_fitil.psx", Trail(kSparks)},
        {"barrel_explore_smoke.psx", Bigger(kSmoke, 2.0f)},
        {"barrel_explore.psx", kBlast},
        {"bag_effect.psx", kSparkle},
    };
    return rows;
}

ParticleSystemInfo Record(const Look& look)
{
    ParticleSystemInfo r;
    r.kind = look.kind;
    r.rate = look.rate;
    r.duration = look.duration;
    r.life_min = look.life_min;
    r.life_max = look.life_max;
    r.direction = look.direction;
    r.spread = look.spread;
    r.speed_min = look.speed_min;
    r.speed_max = look.speed_max;
    r.gravity_min = look.gravity_min;
    r.gravity_max = look.gravity_max;
    r.size_start = look.size_start;
    r.size_end = look.size_end;
    r.size_random = 0.3f;
    r.spin_start = -look.spin;
    r.spin_end = look.spin;
    r.spin_random = 1.0f;
    const float from[4] = {look.from.r, look.from.g, look.from.b, look.from.a};
    const float to[4] = {look.to.r, look.to.g, look.to.b, look.to.a};
    for (int c = 0; c < 4; ++c) {
        r.color_a[c] = from[c];
        r.color_b[c] = to[c];
    }
    r.color_random = 0.2f;
    r.alpha_random = 0.2f;
    return r;
}

bool WriteEffects(const PackSection::Writer& write, std::string& error)
{
    const std::vector<std::string>& names = ParticleSystem::EffectNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (i >= Effects().size() || names[i] != Effects()[i].name) {
            error = "the particle pack lacks the built-in effect " + names[i];
            return false;
        }
    }
    for (const EffectRow& row : Effects()) {
        std::vector<unsigned char> bytes(ParticleSystemInfo::kRecordSize);
        Record(row.look).ToBytes(bytes.data());
        if (!write(row.name, bytes)) {
            error = std::string("cannot write ") + row.name;
            return false;
        }
    }
    return true;
}

}  // namespace

// The sample pack's particle effects and the particle pictures the effect code names.
PackSection PackSections::Particles()
{
    PackSection section;
    section.pictures = {
        {"smoke5.tga", 64, 64, Manifest::Family::Plain, true, Manifest::Look::Disc},
    };
    section.files = WriteEffects;
    return section;
}
