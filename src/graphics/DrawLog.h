#pragma once

#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/Current.h"

class Sprite;

// Where the pictures and texts of a frame land, for checking a screen's
// layout: while a log is open, every picture drawn about its centre and
// every text a font prints adds an entry with the box it covers (a
// picture's body of at least half alpha, a text's every inked texel), in
// screen units: the log follows the renderer's matrix requests,
// so a draw in world units under the camera's move lands where it shows.
// Nothing is noted while no log is open.
class DrawLog {
public:
    struct Entry {
        enum Kind { kPicture, kText };
        Kind kind = kPicture;
        // The picture's name, or the text.
        std::string name;
        Vector2 anchor;
        Box2 box;
        // Black draws are shadows; clear ones show nothing.
        bool shadow = false;
        bool clear = false;
        // Drawn under a matrix that moves or scales: a part of the world.
        bool world = false;
        // A picture stretched over four corners: a band or panel, whose
        // colour is its own and never a shadow.
        bool quad = false;
    };

    // Opens this log; the one open before comes back when it closes.
    DrawLog();
    ~DrawLog();
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    static bool IsOpen() { return Current<DrawLog>::Get() != nullptr; }

    // While one lives, quads go unnoted: the letters of a text, which is
    // noted as a whole.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };
    // A picture drawn about pos, its half sizes scaled as given, without rotation.
    static void NotePicture(const Sprite& sprite, const Vector2& pos, float scaleX, float scaleY, float r, float g,
                            float b, float a);
    // A picture stretched over the four corners given, by the box around them.
    static void NoteQuad(const Sprite& sprite, const Vector2* points, float r, float g, float b, float a);
    static void NoteText(const std::string& text, const Vector2& anchor, const Box2& box, float r, float g, float b,
                         float a);

    // The renderer's matrix requests, followed while a log is open.
    static void LoadIdentity();
    static void PushMatrix();
    static void PopMatrix();
    static void Translate(float x, float y);
    static void Scale(float x, float y);

    std::vector<Entry> entries;

private:
    // Scales, then moves, as the renderer's model-view matrix does to a point.
    struct Transform {
        Vector2 scale = Vector2(1.0f, 1.0f);
        Vector2 move;
        Vector2 Apply(const Vector2& p) const { return Vector2(p.x * scale.x + move.x, p.y * scale.y + move.y); }
        bool IsIdentity() const { return scale == Vector2(1.0f, 1.0f) && move == Vector2(0.0f, 0.0f); }
    };

    static void Add(Entry entry, float r, float g, float b, float a);

    Transform transform_;
    std::vector<Transform> pushed_;

    DrawLog* before_ = nullptr;
    int quiet_ = 0;
};
