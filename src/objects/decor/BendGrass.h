#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "app/core/Vector2.h"
#include "world/LoadedGameObject.h"

class File;
class TiXmlElement;

// A grass tuft the hero pushes aside as it runs through: a chain of segment
// angles drawn as a bending strip. A joint inside the hero's box turns its
// segment with the hero's speed along the tuft's width, up to a maximum;
// afterwards the angles relax to straight, tip first. No body, no effect on
// play.
class BendGrass : public LoadedGameObject {
public:
    static constexpr int kDefaultSegments = 6;
    // A count beyond any tuft's, so that a broken record cannot ask for
    // millions of segments.
    static constexpr int kMaxSegments = 1000;
    static constexpr float kDefaultMaxAngle = 4.0f;
    // Degrees per second the relaxation takes off, tip first.
    static constexpr float kRelaxRate = 70.0f;
    // Degrees of turn per unit of the hero's speed and second.
    static constexpr float kTurnRate = 0.125f;

    BendGrass(File& file, const std::string& key, const TiXmlElement* settings);

    void Update() override;
    void Draw() override;
    static constexpr const char* kClassName = "BendGrass";
    std::string GetClassName() const override { return kClassName; }

    // Rebuilds the joints from the angles.
    void CalcPoint();

    // The joints of a strand from its base, each segment the vector s turned
    // by the angles after the root's; answers the last running angle.
    template <class Angles, class Joints>
    static float Chain(const Vector2& base, const Vector2& s, const Angles& angles, Joints& joints);
    // Takes the budget of degrees off the angles from the tip down, carrying
    // what a segment did not need to the next one; the budget is left as the
    // last segment used or carried it.
    template <class Angles>
    static void Relax(Angles& angles, float& budget);
    // The "Down" attribute: hanging from the top edge instead of standing.
    static bool ReadDown(const TiXmlElement* settings);

    // Segment angles in degrees; entry 0 is the root's, which turns nothing.
    std::vector<float> angles;
    // Receives every changed angle; nothing reads it.
    std::vector<float> angle_copy;
    // Base first, one more than the angles.
    std::vector<Vector2> joints;
    bool down = false;
    bool bent = false;
    // Seconds the strip is drawn after a touch.
    float bend_time = 0.0f;
    float alpha = 1.0f;
    int segments = kDefaultSegments;
    float max_angle = kDefaultMaxAngle;

private:
    void Touch(float dt);
};

template <class Angles, class Joints>
float BendGrass::Chain(const Vector2& base, const Vector2& s, const Angles& angles, Joints& joints)
{
    joints.clear();
    joints.push_back(base);
    if (angles.empty())
        return 0.0f;
    joints.push_back(base + s);
    float r = 0.0f;
    for (size_t k = 1; k < angles.size(); ++k) {
        r += angles[k];
        const float c = std::cos(r * kDegToRad), sn = std::sin(r * kDegToRad);
        joints.push_back(joints.back() + Vector2(s.x * c - s.y * sn, s.x * sn + s.y * c));
    }
    return r;
}

template <class Angles>
void BendGrass::Relax(Angles& angles, float& budget)
{
    for (size_t j = angles.size(); j-- > 0;) {
        float& a = angles[j];
        if (a == 0.0f)
            continue;
        const bool positive = a > 0.0f;
        a += positive ? -budget : budget;
        if (a == 0.0f || (a > 0.0f) == positive)
            return;
        budget = std::fabs(a);
        a = 0.0f;
    }
}
