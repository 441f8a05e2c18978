#pragma once

#include <string>

// An asset folder for a level of a chosen size: links to every file of the
// pack but one level, written in its place with the hero, the family member
// and the backdrops once and copies of the level's other objects along x,
// half the level's width apart, until it holds the objects asked
// for (at least the ones kept once). The folder goes with the value.
class GeneratedLevel {
public:
    GeneratedLevel(const std::string& pack, const std::string& level, size_t objects);
    ~GeneratedLevel();
    GeneratedLevel(const GeneratedLevel&) = delete;
    GeneratedLevel& operator=(const GeneratedLevel&) = delete;

    // Empty when the folder could not be made.
    const std::string& Root() const { return root_; }
    size_t Objects() const { return objects_; }

private:
    std::string root_;
    size_t objects_ = 0;
};
