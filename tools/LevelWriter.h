#pragma once

#include <string>
#include <vector>

#include "app/Box2.h"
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

    void Add(const Object& object) { objects_.push_back(object); }
    size_t Count() const { return objects_.size(); }
    // The whole file; texts longer than their field are cut to fit.
    std::vector<unsigned char> Encode() const;

private:
    Box2 bounds_;
    std::vector<Object> objects_;
};
