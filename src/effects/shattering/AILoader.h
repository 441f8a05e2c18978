#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// Cuts a picture into the closed strips of its outline file (".ai"), moves
// them with the object that holds it and shatters them into physics
// fragments. A value type: copies place and shatter on their own.
class AILoader {
public:
    struct StripData {
        // World units once placed; picture-centred after reading.
        std::vector<Vector2> vertices;
        // Relative to the picture (0..1), one per vertex.
        std::vector<Vector2> uvs;
        // The middle of the vertices' bounds, moved with them.
        Vector2 centre;
    };

    // Outline texts by file name, read once per process.
    static std::map<std::string, std::string> static_fd;

    // The picture is scaled by scale about its centre. Fatal when the
    // outline is missing or broken.
    AILoader(const std::string& outlineName, const std::string& pictureName, float scale);

    // Places the strips at the position, turned to the angle (degrees).
    void MoveRotate(const Vector2& position, float angle);
    // Every strip (every second one without high quality) flies away from
    // the blast centre as a fragment owned by the particle manager; smoke 1
    // leaves smoke trails. The ninth argument has no effect.
    void Explore(const Vector2& centre, float speed, const Vector2& extraVelocity, float lifeMin, float lifeMax,
                 float startAlpha, bool fadeOut, int z, bool, bool braking, int smoke);
    // Every strip drifts away from the centre as a feather; the third
    // argument is not read.
    void ExploreFeather(const Vector2& centre, float speed, const Vector2&, float lifeA, float lifeB,
                        float startAlpha, int z);
    // Every point line of the file, relative to the picture centre, unscaled.
    const std::vector<Vector2>& GetPoints() const { return points; }

    std::vector<StripData> strips;
    Sprite picture;
    Vector2 prev_pos;
    float prev_angle = 0.0f;
    std::vector<Vector2> points;

private:
    void Read(const std::string& outlineName, float scale);
    // Drops the strip's last point, centres and scales it, and keeps it
    // unless nothing is left.
    void CloseStrip(StripData& strip, const Vector2& half, float scale);
    void Shatter(const StripData& strip, const Vector2& centre, float speed, const Vector2& extraVelocity,
                 float lifeMin, float lifeMax, float startAlpha, bool fadeOut, int z, bool braking, bool smoke);
};
