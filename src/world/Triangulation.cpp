/*
 * Splits polygons into triangles of vertex indices in two independent ways. CalcTriangles cuts off
 * one ear at a time, using IsEar to test a corner. The other way has trian call a fill function,
 * whose signature quickTrian matches, to build a table of the best apex for each span of vertices,
 * and then walk that table with its own stack.
 */
#include "world/Triangulation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/Line2.h"

namespace {

// The single-precision cosine of a right angle, kept so that a straight
// continuation counts as a clockwise corner.
constexpr float kCosRight = -4.371139e-8f;

Vector2 Turn(const Vector2& u)
{
    return Vector2(u.x * kCosRight - u.y, u.x + u.y * kCosRight);
}

int Slot(int a, int b)
{
    // Packs pairs with b at least a + 2, column by column: (0,2) is 0, (0,3) is 1, (1,3) is 2 and
    // (0,4) is 3. Neighbouring vertices have no slot.
    return a + (b - 1) * (b - 2) / 2;
}

float Area(const Vector2* p, int a, int k, int b)
{
    // Twice the signed area, positive when a, k, b run counterclockwise with y up.
    return (p[a].x - p[b].x) * (p[k].y - p[a].y) - (p[a].y - p[b].y) * (p[k].x - p[a].x);
}

bool MeetsTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Line2& ray)
{
    return ray.TestIntersection(Line2(a, b)) || ray.TestIntersection(Line2(b, c)) ||
           ray.TestIntersection(Line2(c, a));
}

bool IsEar(const std::deque<Vector2>& outline, const std::vector<int>& idx, int j)
{
    const int m = static_cast<int>(idx.size());
    const Vector2& e = outline[idx[(j - 1) % m]];
    const Vector2& g = outline[idx[j % m]];
    const Vector2& h = outline[idx[(j + 1) % m]];
    // Rejects corners that turn left with y up, so the outline must run clockwise: (0,0), (0,1),
    // (1,1) gives about -1 and passes.
    if (Dot(Turn((g - e).Normalized()), (h - g).Normalized()) >= 0.0f)
        return false;
    for (int k = j + 2; k <= j + m - 2; ++k)
        if (pointInTriangle(e, g, h, outline[idx[k % m]]))
            return false;
    const Line2 diagonal(e, h);
    // Edges that share an end with the diagonal are left out, since they would meet it at that
    // end.
    for (int k = j + 2; k <= j + m - 3; ++k)
        if (diagonal.TestIntersection(Line2(outline[idx[k % m]], outline[idx[(k + 1) % m]])))
            return false;
    return true;
}

}  // namespace

bool pointInTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p)
{
    const Vector2 reach(10000.0f, 12000.0f);
    // A point inside has the border on both sides. Each probe is about 15620 long, so triangles
    // must be small beside that.
    return MeetsTriangle(a, b, c, Line2(p, p + reach)) && MeetsTriangle(a, b, c, Line2(p, p - reach));
}

std::deque<Triangle3> CalcTriangles(const std::deque<Vector2>& outline)
{
    std::vector<int> idx(outline.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    std::deque<Triangle3> result;
    bool cut = true;
    // Each round removes one corner and starts again. A round without an ear ends the loop,
    // leaving fewer than n - 2 triangles.
    while (idx.size() >= 3 && cut) {
        cut = false;
        const int m = static_cast<int>(idx.size());
        for (int j = 1; j <= m && !cut; ++j) {
            if (!IsEar(outline, idx, j))
                continue;
            result.push_back({idx[(j - 1) % m], idx[j % m], idx[(j + 1) % m]});
            // j runs up to m, which stands for corner 0.
            idx.erase(idx.begin() + j % m);
            cut = true;
        }
    }
    return result;
}

void quickTrian(int n, const Vector2* p, float* quality, int* apex)
{
    // Spans grow from 2 upward, so the shorter spans read below are already filled. A span's
    // quality is the smallest area in its chosen split.
    for (int i = 2; i <= n - 1; ++i) {
        for (int a = n - 1 - i; a >= 0; --a) {
            const int b = a + i;
            float q = Area(p, a, a + 1, b);
            int best = a + 1;
            if (i > 2) {
                q = std::min(q, quality[Slot(a + 1, b)]);
                // The search stops at the first split with a positive quality, not the best one.
                // The first and last apex are handled apart because one of their sides is a single
                // edge without a slot.
                for (int k = a + 2; k <= b - 2 && q <= 0.0f; ++k) {
                    const float o = std::min({Area(p, a, k, b), quality[Slot(a, k)], quality[Slot(k, b)]});
                    if (q < o) {
                        q = o;
                        best = k;
                    }
                }
                if (q <= 0.0f) {
                    const float o = std::min(Area(p, a, b - 1, b), quality[Slot(a, b - 1)]);
                    if (q < o) {
                        q = o;
                        best = b - 1;
                    }
                }
            }
            quality[Slot(a, b)] = q;
            apex[Slot(a, b)] = best;
        }
    }
}

// Returns n - 2 triangles for n of 3 or more, and out must have room for them.
int trian(int n, const Vector2* points, void (*fill)(int, const Vector2*, float*, int*), Triangle3* out)
{
    if (n < 3)
        return 0;
    if (n == 3) {
        out[0] = {0, 1, 2};
        return 1;
    }
    const int entries = (n - 1) * (n - 2) / 2;
    // Small polygons stay off the heap; the stack never holds more than n pairs.
    int localInts[862];
    float localFloats[820];
    std::unique_ptr<int[]> heapInts;
    std::unique_ptr<float[]> heapFloats;
    int* ints = localInts;
    float* quality = localFloats;
    // At n = 42 the table takes 820 entries and still fits. Waiting spans do not overlap and each
    // covers at least two of the 41 edges, so the stack needs at most 20 pairs, or 40 ints, of the
    // 42 left.
    if ((n - 1) * (n - 2) >= 1642) {
        heapInts.reset(new int[entries + 2 * n]);
        heapFloats.reset(new float[entries]);
        ints = heapInts.get();
        quality = heapFloats.get();
    }
    int* apex = ints;
    int* stack = ints + entries;
    // The walk uses each apex unchecked, so fill must put one strictly between a and b for every
    // span.
    fill(n, points, quality, apex);
    int top = 0;
    stack[top++] = 0;
    stack[top++] = n - 1;
    int count = 0;
    while (top > 0) {
        const int b = stack[--top];
        const int a = stack[--top];
        const int k = apex[Slot(a, b)];
        out[count++] = {a, k, b};
        // A side of length 1 is an outline edge with nothing left to split.
        if (b - k > 1) {
            stack[top++] = k;
            stack[top++] = b;
        }
        if (k - a > 1) {
            stack[top++] = a;
            stack[top++] = k;
        }
    }
    return count;
}
