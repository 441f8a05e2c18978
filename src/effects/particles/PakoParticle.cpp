/*
 * Each star follows an ellipse around the hero until the shared fly flag is seen, then leaves in a
 * straight line and fades. Circle keeps a velocity ready that only Fly uses.
 */
#include "effects/particles/PakoParticle.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "world/FrameStep.h"
#include "world/LevelHero.h"

bool PakoParticle::enable_fly = false;

PakoParticle::PakoParticle(const Vector2& offset_) : offset(offset_)
{
    sprite.Load("star2.tga", 0);
    sprite.blend = 1;
    phase = fRandom(6.2831855f);
    orbit_speed = 3.0f + fRandom(5.0f);
    if (rand2() % 2 == 0)
        orbit_speed = -orbit_speed;
}

void PakoParticle::Update()
{
    if (enable_fly || flying)
        Fly(FrameDeltaTime());
    else
        Circle();
}

void PakoParticle::Fly(float dt)
{
    // Latched per star, so clearing the shared flag does not call back stars already under way.
    flying = true;
    position += velocity * dt;
    if (brightness > 1e-6f) {
        brightness -= 2.0f * dt;
        // The tiny value keeps the star for one more update, which then sets it to 0 and ends it.
        if (brightness <= 0.0f)
            brightness = 1e-8f;
    } else {
        brightness = 0.0f;
    }
}

void PakoParticle::Circle()
{
    // Without a hero the star stays where it is.
    LevelHero* hero = LevelHero::Instance();
    if (!hero)
        return;
    const Vector2 centre = hero->GetHeroPhysics()->GetAABB().GetCentre();
    const float a = GameEngine::GetGameTime() * orbit_speed + phase;
    const Vector2 next = centre + offset + Vector2(30.0f * std::sin(a), 0.3f * offset.y * std::cos(a));
    z = std::cos(a) > 0.0f ? -1 : 0;
    // Keeps only the direction of the latest step, at 600 units a second.
    velocity = (next - position).Normalized() * 600.0f;
    position = next;
}

void PakoParticle::Draw()
{
    sprite.DrawCR(position, 0.2f, 0.0f, 1.0f, 1.0f, 1.0f, std::min(3.0f * brightness, 1.0f) * 0.5f);
}

bool PakoParticle::IsEndOfLife()
{
    return brightness <= 0.0f;
}
