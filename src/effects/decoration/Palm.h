#pragma once

#include <deque>
#include <string>

#include "effects/decoration/PalmLeaf.h"
#include "world/LoadedGameObject.h"

class File;

// A palm tree: the stem picture with eight swaying leaves.
class Palm : public LoadedGameObject {
public:
    static constexpr int kLeaves = 8;

    Palm(File& file, const std::string& name);
    ~Palm() override;

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "Palm";
    std::string GetClassName() const override { return kClassName; }

    // Where the leaves meet, near the top of the stem.
    Vector2 Crown() const;

    std::deque<PalmLeaf> leaves;
};
