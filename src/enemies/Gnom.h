#pragma once

#include <string>
#include <vector>

#include "enemies/BaseFragMovingAI.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"

// The gnome: patrols and hurts the hero on contact. A pusher gnome ("Push"
// in the registry) keeps between the two points of its record and, when
// the hero comes near an end from below, runs to that end once. A stomp
// sinks it into the ground, leaving a strip along the ground that fades;
// the slide, a heavy object or a blast fling it off while its cap flies.
class Gnom : public BaseFragMovingAI {
public:
    enum State { kWalk = 0, kRun = 1, kFlung = 2, kSinking = 3, kSunk = 4 };

    Gnom(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Gnom";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void OnPakoUpCD(const Vector2&) override {}

    void Attack(const Vector2& point) override;
    // Gnomes ignore water and other plain kills.
    void Kill(const Vector2&) override {}
    void KillNogi(const Vector2& heroPosition) override;
    void KillMass(const Vector2& point, const Vector2& velocity) override;

    void OnExplore(GameObject* source, const Vector2& centre, float radius);
    void UpdateSingle();
    void UpdatePusher();

    AnimatedSprite walkAni;
    AnimatedSprite turnAni;
    int state = kWalk;
    float stateTimer = 1.0f;
    float turnTimer = 0.0f;
    float dir = -1.0f;
    Sprite lastFrame;
    Sprite emptyPicture;
    // The ground strip of a sunk gnome.
    Sprite showPicture;
    bool pusher = false;
    float leftEndX = 0.0f;
    float rightEndX = 0.0f;
    bool leftRunDone = false;
    bool rightRunDone = false;
    // Where the stomp found the ground under the gnome, left to right.
    std::vector<Vector2> groundPoints;

private:
    void Walk();
    void Run();
    void StartRun(float direction);
    void Fling(const Vector2& velocity, float spin);
    void DrawSinking();
};
