/*
 * Shatters the box through Explore, at once on a head hit or a blast. A stone only sets
 * hit_pending, which leaves the shattering for later. The alive flag keeps the box from breaking
 * twice.
 */
#include "objects/containers/DestrBox.h"

#include "effects/particles/ParticleSystem.h"
#include "world/PropServices.h"
#include "physics/flatland/Object.h"

namespace {

// A head hit or a stone blows the fragments out from the box's own centre.
constexpr float kOwnBlastSpeed = 300.0f;
constexpr float kLifeMin = 1.0f;
constexpr float kLifeMax = 3.0f;
constexpr float kStartAlpha = 3.0f;
constexpr float kSmokeRate = 0.3f;
constexpr float kSmokeSize = 1.0f;

}  // namespace

DestrBox::DestrBox(File& file, const std::string& key, const TiXmlElement* entry)
    : BaseBox(file, key, entry), outline("box_dest.ai", "box_dest.tga", 1.0f)
{
    sprite.Load("box_dest.tga.border");
    Keep(sprite);
    Keep(empty_picture);
    strict_foot = true;
}

bool DestrBox::OnHeadCD(const Vector2&)
{
    Explore(Centre(), kOwnBlastSpeed);
    return true;
}

bool DestrBox::OnStoneCD(const Vector2&)
{
    if (alive) {
        hit_pending = true;
        // All 32 bits are set, so no category is left for it to collide with.
        GetObject()->properties.exclusion = 0xFFFFFFFFu;
    }
    return true;
}

void DestrBox::Explore(const Vector2& centre, float radius)
{
    // A box shatters once, however many hits reach it in one frame.
    if (!alive)
        return;
    const Vector2 at = Centre();
    PlayAt("DestructBox", at, 1.0f);
    alive = false;
    outline.MoveRotate(at, 0.0f);
    // The radius goes in where BombBox passes its shatter speed; a head hit sends 300 here.
    outline.Explore(centre, radius, Vector2(0.0f, 0.0f), kLifeMin, kLifeMax, kStartAlpha, true, z_level, true,
                    false, 0);
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS2("destr_box_smoke.psx", "destr_box_smoke1.tga", at, z_level, 0.0f, kSmokeRate, kSmokeSize);
}
