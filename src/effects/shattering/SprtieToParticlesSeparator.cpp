/*
 * Cuts a picture into triangles and sends them flying from a blast centre. Explore walks the grid,
 * picks a random inner point and a life for each cell, and calls Throw for the four triangles
 * around that point. Throw works out velocity, spin and texture coordinates from the triangle's
 * place and hands a new particle to the ParticleManager. The separator's own fields are only read,
 * so they stay valid for another call.
 */
#include "effects/shattering/SprtieToParticlesSeparator.h"

#include <algorithm>

#include "app/log/Globals.h"
#include "effects/particles/ParticleManager.h"
#include "effects/shattering/TriangleParticle.h"

namespace {

// Keeps speed / distance bounded for a piece whose centroid lies on the
// blast centre.
constexpr float kMinDistance = 1.0f;

}  // namespace

SprtieToParticlesSeparator::SprtieToParticlesSeparator(const Sprite& picture_, const Vector2& position_, int n)
    : SprtieToParticlesSeparator(picture_, position_, n, n)
{
}

SprtieToParticlesSeparator::SprtieToParticlesSeparator(const Sprite& picture_, const Vector2& position_, int columns_,
                                                       int rows_)
    : picture(picture_), position(position_), columns(columns_), rows(rows_)
{
}

void SprtieToParticlesSeparator::Explore(const Vector2& centre, float speed, const Vector2& acceleration,
                                         Vector2 baseVelocity, float lifeMin, float lifeMax, bool fade,
                                         float spinFactor, int z)
{
    // The counts and picture sizes are divisors here and in Throw, and Throw uses the manager
    // without a test, so all are checked before the first piece.
    if (!ParticleManager::Instance() || columns < 1 || rows < 1 || picture.GetXSize() == 0 ||
        picture.GetYSize() == 0)
        return;
    const float cw = static_cast<float>(picture.GetXSize()) / static_cast<float>(columns);
    const float ch = static_cast<float>(picture.GetYSize()) / static_cast<float>(rows);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Neighbouring cells compute their shared edge from the same index, so no gap opens
            // between them before they fly.
            const float x0 = position.x + cw * static_cast<float>(i);
            const float x1 = position.x + cw * static_cast<float>(i + 1);
            const float y0 = position.y + ch * static_cast<float>(j);
            const float y1 = position.y + ch * static_cast<float>(j + 1);
            const float rx = x0 + fRandom(cw);
            const float ry = y0 + fRandom(ch);
            const Vector2 r(rx, ry);
            // Drawn once per cell: its four triangles end together.
            const float life = lifeMin + fRandom(lifeMax - lifeMin);
            const Vector2 cell[4] = {Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)};
            for (int e = 0; e < 4; ++e) {
                // The modulo closes the ring: edge 3 joins corner 3 back to corner 0.
                const Vector2 triangle[3] = {cell[e], cell[(e + 1) % 4], r};
                Throw(triangle, centre, speed, acceleration, baseVelocity, life, fade, spinFactor, z);
            }
        }
    }
}

void SprtieToParticlesSeparator::Throw(const Vector2 (&corner)[3], const Vector2& centre, float speed,
                                       const Vector2& acceleration, const Vector2& baseVelocity, float life, bool fade,
                                       float spinFactor, int z)
{
    const Vector2 d = GetTriangleCenter(corner[0], corner[1], corner[2]) - centre;
    const float dist = d.Length();
    // The small addend avoids 0 / 0. A centroid on the blast centre gets a zero direction and so
    // flies with baseVelocity alone.
    const Vector2 u = d / (dist + 1e-7f);
    // Push falls with distance: speed 300 at distance 100 gives 3, which adds 30 to the velocity
    // below. Closer than kMinDistance it stays at speed itself.
    const float push = speed / std::max(dist, kMinDistance);
    const Vector2 velocity = baseVelocity + u * push * 10.0f;
    // Pieces right of the centre spin one way and those left of it the other; one straight above
    // or below does not spin.
    const float s = u.x > 0.0f ? 1.0f : (u.x < 0.0f ? -1.0f : 0.0f);
    const float spin = -s * push * spinFactor;
    const float w = static_cast<float>(picture.GetXSize());
    const float h = static_cast<float>(picture.GetYSize());
    Vector2 uv[3];
    // Corners are world points, so the picture's position is taken off first: in a picture 200
    // wide at x = 100, a corner at x = 150 gets u = 0.25.
    for (int i = 0; i < 3; ++i)
        uv[i] = Vector2((corner[i].x - position.x) / w, (corner[i].y - position.y) / h);
    TriangleParticle* piece = new TriangleParticle(corner[0], corner[1]);
    // The constructor reads nothing from its points, so Set must run before the piece is added;
    // until then its life is 0.
    piece->Set(picture, corner[0], uv[0], corner[1], uv[1], corner[2], uv[2], velocity, acceleration, life, 0.0f,
               spin, z, fade);
    ParticleManager::Instance()->Add(piece);
}
