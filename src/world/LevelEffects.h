#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"

class BaseManager;

// The level's particles and grass as the world drives them: made among its
// managers, stepped and drawn at fixed points of its frame, cleared with the
// level, and the grass its ground lays and the smoke its burning enemies
// give off. Their classes live above the world, which installs a table of
// them at start; without one the level has no particles and no grass: the
// makers give null, and the rest does nothing.
class LevelEffects {
public:
    LevelEffects() = delete;

    struct Table {
        BaseManager* (*make_emitters)();
        BaseManager* (*make_particles)();
        BaseManager* (*make_grass)();
        void (*update)();
        void (*draw)(int z);
        void (*draw_particles)(int z);
        void (*clear_particles)();
        void (*add_grass)(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                          const Vector2& parallaxFactor, const Vector2& parallaxOrigin);
        void (*smoke)(const std::string& picture, const Vector2& position, float life, int z,
                      const Vector2& velocity, const Vector2& acceleration, float alpha, float size,
                      float sizeSpeed, float spin, int blend);
    };
    // The table the calls below go to; null takes it away.
    static void Install(const Table* table);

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

private:
    static const Table* table;
};
