#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;

// A liana spanned between two fixed ends along its record polyline: a chain
// of leaves that sags a little, sways up and down and is pushed by the
// bodies passing through it (unless it hangs behind the level, at a
// negative z-level). It settles while the level loads and then works at
// every update, seen or not.
class LianaHor : public LoadedGameObject {
public:
    // The settling at load: this many steps of this many seconds, on the
    // liana's own clock, so that the game's clock does not move.
    static constexpr int kSettleSteps = 100;
    static constexpr float kSettleStep = 0.05f;

    LianaHor(File& file, const std::string& key);

    void Update() override;
    void Draw() override;
    Box2 GetCameraBox() const override;
    static constexpr const char* kClassName = "LianaHor";
    std::string GetClassName() const override { return kClassName; }

    // The sum of the record polyline's segments.
    float PolylineLength() const;

    const std::vector<Vector2>& GetChain() const { return chain; }
    const std::vector<float>& GetLinks() const { return links; }

protected:
    // One update of dt seconds.
    void Step(float dt);
    // n points from one end of the polyline to the other, each shifted by
    // the offset, with links of L / n + 1; none for fewer than two.
    void Lay(int n, const Vector2& offset);

    std::vector<Vector2> chain;
    // Rest distance of each point from its neighbours.
    std::vector<float> links;

private:
    void Push(float dt);
    void KeepLengths();
};
