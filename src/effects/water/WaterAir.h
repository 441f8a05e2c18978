#pragma once

#include "graphics/Sprite.h"

class LevelHero;
class SplineWater;

// The hero's time in one water: the air rings (as many as the player's
// water slots), the automatic rising strokes under water, drowning, the
// swim ring that keeps the hero afloat, the skim over the surface, and the
// row of rings drawn over the hero's head while it is under.
class WaterAir {
public:
    // Fill opacities of the ring display, shared by every water.
    static constexpr int kRings = 10;
    static float fills[kRings];

    // Swim states.
    static constexpr int kNormal = 0;
    static constexpr int kStroke = 2;
    static constexpr int kDrowned = 3;

    void LoadPictures();
    // The hero pass of the surface's frame step.
    void Update(const SplineWater& water);
    // Moves the ring visibility toward its target: up at 2, down at 0.5 a second.
    void UpdateFade(float dt);
    // The row of rings over the hero.
    void Draw();
    // The next frame refills the rings.
    void FinishRestore() { was_in = false; }

    // The player's water slots, at least 0.
    static int WaterSlots();
    // Fills of the rings lost fade out; those held and all of them while
    // the hero stands are full.
    static void UpdateFills(int rings, bool standing, float dt);

    int air_rings = 0;
    int swim_state = -1;
    float stroke_timer = 0.0f;
    // While the head is out: the number of rings used.
    float under_time = 0.0f;
    bool was_in = false;
    float fade = 0.0f;
    float fade_target = 0.0f;
    Sprite full_ring;
    Sprite empty_ring;

private:
    static void Skim(LevelHero& hero, const SplineWater& water);
    void Breathe(LevelHero& hero, bool headUnder, int slots, float dt);
    void Swim(LevelHero& hero, bool headUnder, int slots, float dt);
    void Stroke(LevelHero& hero, int slots);
    void Refill(LevelHero& hero, bool headUnder, int slots);
    void Float(LevelHero& hero, bool headUnder, int slots, float dt);
    static bool Stands(const LevelHero& hero);
};
