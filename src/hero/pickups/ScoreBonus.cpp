/*
 * Throws a crystal that leaves a particle trail while it moves and pays its points on touch. The
 * constructor picks the colour from a counter shared by all crystals, and the same table row
 * supplies both the picture and the burst played at the end.
 */
#include "hero/pickups/ScoreBonus.h"

#include "audio/SoundManager.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleSystem.h"
#include "world/ScoreSystem.h"

namespace {

constexpr float kRadius = 12.0f;
constexpr float kTrailStep = 3.0f;
constexpr int kEffectZ = 10;
constexpr unsigned kPoints = 50;

const struct {
    const char* animation;
    const char* effect;
} kCrystals[ScoreBonus::kColours] = {
    {"almaz_r.anm", "almaz_r.psx"},   {"almaz_g.anm", "almaz_g.psx"},   {"almaz_b.anm", "almaz_b.psx"},
    {"almaz_rg.anm", "almaz_rg.psx"}, {"almaz_bg.anm", "almaz_gb.psx"}, {"almaz_rb.anm", "almaz_rb.psx"},
};

}  // namespace

int ScoreBonus::colour_index = 0;

ScoreBonus::ScoreBonus(const Vector2& position, const Vector2& velocity, int z_)
    : BaseBonus(position, velocity, kRadius, z_), trail_point(position)
{
    // The counter moves before it is used, so the first crystal of a run takes row 1, not row 0;
    // after row 5 it wraps to 0.
    colour_index = (colour_index + 1) % kColours;
    LoadPicture(kCrystals[colour_index].animation);
    effect = kCrystals[colour_index].effect;
}

void ScoreBonus::Update()
{
    BaseBonus::Update();
    const Vector2 at = GetPos();
    ParticleManager* particles = ParticleManager::Instance();
    // Spacing goes by distance, not time: a resting crystal leaves no trail, and a fast one leaves
    // one particle an update, however far it went.
    if (!particles || (at - trail_point).Length() <= kTrailStep)
        return;
    OrrinParticle* trail = OrrinParticle::Alloc();
    trail->InitVel(picture.GetCurFrame().name, at, Vector2(0.0f, 0.0f), 0.2f, 0.1f, -1.0f, 1.0f, 0.0f);
    particles->Add(trail);
    trail_point = at;
}

void ScoreBonus::OnPakoCD()
{
    alive = false;
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS(effect, "star2.tga", GetPos(), kEffectZ, 0.0f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur("Crystall", 1.0f, false);
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->Add(BodyCentre(), kPoints);
}
