#pragma once

#include <deque>
#include <set>

#include "app/core/Vector2.h"

// A graph of segments keyed by their end points. It counts how often each
// undirected segment was added, so that segments shared by two outlines can
// be told from the circuit lines (added once), and answers per end point the
// normal of the circuit lines meeting there and whether the outline turns
// there from one dominant direction to another. Points match only when
// bit-identical.
class LineCirculitManager {
public:
    struct LineData {
        Vector2 first;
        Vector2 second;
        // The end points in canonical order.
        Vector2 lo;
        Vector2 hi;
        // Not part of the order, so they may change inside the set.
        mutable int count = 0;
        mutable int forward = 0;
        mutable int backward = 0;

        LineData() = default;
        LineData(const Vector2& a, const Vector2& b);
        bool operator==(const LineData& other) const;
        // The direction turned clockwise: outward for counter-clockwise outlines.
        Vector2 CirculitNormal() const;
    };

    struct VectorData {
        // The segments that touch the point, each once, in order of addition.
        mutable std::deque<LineData> lines;
        Vector2 point;

        void AddLine(const LineData& line) const;
        void DelLine(const LineData& line) const;
    };

    // Byte-string order of the 8-byte images of the points.
    struct LineOrder {
        bool operator()(const LineData& a, const LineData& b) const;
    };
    struct PointOrder {
        bool operator()(const VectorData& a, const VectorData& b) const;
    };

    void AddLine(const Vector2& a, const Vector2& b);
    void DelLine(const Vector2& a, const Vector2& b);
    bool IsCirculitLine(const Vector2& a, const Vector2& b) const;
    Vector2 GetNormal(const Vector2& p) const;
    bool IsInflectionPoint(const Vector2& p) const;

    // The entry of the segment in either orientation, or null.
    const LineData* Find(const Vector2& a, const Vector2& b) const;

private:
    const VectorData* FindPoint(const Vector2& p) const;
    // The normals of the circuit lines in the point's list, in list order.
    std::deque<Vector2> CirculitNormals(const VectorData& point) const;

    std::set<LineData, LineOrder> lines;
    std::set<VectorData, PointOrder> points;
};
