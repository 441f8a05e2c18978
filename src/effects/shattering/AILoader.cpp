/*
 * Reads an outline into strips, keeps them placed with their owner and turns each into a particle
 * on demand. Reading scales the strips about the picture centre at position 0 and angle 0;
 * MoveRotate then carries them from the previous placement to the new one. Shattering uses the
 * strips where they currently lie, so the placement must be up to date before it. The strips are
 * only read then and remain afterwards.
 */
#include "effects/shattering/AILoader.h"

#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/log/Globals.h"
#include "effects/shattering/EffectGeometry.h"
#include "effects/shattering/OutlineReader.h"
#include "effects/particles/ParticleManager.h"
#include "effects/particles/PhysicsFeatherParticle.h"
#include "effects/shattering/PhysicsStripSmokeParticle.h"
#include "physics/PhysicsSystem.h"

std::map<std::string, std::string> AILoader::static_fd;

AILoader::AILoader(const std::string& outlineName, const std::string& pictureName, float scale)
{
    // The picture comes first, because reading the outline needs its width and height.
    picture.Load(pictureName, 0);
    Read(outlineName, scale);
}

void AILoader::Read(const std::string& outlineName, float scale)
{
    // The lookup creates an empty entry for a new name, and an empty entry is what triggers the
    // preparation; later loaders of the same outline reuse the text.
    std::string& text = static_fd[outlineName];
    if (text.empty())
        text = OutlineReader::Prepare(outlineName);
    OutlineReader reader(text, outlineName);
    const float w = picture.width;
    const float h = picture.height;
    const Vector2 half(w / 2.0f, h / 2.0f);
    StripData strip;
    Vector2 p;
    for (OutlineReader::Kind kind; (kind = reader.Next(p)) != OutlineReader::kEnd;) {
        if (kind == OutlineReader::kClose) {
            CloseStrip(strip, half, scale);
            continue;
        }
        // A picture without width or height gets coordinate 0 instead of a division by zero.
        strip.uvs.push_back(Vector2(w > 0.0f ? p.x / w : 0.0f, h > 0.0f ? p.y / h : 0.0f));
        strip.vertices.push_back(p);
        points.push_back(p - half);
    }
    prev_pos = Vector2(0.0f, 0.0f);
    prev_angle = 0.0f;
}

void AILoader::CloseStrip(StripData& strip, const Vector2& half, float scale)
{
    if (!strip.vertices.empty()) {
        strip.vertices.pop_back();
        strip.uvs.pop_back();
    }
    if (!strip.vertices.empty()) {
        // Scaled about the picture centre, so that the pieces lie where the
        // scaled picture is drawn.
        Vector2 lo(1e8f, 1e8f), hi(-1e8f, -1e8f);
        for (Vector2& v : strip.vertices) {
            v = (v - half) * scale;
            lo = Vector2(std::fmin(lo.x, v.x), std::fmin(lo.y, v.y));
            hi = Vector2(std::fmax(hi.x, v.x), std::fmax(hi.y, v.y));
        }
        // The middle of the bounds, not the average of the points: x values 0, 0, 0 and 10 give 5,
        // not 2.5.
        strip.centre = (lo + hi) * 0.5f;
        strips.push_back(strip);
    }
    // The caller goes on filling the same object, so it must be empty for the next strip.
    strip = StripData();
}

void AILoader::MoveRotate(const Vector2& position, float angle)
{
    // Only the difference from the last placement is applied, since the vertices are already
    // turned: going from 30 to 50 degrees turns them by 20. That is why prev_pos and prev_angle
    // must change together with the strips.
    const float d = (angle - prev_angle) * static_cast<float>(M_PI) / 180.0f;
    const float co = std::cos(d);
    const float si = std::sin(d);
    for (StripData& strip : strips) {
        for (Vector2& v : strip.vertices)
            v = position + Turn(v - prev_pos, co, si);
        strip.centre = position + Turn(strip.centre - prev_pos, co, si);
    }
    prev_pos = position;
    prev_angle = angle;
}

void AILoader::Explore(const Vector2& centre, float speed, const Vector2& extraVelocity, float lifeMin,
                       float lifeMax, float startAlpha, bool fadeOut, int z, bool, bool braking, int smoke)
{
    if (!ParticleManager::Instance() || !PhysicsSystem::Instance())
        return;
    const bool hq = isHQ();
    // Without high quality, strips 0, 2, 4 and so on fly and the others yield no fragment; smoke
    // is dropped too.
    const size_t step = hq ? 1 : 2;
    for (size_t i = 0; i < strips.size(); i += step)
        Shatter(strips[i], centre, speed, extraVelocity, lifeMin, lifeMax, startAlpha, fadeOut, z, braking,
                hq && smoke == 1);
}

void AILoader::Shatter(const StripData& strip, const Vector2& centre, float speed, const Vector2& extraVelocity,
                       float lifeMin, float lifeMax, float startAlpha, bool fadeOut, int z, bool braking, bool smoke)
{
    const Vector2 u = (strip.centre - centre).Normalized();
    // Varies each fragment's throw: speed 100 becomes 70 to 140, turned up to 20 degrees to either
    // side.
    const float k = 0.7f + fRandom(0.7f);
    const Vector2 velocity = TurnDegrees(u * speed * k, fRandom(40.0f) - 20.0f);
    const float life = lifeMin + fRandom(1.0f) * (lifeMax - lifeMin);
    // Spin follows the sideways throw, give or take 45: a horizontal speed of 80 gives 35 to 125.
    // The extra velocity has no part in it.
    const float spin = velocity.x - 45.0f + fRandom(90.0f);
    PhysicsStripParticle* fragment;
    if (smoke)
        fragment = new PhysicsStripSmokeParticle(strip.centre, picture, strip.vertices, strip.uvs, z,
                                                 velocity + extraVelocity, spin, life, startAlpha, fadeOut, false);
    else
        fragment = new PhysicsStripParticle(strip.centre, picture, strip.vertices, strip.uvs, z,
                                            velocity + extraVelocity, spin, life, startAlpha, fadeOut, false);
    fragment->braking = braking;
    ParticleManager::Instance()->Add(fragment);
}

void AILoader::ExploreFeather(const Vector2& centre, float speed, const Vector2&, float lifeA, float lifeB,
                              float startAlpha, int z)
{
    ParticleManager* manager = ParticleManager::Instance();
    if (!manager)
        return;
    for (const StripData& strip : strips) {
        // The two lives are the ends of a range and may come in either order.
        const float life = lifeB + fRandom(1.0f) * (lifeA - lifeB);
        manager->Add(new PhysicsFeatherParticle(strip.centre, picture, strip.vertices, strip.uvs, z, centre, speed,
                                                life, startAlpha));
    }
}
