#pragma once

#include <string>

#include "world/LoadedGameObject.h"

class File;
class GameObject;
class TiXmlElement;

// A picture that hops once when it is sent "Jump": raised on half a sine
// wave of the registry's "JumpFactor" height at the "TimeFactor" rate.
// Nothing in the game places one or sends it the message.
class JumpingObject : public LoadedGameObject {
public:
    JumpingObject(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    std::string GetClassName() const override { return "JumpingObject"; }

    // "Jump" starts a jump unless one is under way; anything else is ignored.
    void SendMessage(GameObject* sender, const std::string& message);
    // How far the picture is raised now.
    float Lift() const;

    float height = 0.0f;
    // Of the phase, per second.
    float rate = 0.0f;
    // 1 at the start of a jump down to 0, at rest.
    float phase = 0.0f;
};
