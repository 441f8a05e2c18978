#pragma once

#include <string>

#include <tinyxml.h>

#include "app/core/Vector2.h"
#include "objects/containers/BaseBox.h"

class File;
class GameObject;

// The pick-up box: a head hit opens it and it releases its pick-ups one
// every 1/8 s, the first 1/8 s after the hit, each flying up 10 to 30
// degrees off vertical; then it stands emptied. This kind holds a heart, or
// a coin when the heart rule withholds it; the other kinds override
// BuildHeart.
class HeartsBox : public BaseBox {
public:
    HeartsBox(File& file, const std::string& key, const TiXmlElement* entry);

    void Update() override;
    static constexpr const char* kClassName = "HeartsBox";
    std::string GetClassName() const override { return kClassName; }
    bool OnHeadCD(const Vector2& point) override;

    // Creates and launches one pick-up.
    virtual void BuildHeart();

    int GetRemaining() const { return remaining; }
    bool IsOpened() const { return opened; }

protected:
    HeartsBox(File& file, const std::string& key, const TiXmlElement* entry, int count);

    // Plays the launch sound and gives the launch velocity: 600 to 700
    // units/s, tilted 10 to 30 degrees to one side.
    Vector2 Launch() const;
    int PickupZ() const { return z_level - 1; }
    // Hands a pick-up to the world.
    static void Release(GameObject* pickup);
    // The coin type after a class's counter of coins given: 2, 3, 1, 2 ...
    static int NextCoinType(int& counter);

    int remaining = 1;
    float release_timer = 1.0f;
    bool opened = false;

private:
    // Hearts of this class withheld in the run of the program.
    static int withheld;
};
