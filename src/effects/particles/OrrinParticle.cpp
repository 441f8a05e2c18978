/*
 * Particles come from a fixed pool, with the heap as a fallback, and are then moved, faded and
 * spun until their life or draw count runs out. Callers take one from Alloc, run one of the Init
 * variants and may add a three-point curve with InitRev. The longer Init variants build on the
 * shorter ones and then override the rotation mode. Update changes the state that Draw shows,
 * though Draw also counts itself and can alter position and angle.
 */
#include "effects/particles/OrrinParticle.h"

#include <algorithm>
#include <cmath>

#include "world/FrameStep.h"
#include "graphics/SimpleSprite.h"

OrrinParticle OrrinParticle::cache[OrrinParticle::kPoolSize];
int OrrinParticle::counter = 0;

namespace {

float Lerp(float a, float b, float f)
{
    return a + (b - a) * f;
}

}  // namespace

// The search starts one slot further on at each call and wraps round, so a counter of 127 is
// followed by slot 0. Slots in use are skipped, and a full pool costs one pass over all 128.
OrrinParticle* OrrinParticle::Alloc()
{
    // Kept within the pool's size: the same slots, and no overflow in a long run.
    counter = (counter + 1) % kPoolSize;
    for (int i = 0; i < kPoolSize; ++i) {
        OrrinParticle& slot = cache[(counter + i) % kPoolSize];
        // Tests for "not used" rather than "free", because a slot that was never handed out still
        // has the state kHeap.
        if (slot.pool_state != kPoolUsed) {
            slot.pool_state = kPoolUsed;
            slot.ReInit();
            return &slot;
        }
    }
    // Keeps the state kHeap, so its destructor does not mark it as a pool slot.
    return new OrrinParticle();
}

// Sets what the Init variants share. With a fade rate of -1, an alpha of 0.5 over a life of 2
// seconds fades by 0.25 a second.
void OrrinParticle::Init(const std::string& picture, const Vector2& position_, const Vector2& velocity_,
                         float life_, float alpha_, float fadeRate, float scale_, float scaleSpeed)
{
    sprite.Load(picture, 0);
    sprite.filter = 0;
    if (sprite.texture)
        sprite.texture->keep = true;
    life = life_;
    initial_life = life_;
    position = position_;
    velocity = velocity_;
    alpha = alpha_;
    scale = scale_;
    scale_speed = scaleSpeed;
    // A particle without life ends at its first update: nothing to fade over.
    if (fadeRate != -1.0f)
        alpha_fade_rate = fadeRate;
    else
        alpha_fade_rate = life_ > 0.0f ? alpha_ / life_ : 0.0f;
}

void OrrinParticle::InitVel(const std::string& picture, const Vector2& position_, const Vector2& velocity_,
                            float life_, float alpha_, float fadeRate, float scale_, float scaleSpeed)
{
    Init(picture, position_, velocity_, life_, alpha_, fadeRate, scale_, scaleSpeed);
    acceleration = Vector2();
    rotation_mode = kNoRotation;
}

void OrrinParticle::InitVelRot(const std::string& picture, const Vector2& position_,
                               const Vector2& velocity_, float life_, float alpha_, float fadeRate,
                               float scale_, float scaleSpeed, float angle_, float rotationSpeed)
{
    InitVel(picture, position_, velocity_, life_, alpha_, fadeRate, scale_, scaleSpeed);
    // Must follow InitVel, which sets the mode to kNoRotation.
    rotation_mode = kConstantRotation;
    angle = angle_;
    rotation_speed = rotationSpeed;
}

void OrrinParticle::InitVelRotVel(const std::string& picture, const Vector2& position_,
                                  const Vector2& velocity_, float life_, float alpha_, float fadeRate,
                                  float scale_, float scaleSpeed, float angle_, float rotationSpeed,
                                  const Vector2& rotationFactors)
{
    InitVelRot(picture, position_, velocity_, life_, alpha_, fadeRate, scale_, scaleSpeed, angle_,
               rotationSpeed);
    rotation_mode = kVelocityRotation;
    rotation_factors = rotationFactors;
}

void OrrinParticle::InitGrav(const std::string& picture, const Vector2& position_,
                             const Vector2& velocity_, const Vector2& acceleration_, float life_,
                             float alpha_, float fadeRate, float scale_, float scaleSpeed)
{
    Init(picture, position_, velocity_, life_, alpha_, fadeRate, scale_, scaleSpeed);
    acceleration = acceleration_;
    rotation_mode = kNoRotation;
}

void OrrinParticle::InitGravRot(const std::string& picture, const Vector2& position_,
                                const Vector2& velocity_, const Vector2& acceleration_, float life_,
                                float alpha_, float fadeRate, float scale_, float scaleSpeed,
                                float angle_, float rotationSpeed)
{
    InitGrav(picture, position_, velocity_, acceleration_, life_, alpha_, fadeRate, scale_, scaleSpeed);
    rotation_mode = kConstantRotation;
    angle = angle_;
    rotation_speed = rotationSpeed;
}

void OrrinParticle::InitGravRotVel(const std::string& picture, const Vector2& position_,
                                   const Vector2& velocity_, const Vector2& acceleration_,
                                   float life_, float alpha_, float fadeRate, float scale_,
                                   float scaleSpeed, float angle_, float rotationSpeed,
                                   const Vector2& rotationFactors)
{
    InitGravRot(picture, position_, velocity_, acceleration_, life_, alpha_, fadeRate, scale_,
                scaleSpeed, angle_, rotationSpeed);
    rotation_mode = kVelocityRotation;
    rotation_factors = rotationFactors;
}

// The arguments run from end to start, as the life fraction falls from 1 to 0. Call it after
// Alloc, whose ReInit switches the curve off; the Init variants leave the switch alone.
void OrrinParticle::InitRev(float alphaEnd, float alphaMiddle, float alphaStart, float scaleEnd,
                            float scaleMiddle, float scaleStart)
{
    curve_end = {alphaEnd, scaleEnd};
    curve_middle = {alphaMiddle, scaleMiddle};
    curve_start = {alphaStart, scaleStart};
    three_point_curve = true;
}

// Resets the options that the Init variants do not all set, such as drag, colour and the draw
// countdown, so that they do not carry over from a slot's last use. The z-level is not among them
// and is left to the caller.
void OrrinParticle::ReInit()
{
    acceleration = Vector2();
    draw_offset = Vector2();
    angle = 0.0f;
    color[0] = color[1] = color[2] = 1.0f;
    rotation_mode = kNoRotation;
    face_velocity = false;
    moves = true;
    three_point_curve = false;
    drag = 0.0f;
    draw_countdown = kDrawForever;
}

float OrrinParticle::GetLifeKoef() const
{
    return initial_life > 0.0f ? life / initial_life : 0.0f;
}

void OrrinParticle::Update()
{
    const float dt = FrameDeltaTime();
    // Uses the velocity from before this step; with the half-square term, constant acceleration is
    // followed exactly when there is no drag. Updating the velocity first would count the
    // acceleration twice over.
    position += velocity * dt + acceleration * (0.5f * dt * dt);
    velocity += acceleration * dt;
    // A drag of 2 with a step of 0.1 seconds removes a fifth of the velocity.
    velocity -= velocity * (drag * dt);
    if (three_point_curve) {
        UpdateCurve();
    } else {
        scale += scale_speed * dt;
        alpha -= alpha_fade_rate * dt;
    }
    // In velocity mode the spin follows the dot product of velocity and factors: factors of (1, 0)
    // spin by horizontal speed and reverse with its sign.
    if (rotation_mode == kConstantRotation)
        angle += rotation_speed * dt;
    else if (rotation_mode == kVelocityRotation)
        angle += rotation_speed *
                 (velocity.x * rotation_factors.x + velocity.y * rotation_factors.y) * dt;
    alpha = std::min(std::max(alpha, 0.0f), 1.0f);
    // Lowered last, so the first update evaluates the curve at its start values.
    life -= dt;
}

void OrrinParticle::UpdateCurve()
{
    const float t = GetLifeKoef();
    // The halves meet at the middle point: t = 0.5 gives s = 0 from curve_middle, while t = 0.75
    // gives s = 0.5, halfway between middle and start.
    const CurvePoint& from = t >= 0.5f ? curve_middle : curve_end;
    const CurvePoint& to = t >= 0.5f ? curve_start : curve_middle;
    const float s = t >= 0.5f ? (t - 0.5f) * 2.0f : t * 2.0f;
    alpha = Lerp(from.alpha, to.alpha, s);
    scale = Lerp(from.scale, to.scale, s);
}

void OrrinParticle::Draw()
{
    // Counts draws, not time, so a countdown of 1 shows the particle once.
    --draw_countdown;
    if (!moves)
        position = Vector2();
    // Converts to degrees and adds a quarter turn: a velocity along negative y gives angle 0, one
    // along positive x gives 90.
    if (face_velocity)
        angle = std::atan2(velocity.y, velocity.x) * 57.29578f + 90.0f;
    sprite.DrawCR(position + draw_offset, scale, angle, color[0], color[1], color[2], alpha);
}

bool OrrinParticle::IsEndOfLife()
{
    return life <= 0.0f || draw_countdown == 0;
}
