#pragma once

#include <deque>
#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// Makes a picture sway like a tree in the wind: each strip of its outline
// file (".ai") is a flap that swings about its first point, drawn as a
// textured fan over the picture's own pixels.
class AiAnimation {
public:
    struct StripData {
        // As read: picture pixels, neither centred nor scaled.
        std::deque<Vector2> rest;
        std::deque<Vector2> uvs;
        // The rest points turned by the current sway angle.
        std::deque<Vector2> current;
        Vector2 centre;
        Vector2 pivot;
        // -1 until SetAngles; 0 takes a phase from the strip's position.
        float phase = -1.0f;

        void Draw(Sprite picture, Vector2 offset);
    };

    // Reads the outline anew every time. Fatal when it is missing or broken.
    AiAnimation(const std::string& outlineName, const std::string& pictureName);
    ~AiAnimation();

    // Phase of strip i = i x step.
    void SetAngles(float step);
    // One frame of swaying; the flaps' centres move about amplitude units
    // each way.
    void UpdateTree(float amplitude);
    void Draw(Vector2 offset);

    std::deque<StripData> strips;
    Sprite picture;
    float time = 0.0f;

private:
    void CloseStrip(StripData& strip);
};
