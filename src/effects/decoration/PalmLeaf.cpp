/*
 * Builds a random leaf in three dimensions and flattens it to shaded quads. The constructor fixes
 * the spine, the two side vectors and the normals once. Update then adds the current sway,
 * projects by dropping z, lights each corner and sorts the quads by depth. Draw only replays that
 * list, so Update must run first, with sway already set.
 */
#include "effects/decoration/PalmLeaf.h"

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"

namespace {

using Vec3 = PalmLeaf::Vec3;

Vec3 Add(const Vec3& a, const Vec3& b)
{
    return Vec3{a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 Sub(const Vec3& a, const Vec3& b)
{
    return Vec3{a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 Mul(const Vec3& a, float k)
{
    return Vec3{a.x * k, a.y * k, a.z * k};
}

Vec3 CrossProduct(const Vec3& a, const Vec3& b)
{
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float DotProduct(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Unit(const Vec3& a)
{
    // The small addend keeps a zero vector at zero instead of dividing by zero.
    return Mul(a, 1.0f / (std::sqrt(DotProduct(a, a)) + 1e-10f));
}

constexpr float kHalfPi = 1.5707964f;

}  // namespace

PalmLeaf::PalmLeaf()
{
    picture.Load("palm_list01.tga");
    azimuth = fRandom(2.6179938f);
    // Never within 15 degrees of the view axis.
    if (azimuth > 1.3089969f)
        azimuth += 0.5235988f;
    elevation = 0.5235988f - fRandom(1.0471976f);
    const float length = 120.5f - fRandom(30.0f);
    const float curl = 8.0f - fRandom(2.0f);
    for (int i = 0; i < kJoints; ++i) {
        // With i up to 5, the spine reaches 5/3 of length.
        const float s = length * static_cast<float>(i) / 3.0f;
        const float b = 40.0f * std::sin(curl * static_cast<float>(i) / 6.0f);
        // The point (s, b) is first tilted by the elevation in the leaf's own plane; t is its
        // horizontal part, which the azimuth then turns about the vertical axis.
        const float t = s * std::cos(elevation) - b * std::sin(elevation);
        spine[i] = Vec3{t * std::cos(azimuth), s * std::sin(elevation) + b * std::cos(elevation),
                        -t * std::sin(azimuth)};
    }
    // The two half-widths, each about 40 long, point to opposite sides of the spine and droop
    // alike, so the leaf has a ridge along its middle.
    a1 = Vec3{36.25231f * std::cos(azimuth - kHalfPi), -16.904732f, -36.25231f * std::sin(azimuth - kHalfPi)};
    a2 = Vec3{36.25231f * std::cos(azimuth + kHalfPi), -16.904732f, -36.25231f * std::sin(azimuth + kHalfPi)};
    for (int i = 0; i + 1 < kJoints; ++i) {
        const Vec3 d = Sub(spine[i + 1], spine[i]);
        // The sides lie opposite each other, so one cross product needs its sign flipped for both
        // normals to face the same way.
        side1[i] = Mul(Unit(CrossProduct(d, a1)), -1.0f);
        side2[i] = Unit(CrossProduct(d, a2));
        middle[i] = Unit(Mul(Add(side1[i], side2[i]), 0.5f));
    }
    // The last joint starts no piece of its own and takes the normals of the one before.
    side1[kJoints - 1] = side1[kJoints - 2];
    side2[kJoints - 1] = side2[kJoints - 2];
    middle[kJoints - 1] = middle[kJoints - 2];
    phase = fRandom(20.0f);
}

float PalmLeaf::Brightness(const Vec3& normal, const Vec3& l)
{
    return std::clamp(1.5f * DotProduct(normal, l), 0.3f, 1.0f);
}

void PalmLeaf::Update(const Vector2& origin)
{
    quads.clear();
    light = Unit(light);
    const Vector2 s1(a1.x, a1.y), s2(a2.x, a2.y);
    for (int i = 0; i + 1 < kJoints; ++i) {
        const float fi = static_cast<float>(i);
        // Sway is multiplied by the joint's index, so the foot stays put and the tip, joint 5,
        // moves five times the sway.
        const Vector2 j0 = origin + Vector2(spine[i].x + sway * fi, spine[i].y);
        const Vector2 j1 = origin + Vector2(spine[i + 1].x + sway * (fi + 1.0f), spine[i + 1].y);
        const float v0 = fi / 5.0f, v1 = (fi + 1.0f) / 5.0f;
        const float depth = (spine[i].z + spine[i + 1].z) / 2.0f;
        PalmQuad first{{j0 + s1, j1 + s1, j1, j0},
                       {Vector2(0, v0), Vector2(0, v1), Vector2(0.5f, v1), Vector2(0.5f, v0)},
                       {Brightness(side1[i], light), Brightness(side1[i + 1], light),
                        Brightness(middle[i + 1], light), Brightness(middle[i], light)},
                       depth};
        PalmQuad second{{j0, j1, j1 + s2, j0 + s2},
                        {Vector2(0.5f, v0), Vector2(0.5f, v1), Vector2(1, v1), Vector2(1, v0)},
                        {Brightness(middle[i], light), Brightness(middle[i + 1], light),
                         Brightness(side2[i + 1], light), Brightness(side2[i], light)},
                        depth};
        quads.push_back(first);
        quads.push_back(second);
    }
    // Smaller z is drawn first; equal depths, as in the two halves of one piece, keep their order.
    std::stable_sort(quads.begin(), quads.end());
}

void PalmLeaf::Draw(float r, float g, float b, float a)
{
    for (const PalmQuad& q : quads) {
        const float* k = q.bright;
        picture.DrawQuadAdv(q.corner[0], q.uv[0], r * k[0], g * k[0], b * k[0], a, q.corner[1], q.uv[1], r * k[1],
                            g * k[1], b * k[1], a, q.corner[2], q.uv[2], r * k[2], g * k[2], b * k[2], a, q.corner[3],
                            q.uv[3], r * k[3], g * k[3], b * k[3], a);
    }
}
