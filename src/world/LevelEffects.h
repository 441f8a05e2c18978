#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"

class BaseManager;

// The level's particles and grass as the world drives them: made among its
// managers, stepped and drawn at fixed points of its frame, cleared with the
// level, and the grass its ground lays and the smoke its burning enemies
// give off. Their classes live above the world, so these are defined on the
// roof, which the link joins to the world as it does the class factory.
class LevelEffects {
public:
    LevelEffects() = delete;

    static BaseManager* MakeEmitters();
    static BaseManager* MakeParticles();
    static BaseManager* MakeGrass();
    // The emitters' step, then the particles'.
    static void Update();
    // The grass of the depth, then its particles.
    static void Draw(int z);
    static void DrawParticles(int z);
    static void ClearParticles();
    // A grass strip along the points; nothing without a grass manager.
    static void AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                         const Vector2& parallaxFactor, const Vector2& parallaxOrigin);
    // One pooled puff that fades out over its life.
    static void Smoke(const std::string& picture, const Vector2& position, float life, int z,
                      const Vector2& velocity, const Vector2& acceleration, float alpha, float size,
                      float sizeSpeed, float spin, int blend);
};
