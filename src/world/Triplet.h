#pragma once

// Three values, used as the corner indices of one triangle.
template <typename A, typename B, typename C>
struct Triplet {
    A first;
    B second;
    C third;

    bool operator==(const Triplet& o) const
    {
        return first == o.first && second == o.second && third == o.third;
    }
};
