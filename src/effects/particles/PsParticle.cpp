/*
 * Turns an emitter's record into one particle by drawing its random values once, at birth, and
 * then integrates its motion each frame. Colour, scale and spin are mixed between birth and death
 * values by age. The emitter is remembered by id and looked up anew in each update, since it may
 * disappear first; the destructor gives its count back under the same id.
 */
#include "effects/particles/PsParticle.h"

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "graphics/SimpleSprite.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

float Lerp(float a, float b, float f)
{
    return a + (b - a) * f;
}

}  // namespace

PsParticle::PsParticle(const ParticleSystem::PSData& emitter)
{
    const ParticleSystemInfo& r = emitter.info;
    z = emitter.z;
    emitter_id = emitter.id;
    // Spread over a rectangle around the origin that reaches area_x and area_y to each side, while
    // birth_point stays at the origin itself.
    position = emitter.origin +
               Vector2((fRandom(2.0f) - 1.0f) * emitter.area_x, (fRandom(2.0f) - 1.0f) * emitter.area_y);
    birth_point = emitter.origin;

    sprite.Load(emitter.texture, 0);
    sprite.blend = r.kind == ParticleSystemInfo::kAdditive ? 1 : 2;
    if (sprite.texture)
        sprite.texture->keep = true;

    // One draw serves all three channels, so the colour stays on the line between the two record
    // colours. With color_random 0 the particle runs exactly from color_a to color_b; larger
    // values let each end stray towards the other.
    const float colorDraw = fRandom(r.color_random);
    const float colorDrawDeath = fRandom(r.color_random);
    for (int c = 0; c < 3; ++c) {
        birth_color[c] = Lerp(r.color_a[c], r.color_b[c], colorDraw);
        death_color[c] = Lerp(r.color_b[c], r.color_a[c], colorDrawDeath);
    }
    birth_color[3] = Lerp(r.color_a[3], r.color_b[3], fRandom(r.alpha_random));
    death_color[3] = r.color_b[3];

    life = Lerp(r.life_min, r.life_max, fRandom(1.0f));
    initial_life = life;

    // Direction 0 points up along y, and positive angles turn counter-clockwise.
    const Vector2 base(-std::sin(r.direction), std::cos(r.direction));
    // Spread is the full opening of the cone: 1 radian allows half a radian to either side.
    const float turn = r.spread * (fRandom(1.0f) - 0.5f);
    const Vector2 direction(base.x * std::cos(turn) - base.y * std::sin(turn),
                            base.x * std::sin(turn) + base.y * std::cos(turn));
    velocity = direction * (Lerp(r.speed_min, r.speed_max, fRandom(1.0f)) * 50.0f);
    gravity = Vector2(0.0f, -50.0f * Lerp(r.gravity_min, r.gravity_max, fRandom(1.0f)));
    radial_acceleration = Lerp(r.radial_min, r.radial_max, fRandom(1.0f)) * 50.0f;
    fRandom(1.0f);  // the record's unused range still takes its draw

    // A picture without width draws nothing, so its scale is left at 0.
    const unsigned width = sprite.GetXSize();
    // One size unit is 50 world units, divided by the picture's width because the sprite takes a
    // scale: size 2 on a picture 100 wide gives 1.
    const float perWidth = width > 0 ? 50.0f / static_cast<float>(width) : 0.0f;
    scale_start = Lerp(r.size_start, r.size_end, fRandom(r.size_random)) * perWidth;
    scale_end = Lerp(r.size_end, r.size_start, fRandom(r.size_random)) * perWidth;
    spin_birth = Lerp(r.spin_start, r.spin_end, fRandom(r.spin_random)) * kRadToDeg;
    spin_death = Lerp(r.spin_end, r.spin_start, fRandom(r.spin_random)) * kRadToDeg;
}

PsParticle::~PsParticle()
{
    // The player may already be gone when the last particles are destroyed.
    if (ParticleSystem* player = ParticleSystem::Instance())
        player->DecRefCountForPS(emitter_id);
}

void PsParticle::Update()
{
    const float dt = FrameDeltaTime();
    const ParticleSystem* player = ParticleSystem::Instance();
    const ParticleSystem::PSData* emitter = player ? player->FindPS(emitter_id) : nullptr;
    // Dies early when the emitter is gone, or when it counts no live particles and its own time
    // has run out.
    if (!emitter || (emitter->live_count <= 0 && emitter->lifetime <= 0.0f))
        life = 0.0f;
    else
        emitter_offset = emitter->offset;

    const Vector2 toBirth = (birth_point - position).Normalized();
    velocity += gravity * dt;
    // Subtracting the direction to the birth point makes a positive radial acceleration push
    // outward and a negative one pull back.
    radial_velocity -= toBirth * (radial_acceleration * dt);
    position += velocity * dt + radial_velocity * dt;
    life = std::max(life - dt, 0.0f);
    angle += Lerp(spin_birth, spin_death, Age()) * dt;
}

void PsParticle::Draw()
{
    const float t = Age();
    // The offset is added only for drawing, so the radial direction is still measured from the
    // original birth point.
    sprite.DrawCR(position + emitter_offset, Lerp(scale_start, scale_end, t), angle,
                  Lerp(birth_color[0], death_color[0], t), Lerp(birth_color[1], death_color[1], t),
                  Lerp(birth_color[2], death_color[2], t), Lerp(birth_color[3], death_color[3], t));
}

bool PsParticle::IsEndOfLife()
{
    return life <= 0.0f;
}

float PsParticle::Age() const
{
    // A particle born without life counts as at its end.
    return initial_life > 0.0f ? 1.0f - life / initial_life : 1.0f;
}
