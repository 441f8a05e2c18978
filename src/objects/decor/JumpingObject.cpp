/*
 * Turns a message into a hop: the message sets the phase to 1, the updates run it down to 0, and
 * the drawing shifts the picture by the lift computed from it, leaving the position alone.
 */
#include "objects/decor/JumpingObject.h"

#include <cmath>

#include <tinyxml.h>

#include "app/engine/GameEngine.h"
#include "world/FrameStep.h"
#include "world/RegistryNumber.h"

namespace {

constexpr float kPi = 3.14159265f;

// A missing attribute reads as 0.
float Factor(const TiXmlElement* settings, const char* name)
{
    return static_cast<float>(RegistryNumber(settings, name, 0.0, {-1000.0, 1000.0}));
}

}  // namespace

JumpingObject::JumpingObject(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false), height(Factor(settings, "JumpFactor")), rate(Factor(settings, "TimeFactor"))
{
}

void JumpingObject::SendMessage(GameObject*, const std::string& message)
{
    if (message == "Jump" && phase == 0.0f)
        phase = 1.0f;
}

void JumpingObject::Update()
{
    if (phase == 0.0f)
        return;
    // A rate that cannot bring the phase down ends the jump at once.
    phase = rate > 0.0f ? phase - FrameDeltaTime() * rate : 0.0f;
    // Rest is tested as exactly 0, here and when a message arrives, so an overshoot must not stay
    // negative.
    if (phase < 0.0f)
        phase = 0.0f;
}

float JumpingObject::Lift() const
{
    // The sine is 0 at both ends and 1 at phase 0.5, so a height of 40 lifts the picture by 40
    // halfway.
    return height * std::sin(phase * kPi);
}

void JumpingObject::Draw()
{
    GameEngine::PushMatrix();
    GameEngine::Translate(0.0f, Lift());
    LoadedGameObject::Draw();
    GameEngine::PopMatrix();
}
