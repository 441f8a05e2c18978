/*
 * A timer releases fire particles while a running phase makes the glow pulse. Update advances both
 * and Draw only reads the phase.
 */
#include "effects/decoration/Torch.h"

#include <cmath>

#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "effects/particles/Particles.h"

namespace {

// The torch's flame sits this far from its picture's lower-left corner.
const Vector2 kFlame(11.0f, 105.0f);
const Vector2 kGlow(11.0f, 120.0f);
constexpr int kFireZ = 15;

}  // namespace

Torch::Torch(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    torch.Load(picture_name, 0);
    glow.Load("torch_glow.tga", 0);
}

void Torch::Update()
{
    // The timer is cleared rather than reduced by the period, so a long frame yields one particle,
    // not several.
    if (emit_timer > kEmitPeriod) {
        EmitFire();
        emit_timer = 0.0f;
    }
    const float dt = FrameDeltaTime();
    emit_timer += dt;
    glow_phase += 5.0f * dt;
}

void Torch::EmitFire() const
{
    const float vx = fRandom(40.0f) - 20.0f;
    const float vy = fRandom(30.0f) + 70.0f;
    Particles::Add("fire.tga", position + kFlame, Vector2(vx, vy), Vector2(0.0f, 0.0f), 0.7f, 0.0f, 0.0f, 0.5f,
                   -0.7f, 0.0f, true, true, static_cast<float>(z_level - 1), kFireZ);
}

void Torch::Draw()
{
    // The alpha swings between 0.5 and about 0.63, once every 1.26 seconds.
    glow.DrawCR(position + kGlow, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, (1.7f + 0.2f * std::cos(glow_phase)) / 3.0f);
    torch.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
}
