/*
 * Forwards each call to a table of functions that Install puts in place, so the calling code needs
 * no knowledge of the particle and grass classes. Until a table is installed the makers return
 * null and the other calls do nothing. The table is kept by pointer, not copied, so it must stay
 * alive for as long as calls are made.
 */
#include "world/LevelEffects.h"

const LevelEffects::Table* LevelEffects::table = nullptr;

void LevelEffects::Install(const Table* installed)
{
    table = installed;
}

BaseManager* LevelEffects::MakeEmitters()
{
    return table ? table->make_emitters() : nullptr;
}

BaseManager* LevelEffects::MakeParticles()
{
    return table ? table->make_particles() : nullptr;
}

BaseManager* LevelEffects::MakeGrass()
{
    return table ? table->make_grass() : nullptr;
}

void LevelEffects::Update()
{
    if (table)
        table->update();
}

void LevelEffects::Draw(int z)
{
    if (table)
        table->draw(z);
}

void LevelEffects::DrawParticles(int z)
{
    if (table)
        table->draw_particles(z);
}

void LevelEffects::ClearParticles()
{
    if (table)
        table->clear_particles();
}

// The caller's own vector is handed on by non-const reference, so the table's function can change
// it.
void LevelEffects::AddGrass(std::vector<Vector2>& points, int type, int zLevel, bool upright, float widthScale,
                            const Vector2& parallaxFactor, const Vector2& parallaxOrigin)
{
    if (table)
        table->add_grass(points, type, zLevel, upright, widthScale, parallaxFactor, parallaxOrigin);
}

void LevelEffects::Smoke(const std::string& picture, const Vector2& position, float life, int z,
                         const Vector2& velocity, const Vector2& acceleration, float alpha, float size,
                         float sizeSpeed, float spin, int blend)
{
    if (table)
        table->smoke(picture, position, life, z, velocity, acceleration, alpha, size, sizeSpeed, spin, blend);
}
