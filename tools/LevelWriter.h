#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "world/LevelFile.h"

// Builds level files: the bounds, then every object as its key and record.
class LevelWriter {
public:
    struct Object {
        std::string key;
        bool plain_decoration = true;
        LevelFile::Record record;
    };

    explicit LevelWriter(const Box2& bounds) : bounds_(bounds) {}

    // A record that the factory builds from the registry entry of its key.
    static Object Placed(const std::string& key, const std::string& picture, std::vector<Vector2> points, int z = 0);
    // Plain decoration: a picture drawn as the record places it.
    static Object Decoration(const std::string& picture, int kind, std::vector<Vector2> points, int z = 0);

    void Add(const Object& object) { objects_.push_back(object); }
    size_t Count() const { return objects_.size(); }
    const Box2& Bounds() const { return bounds_; }
    void SetBounds(const Box2& bounds) { bounds_ = bounds; }
    // The whole file; texts longer than their field are cut to fit.
    std::vector<unsigned char> Encode() const;

private:
    Box2 bounds_;
    std::vector<Object> objects_;
};
