/*
 * Keeps two linked sets: segments with their counts, and end points with copies of the segments
 * touching them. Adding a segment updates the counts or, for a new one, enters it at both ends.
 * Queries about a point go from its list back to the segment set, where the current count tells
 * whether a line is on the circuit. The normals of those lines then give the point's normal and
 * whether the outline turns there.
 */
#include "effects/shattering/LineCirculitManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Compares raw bytes, not numbers, which gives the sets a strict order for every bit pattern. The
// order has no geometric meaning, and 0 and -0 count as different.
int Compare(const Vector2& a, const Vector2& b)
{
    unsigned char x[8], y[8];
    std::memcpy(x, &a.x, 4);
    std::memcpy(x + 4, &a.y, 4);
    std::memcpy(y, &b.x, 4);
    std::memcpy(y + 4, &b.y, 4);
    return std::memcmp(x, y, 8);
}

bool Identical(const Vector2& a, const Vector2& b)
{
    return Compare(a, b) == 0;
}

// x's bits in the low half, y's in the high half.
int64_t Image(const Vector2& v)
{
    uint32_t x = 0, y = 0;
    std::memcpy(&x, &v.x, 4);
    std::memcpy(&y, &v.y, 4);
    return static_cast<int64_t>((static_cast<uint64_t>(y) << 32) | x);
}

bool SameSign(float a, float b)
{
    // Zero goes with either sign.
    return (a >= 0.0f && b >= 0.0f) || (a <= 0.0f && b <= 0.0f);
}

}  // namespace

// The end with the smaller image becomes lo, so a to b and b to a yield the same key, while first
// and second keep the direction given.
LineCirculitManager::LineData::LineData(const Vector2& a, const Vector2& b)
    : first(a), second(b), lo(Image(a) <= Image(b) ? a : b), hi(Image(a) <= Image(b) ? b : a)
{
}

bool LineCirculitManager::LineData::operator==(const LineData& other) const
{
    return Identical(lo, other.lo) && Identical(hi, other.hi);
}

Vector2 LineCirculitManager::LineData::CirculitNormal() const
{
    // The cosine of a right angle as a float, not quite 0. The direction (1, 0) thus gives about
    // (0, -1), which points out of the bottom edge of a counter-clockwise square.
    constexpr float kCosRight = -4.371139e-8f;
    const Vector2 d = (second - first).Normalized();
    return Vector2(d.x * kCosRight + d.y, d.y * kCosRight - d.x);
}

// Const because set elements are const; the list is mutable and takes no part in the order of
// points.
void LineCirculitManager::VectorData::AddLine(const LineData& line) const
{
    if (std::find(lines.begin(), lines.end(), line) == lines.end())
        lines.push_back(line);
}

void LineCirculitManager::VectorData::DelLine(const LineData& line) const
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    if (found != lines.end())
        lines.erase(found);
}

bool LineCirculitManager::LineOrder::operator()(const LineData& a, const LineData& b) const
{
    const int lo = Compare(a.lo, b.lo);
    return lo != 0 ? lo < 0 : Compare(a.hi, b.hi) < 0;
}

bool LineCirculitManager::PointOrder::operator()(const VectorData& a, const VectorData& b) const
{
    return Compare(a.point, b.point) < 0;
}

const LineCirculitManager::LineData* LineCirculitManager::Find(const Vector2& a, const Vector2& b) const
{
    const auto found = lines.find(LineData(a, b));
    return found == lines.end() ? nullptr : &*found;
}

const LineCirculitManager::VectorData* LineCirculitManager::FindPoint(const Vector2& p) const
{
    VectorData key;
    key.point = p;
    const auto found = points.find(key);
    return found == points.end() ? nullptr : &*found;
}

void LineCirculitManager::AddLine(const Vector2& a, const Vector2& b)
{
    // A repeat only raises counts. Forward means the direction of the first addition, so adding a
    // to b and then b to a gives count 2, forward 1 and backward 1.
    if (const LineData* line = Find(a, b)) {
        ++line->count;
        if (Identical(a, line->first) && Identical(b, line->second))
            ++line->forward;
        else
            ++line->backward;
        return;
    }
    LineData line(a, b);
    line.count = 1;
    line.forward = 1;
    lines.insert(line);
    for (const Vector2& end : {a, b}) {
        VectorData key;
        key.point = end;
        // Insert returns the existing entry if the point is known, so segments meeting there
        // gather in one list. The copy stored here does not follow later count changes.
        points.insert(key).first->AddLine(line);
    }
}

void LineCirculitManager::DelLine(const Vector2& a, const Vector2& b)
{
    const auto found = lines.find(LineData(a, b));
    if (found == lines.end())
        return;
    for (const Vector2& end : {a, b}) {
        if (const VectorData* point = FindPoint(end))
            point->DelLine(*found);
    }
    if (Identical(a, found->first) && Identical(b, found->second))
        --found->forward;
    else
        --found->backward;
    if (--found->count <= 0)
        lines.erase(found);
}

bool LineCirculitManager::IsCirculitLine(const Vector2& a, const Vector2& b) const
{
    const LineData* line = Find(a, b);
    return line && line->count == 1;
}

std::deque<Vector2> LineCirculitManager::CirculitNormals(const VectorData& point) const
{
    std::deque<Vector2> normals;
    for (const LineData& copy : point.lines) {
        // Looks the segment up again because the copy's count stays as it was when added; it
        // serves only as a key.
        const auto line = lines.find(copy);
        if (line != lines.end() && line->count == 1)
            normals.push_back(line->CirculitNormal());
    }
    return normals;
}

Vector2 LineCirculitManager::GetNormal(const Vector2& p) const
{
    const VectorData* point = FindPoint(p);
    if (!point)
        return Vector2(0.0f, 0.0f);
    Vector2 sum(0.0f, 0.0f);
    // At the lower left corner of a counter-clockwise square, (0, -1) and (-1, 0) add up to a
    // diagonal of about (-0.71, -0.71).
    for (const Vector2& n : CirculitNormals(*point))
        sum += n;
    return sum.Normalized();
}

bool LineCirculitManager::IsInflectionPoint(const Vector2& p) const
{
    const VectorData* point = FindPoint(p);
    if (!point)
        return false;
    const std::deque<Vector2> normals = CirculitNormals(*point);
    if (normals.size() < 2)
        return false;
    // Only the first two circuit lines are judged. There is no turn if both normals lean mainly
    // along the same axis with the same sign: (0.1, -1) and (-0.1, -1) both point down, while (0,
    // -1) and (-1, 0) mark a corner. An exact diagonal fits either axis.
    const Vector2 a = normals[0], b = normals[1];
    const bool alongX = std::fabs(a.x) >= std::fabs(a.y) && std::fabs(b.x) >= std::fabs(b.y) && SameSign(a.x, b.x);
    const bool alongY = std::fabs(a.x) <= std::fabs(a.y) && std::fabs(b.x) <= std::fabs(b.y) && SameSign(a.y, b.y);
    return !alongX && !alongY;
}
