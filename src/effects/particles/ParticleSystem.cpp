/*
 * Turns named effect records into running emitters. The play calls look up a record, adjust a copy
 * where needed and pass it to Start(), whose id is the handle for moving, querying and deleting
 * the emitter. Update() spawns particles by rate and hands them to the ParticleManager. Spawn()
 * raises an emitter's live_count and DecRefCountForPS() lowers it; an emitter whose time has run
 * out stays until that count is zero.
 */
#include "effects/particles/ParticleSystem.h"

#include <cmath>

#include "app/events/Current.h"
#include "app/files/File.h"
#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/PsParticle.h"

namespace {

// Seconds, used as the lifetime of an endless emitter. Floats of this size lie 0.0625 apart, so
// subtracting a frame step of 1/60 rounds back to the same value and the lifetime does not run
// down.
constexpr float kEndless = 999999.0f;

// The rate scaled by a factor, kept where an emitter can play it.
int32_t ScaledRate(int32_t rate, float factor)
{
    const double scaled = std::trunc(static_cast<double>(rate) * factor);
    // Written as a negation so that NaN also ends up as 0. Both limits are checked before the
    // cast, since converting a double outside the int32_t range is undefined. A rate of 30 with
    // factor 0.25 gives 7.5, cut to 7.
    if (!(scaled > 0.0))
        return 0;
    if (scaled > ParticleSystemInfo::kMaxRate)
        return ParticleSystemInfo::kMaxRate;
    return static_cast<int32_t>(scaled);
}

// The effects every system takes while they are kept.
struct Kept {
    bool keep = false;
    std::shared_ptr<const ParticleSystem::Effects> effects;
};

Kept& TheKept()
{
    // Function-local, so it is built on first use and outlives the individual systems.
    static Kept kept;
    return kept;
}

std::shared_ptr<const ParticleSystem::Effects> ReadEffects()
{
    // A missing file costs just its own effect: it is logged, and later lookups of that name find
    // nothing, which makes the play calls return 0.
    auto effects = std::make_shared<ParticleSystem::Effects>();
    for (const std::string& name : ParticleSystem::EffectNames()) {
        ParticleSystemInfo info;
        if (ParticleSystemInfo::Read(name, info))
            effects->emplace_back(name, info);
        else
            AddToLog("Effect %s not read (%s): the effect is left out", name.c_str(), File::WhyNotRead(name).c_str());
    }
    return effects;
}

}  // namespace

ParticleSystem::ParticleSystem()
{
    Current<ParticleSystem>::Set(this);
    Kept& kept = TheKept();
    // Set only if keeping was on when an earlier system read the files; then no file is touched
    // here.
    if (kept.effects) {
        effects = kept.effects;
        return;
    }
    effects = ReadEffects();
    if (kept.keep)
        kept.effects = effects;
}

void ParticleSystem::KeepEffects(bool keep)
{
    // Replaces both values at once, so the next system reads the files again. Systems already
    // running hold their own shared_ptr and keep their records.
    TheKept() = Kept{keep, nullptr};
}

ParticleSystem::~ParticleSystem()
{
    Current<ParticleSystem>::Clear(this);
}

ParticleSystem* ParticleSystem::Instance()
{
    return Current<ParticleSystem>::Get();
}

const std::vector<std::string>& ParticleSystem::EffectNames()
{
    static const std::vector<std::string> names = {
        "water_bomb_explore_bubble.psx", "water_bomb_explore.psx", "triton_bulk1.psx",
        "spider_web.psx", "snowman_dead.psx", "snow_man_popa.psx", "ship_snow.psx",
        "pump_part.psx", "ponchik.psx", "pharaoh_pil.psx", "pharaoh.psx", "pen_effect.psx",
        "orex.psx", "meshok.psx", "little_bomb_explore.psx", "life_gui_effect.psx",
        "lc_effect.psx", "koluchka.psx", "help.psx", "heart_gui_effect.psx", "heart_del.psx",
        "heart.psx", "fontan_end.psx", "fontan.psx", "fly_bonus_pako_effect.psx",
        "fly_bonus.psx", "fire_ball.psx", "draon_r.psx", "dragon_r.psx", "dragon_l.psx",
        "dragon_down.psx", "devil_stone.psx", "devil_stars.psx", "destr_box_smoke.psx",
        "cp_sphere_effect.psx", "cp_effect.psx", "buildbat.psx", "box_up_effect.psx",
        "box_explore.psx", "boss_kill_point.psx", "boss_attack.psx", "bonus_timer_efect.psx",
        "bonus_sphere_effect.psx", "barrel_smoke.psx", "barrel_part_smoke.psx",
        "barrel_fitil.psx", "barrel_explore_smoke.psx", "barrel_explore.psx", "bag_effect.psx",
    };
    return names;
}

int ParticleSystem::PlayPS(const std::string& name, const std::string& texture, const Vector2& pos,
                           int z, float area)
{
    const ParticleSystemInfo* found = FindEffect(name);
    if (!found)
        return 0;
    // A copy, because the record belongs to the shared effects and scaling it in place would add
    // up with every play.
    ParticleSystemInfo info = *found;
    info.size_start *= 1.5f;
    info.size_end *= 1.5f;
    return Start(info, texture, pos, z, area, area);
}

int ParticleSystem::PlayPS2(const std::string& name, const std::string& texture, const Vector2& pos,
                            int z, float area, float rateFactor, float sizeFactor)
{
    const ParticleSystemInfo* found = FindEffect(name);
    if (!found)
        return 0;
    ParticleSystemInfo info = *found;
    // Limited to 0..kMaxRate again, as the factor could push a valid file rate out of that range.
    // Rate 0 gives an emitter that spawns nothing.
    info.rate = ScaledRate(info.rate, rateFactor);
    const double size = 1.5 * static_cast<double>(sizeFactor);
    info.size_start = static_cast<float>(info.size_start * size);
    info.size_end = static_cast<float>(info.size_end * size);
    return Start(info, texture, pos, z, area, area);
}

int ParticleSystem::PlayPS(const std::string& name, const std::string& texture, const Vector2& pos,
                           int z, float areaX, float areaY)
{
    const ParticleSystemInfo* found = FindEffect(name);
    if (!found)
        return 0;
    return Start(*found, texture, pos, z, areaX, areaY);
}

void ParticleSystem::MovePS(int id, const Vector2& pos)
{
    // The offset is relative to the origin at the time of the call; a later MovePS2() changes the
    // origin but leaves this offset as it is, so the drawn shift stays the same.
    if (PSData* emitter = FindPS(id))
        emitter->offset = pos - emitter->origin;
}

void ParticleSystem::MovePS2(int id, const Vector2& pos)
{
    if (PSData* emitter = FindPS(id))
        emitter->origin = pos;
}

void ParticleSystem::DeletePS(int id)
{
    for (size_t i = 0; i < emitters.size();) {
        if (emitters[i].id == id)
            emitters.erase(emitters.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool ParticleSystem::IsGeneratePS(int id) const
{
    const PSData* emitter = FindPS(id);
    // Looks at spawning time alone, whereas IsExistPS() also holds while spawned particles are
    // still counted. An unknown id, 0 included, gives false in both.
    return emitter && emitter->lifetime >= 0.0f;
}

bool ParticleSystem::IsExistPS(int id) const
{
    const PSData* emitter = FindPS(id);
    return emitter && (emitter->live_count > 0 || emitter->lifetime > 0.0f);
}

int ParticleSystem::GetParticlesCount(int id) const
{
    const PSData* emitter = FindPS(id);
    return emitter ? emitter->live_count : 0;
}

Vector2 ParticleSystem::GetOfs(int id) const
{
    const PSData* emitter = FindPS(id);
    return emitter ? emitter->offset : Vector2();
}

void ParticleSystem::DecRefCountForPS(int id)
{
    PSData* emitter = FindPS(id);
    // The emitter may already be gone through DeletePS() or Clear() while its particles live on,
    // so an unknown id is ignored. The count does not go below zero.
    if (emitter && emitter->live_count > 0)
        --emitter->live_count;
}

void ParticleSystem::Clear()
{
    emitters.clear();
}

void ParticleSystem::Update()
{
    const float dt = FrameDeltaTime();
    for (size_t i = 0; i < emitters.size();) {
        PSData& emitter = emitters[i];
        // Each particle costs 2 units, so a rate of 100 gives 50 a second. From the starting value
        // 1, a step of 0.02 s takes off 2, leaving -1; one spawn brings it back to 1.
        emitter.accumulator -= static_cast<float>(emitter.info.rate) * dt;
        while (emitter.accumulator < 0.0f && emitter.lifetime > 0.0f) {
            emitter.accumulator += 2.0f;
            Spawn(emitter);
        }
        // Lowered after spawning, so an emitter shorter than one frame step still gets its turn to
        // spawn.
        emitter.lifetime -= dt;
        if (emitter.lifetime < 0.0f && emitter.live_count == 0)
            emitters.erase(emitters.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// The pointer is for immediate use: Update(), DeletePS() and Clear() can erase emitters and leave
// it dangling.
ParticleSystem::PSData* ParticleSystem::FindPS(int id)
{
    for (PSData& emitter : emitters)
        if (emitter.id == id)
            return &emitter;
    return nullptr;
}

const ParticleSystem::PSData* ParticleSystem::FindPS(int id) const
{
    for (const PSData& emitter : emitters)
        if (emitter.id == id)
            return &emitter;
    return nullptr;
}

const ParticleSystemInfo* ParticleSystem::FindEffect(const std::string& name) const
{
    for (const auto& effect : *effects)
        if (effect.first == name)
            return &effect.second;
    return nullptr;
}

int ParticleSystem::Start(const ParticleSystemInfo& info, const std::string& texture,
                          const Vector2& pos, int z, float areaX, float areaY)
{
    PSData emitter;
    emitter.origin = pos;
    emitter.info = info;
    // Incremented first, so ids start at 1 and 0 stays free to mean that nothing was started.
    emitter.id = ++id_counter;
    emitter.texture = texture;
    emitter.z = z;
    emitter.area_x = areaX;
    emitter.area_y = areaY;
    // Just -1 means endless. Another negative duration spawns nothing, and the emitter is erased
    // by the Update() below.
    emitter.lifetime = info.duration == -1.0f ? kEndless : info.duration;
    emitters.push_back(emitter);
    // Gives the new emitter its first particles at once, but steps the other emitters too. The id
    // is then read from the local copy, since the stored emitter may already be erased.
    Update();
    return emitter.id;
}

void ParticleSystem::Spawn(PSData& emitter)
{
    // Counted before the particle is built, so its constructor sees an emitter that already
    // includes it.
    ++emitter.live_count;
    PsParticle* particle = new PsParticle(emitter);
    if (ParticleManager* manager = ParticleManager::Instance())
        manager->Add(particle);
    else
        delete particle;
}
