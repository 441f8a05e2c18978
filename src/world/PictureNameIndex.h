#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Game;
class LoadedGameObject;

// A world's loaded objects by picture name, in the world's order: built at
// the first look-up and again whenever any world's object list has changed
// since, so the look-ups of a level's load cost what the names hold rather
// than a walk of every object each.
class PictureNameIndex {
public:
    // The game's loaded objects whose picture is named so, alive or not.
    const std::vector<LoadedGameObject*>& Named(const Game& game, const std::string& name);

private:
    uint64_t builtAt_ = 0;
    bool built_ = false;
    std::unordered_map<std::string, std::vector<LoadedGameObject*>> byName_;
    std::vector<LoadedGameObject*> none_;
};
