/*
 * Collides two oriented quads in two stages. Test projects both onto the four face directions,
 * stops at the first gap and otherwise records the direction of least overlap in code. Find takes
 * that face as the reference, clips the other quad's facing edge to it and adds up to two
 * contacts. Find may only follow a Test that returned true, since a failed one can leave code half
 * decided.
 */
#include "physics/flatland/QuadPair.h"

#include <cmath>
#include <limits>

#include "physics/flatland/ContactList.h"

namespace Flatland {

bool QuadPair::Test(const Quad& a, const Quad& b)
{
    const vec2 uA = a.axis, wA = a.axis.perp();
    const vec2 uB = b.axis, wB = b.axis.perp();
    d = a.center - b.center;
    uu = uA.dot(uB);
    uw = uA.dot(wB);
    wu = wA.dot(uB);
    ww = wA.dot(wB);
    absUu = std::fabs(uu);
    absUw = std::fabs(uw);
    absWu = std::fabs(wu);
    absWw = std::fabs(ww);
    const float ax = a.Extent(0), ay = a.Extent(1);
    const float bx = b.Extent(0), by = b.Extent(1);
    const vec2 axes[4] = {uA, wA, uB, wB};
    // Each entry is the sum of both quads' half widths projected on the axis, less the centre
    // distance along it. Half extents of 1 with centres 1.5 apart along x give 2 - 1.5 = 0.5.
    const float overlaps[4] = {
        ax + bx * absUu + by * absUw - std::fabs(d.dot(uA)),
        ay + bx * absWu + by * absWw - std::fabs(d.dot(wA)),
        bx + ax * absUu + ay * absWu - std::fabs(d.dot(uB)),
        by + ax * absUw + ay * absWw - std::fabs(d.dot(wB)),
    };
    float least = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 4; ++k) {
        // A broken shape (NaN or infinite state) touches nothing.
        if (!std::isfinite(overlaps[k]) || overlaps[k] < 0.0f)
            return false;
        // Strict, so on a tie the earlier axis stays and A's faces win over B's.
        if (overlaps[k] < least) {
            least = overlaps[k];
            code = d.dot(axes[k]) >= 0.0f ? k + 4 : k;
        }
    }
    return true;
}

void QuadPair::Find(const Quad& a, const Quad& b, ContactList& list) const
{
    const int k = code % 4;
    const bool referenceIsA = k < 2;
    const Quad& r = referenceIsA ? a : b;
    const Quad& in = referenceIsA ? b : a;
    const bool alongX = k % 2 == 0;
    const vec2 axis = alongX ? r.axis : r.axis.perp();
    // The sign kept in code makes the normal point from B toward A, whichever quad is the
    // reference.
    const vec2 normal = code >= 4 ? axis : -axis;

    // Reference face: the face of R looking toward I.
    const vec2 n = referenceIsA ? -normal : normal;
    const vec2 t = alongX ? r.axis.perp() : r.axis;
    const float h = r.Extent(alongX ? 1 : 0);
    const float hn = r.Extent(alongX ? 0 : 1);

    // Incident face: the face of I most facing the reference face.
    const vec2 uI = in.axis, wI = in.axis.perp();
    // Taking the axis closer to n also keeps the edge direction g within 45 degrees of t, so the
    // division by tg below stays away from zero.
    const bool faceAlongY = std::fabs(n.dot(wI)) > std::fabs(n.dot(uI));
    const vec2 e = faceAlongY ? wI : uI;
    const float he = in.Extent(faceAlongY ? 1 : 0);
    const float towardR = referenceIsA ? normal.dot(e) : -normal.dot(e);
    const vec2 f = towardR > 0.0f ? in.center + e * he : in.center - e * he;
    const vec2 g = faceAlongY ? uI : wI;
    const float hg = in.Extent(faceAlongY ? 0 : 1);

    // Clip the incident edge [t0 - E, t0 + E] to the reference face [-H, H].
    const vec2 fr = f - r.center;
    const float t0 = fr.dot(t);
    const float tg = t.dot(g);
    const float ext = hg * std::fabs(tg);
    // Offsets are measured along t from the edge's middle. With h = 2, t0 = 1.5 and ext = 1 the
    // edge spans 0.5 to 2.5, and the offsets 0.5 and -1 give points at 2 and 0.5.
    float offsets[4];
    int used = 0;
    auto within = [](float lo, float v, float hi) { return lo <= v && v <= hi; };
    if (within(t0 - ext, h, t0 + ext))
        offsets[used++] = h - t0;
    if (within(-h, t0 - ext, h))
        offsets[used++] = -ext;
    if (within(t0 - ext, -h, t0 + ext))
        offsets[used++] = -h - t0;
    if (within(-h, t0 + ext, h))
        offsets[used++] = ext;
    // An edge end lying exactly on a face end passes two tests, so there can be more than two
    // entries; the first two are used.
    for (int i = 0; i < used && i < 2; ++i) {
        const vec2 p = fr + g * (offsets[i] / tg);
        // Distance below the reference face; a clipped point in front of that face comes out
        // negative and is dropped.
        const float depth = hn - p.dot(n);
        if (depth >= 0.0f && std::isfinite(depth))
            list.AddContact(r.center + p, normal, depth);
    }
}

} // namespace Flatland
