#pragma once

#include <string>

#include "enemies/Druid.h"

// The mummy: a druid that crumbles into dust when its pinned spin ends,
// instead of flying off. The pharaoh releases mummies at run time.
class Mummy : public Druid {
public:
    Mummy(File& file, const std::string& key, const TiXmlElement* element);
    // A mummy made during play with its picture's lower-left corner at the
    // position, walking the given way (-1 or +1); numbered and counted.
    Mummy(const Vector2& position, float direction);

    static constexpr const char* kClassName = "Mummy";
    std::string GetClassName() const override { return kClassName; }
    void OnDownCD() override;

private:
    void Dress();

    static int spawned;
};
