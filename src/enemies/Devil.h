#pragma once

#include <string>

#include "enemies/Snail.h"
#include "graphics/AnimatedSprite.h"

// The small devil: a snail that stays upright, hides its head without a hop
// when stomped, and charges with its spike at a hero close ahead of it
// until a wall or a ledge turns it.
class Devil : public Snail {
public:
    static constexpr int kCharge = 5;

    Devil(File& file, const std::string& key, const TiXmlElement* element);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "Devil";
    std::string GetClassName() const override { return kClassName; }
    void OnPakoNonDownCD(const Vector2& point) override;
    void Attack(const Vector2& point) override;
    void KillExtDrop(const Vector2& velocity) override;

    AnimatedSprite spikeAni;

private:
    bool HeroAhead() const;
};
