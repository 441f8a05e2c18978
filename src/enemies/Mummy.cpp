/*
 * Gives a druid the mummy's pictures and death sound, and replaces its end with a cloud of dust.
 * Both constructors finish in Dress, whether the mummy comes from a level record or is made in
 * play. OnDownCD takes the mummy out of play and lays smoke particles over its body.
 */
#include "enemies/Mummy.h"

#include "app/core/ABox2.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "world/Game.h"

namespace {

constexpr int kFirstNumber = 100300001;
// The dust: a grid of this many points a side over the body.
constexpr int kGrid = 14;
constexpr float kDustSpeed = 30.0f;
const Vector2 kDustRise(0.0f, 40.0f);
const Vector2 kDustGravity(0.0f, -150.0f);
constexpr int kDustZ = 12;

}  // namespace

int Mummy::spawned = 0;

Mummy::Mummy(File& file, const std::string& key, const TiXmlElement* element) : Druid(file, key, element, false)
{
    Dress();
}

Mummy::Mummy(const Vector2& position, float direction) : Druid(position, direction, false)
{
    Dress();
    // The counter is never set back, so the numbers run on from 100300001, 100300002 and so forth
    // through every level played.
    SetObjNum(kFirstNumber + spawned++);
    if (Game* game = Game::Instance())
        ++game->enemies_total;
}

void Mummy::Dress()
{
    walkAni.Load("mummy_go.anm");
    turnAni.Load("mummy_rot.anm");
    facing = -1.0f;
    drawHeight = 0.0f;
    deathSound = "MummyDead";
}

void Mummy::OnDownCD()
{
    alive = false;
    const Box2 body = GetAABB();
    const Vector2 centre = body.GetCentre();
    const Vector2 size(body.GetWidth(), body.GetHeight());
    const ABox2 shape = GetABox();
    const float last = static_cast<float>(kGrid - 1);
    for (int a = 0; a < kGrid; ++a) {
        for (int i = 0; i < kGrid; ++i) {
            // Indices 0 to 13 become offsets from -0.5 to 0.5. An even grid has no point on the
            // centre (6 and 7 give about -0.04 and 0.04), so the direction normalised below is
            // never that of a zero offset.
            const Vector2 r = Turned(Vector2(static_cast<float>(a) / last - 0.5f, static_cast<float>(i) / last - 0.5f));
            const Vector2 at(centre.x + r.x * size.x, centre.y + r.y * size.y);
            if (!shape.TestIntersection(at))
                continue;
            const float life = 0.8f + fRandom(0.3f);
            const float rotation = fRandom(300.0f) - 300.0f;
            ParticleEffectsFactory::Smoke("mummy_particle.tga", at, life, kDustZ, r.Normalized() * kDustSpeed + kDustRise,
                                          kDustGravity, 1.0f, 1.0f, 0.5f, rotation, 2);
        }
    }
}
