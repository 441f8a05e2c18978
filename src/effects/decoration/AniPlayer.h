#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

class FastIniFile;

// One keyframe of one picture.
struct AniKey {
    float x = 0.0f;
    float y = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    float size = 0.0f;
    float angle = 0.0f;
    float ofs_x = 0.0f;
    float ofs_y = 0.0f;
    bool show = false;
    // Seconds this keyframe lasts before the next one.
    float delay = 0.0f;
};

// Plays a cut-out animation read from an INI file: pictures moved, scaled,
// turned, tinted, shown or hidden by keyframes with linear interpolation,
// drawn clipped to a box. The first picture's keys rule the timing.
class AniPlayer {
public:
    static constexpr int32_t kLoop = 1;
    static constexpr int32_t kOnce = 2;
    static constexpr int kMinZ = -8;
    static constexpr int kMaxZ = 8;

    struct Object {
        Sprite picture;
        bool flip_x = false;
        bool flip_y = false;
        int32_t blend = 0;
        int32_t z = 0;
        std::deque<AniKey> keys;
        // The current state; position is the picture's centre at size 1.
        Vector2 position;
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        float a = 0.0f;
        float size = 0.0f;
        float angle = 0.0f;
        float ofs_x = 0.0f;
        float ofs_y = 0.0f;
        bool show = false;
        float total_time = 0.0f;

        // The picture's box at the first keyframe.
        Box2 GetBox() const;
        void SetState(const AniKey& k);
        void Blend(const AniKey& from, const AniKey& to, float q);
        Vector2 HalfSize() const;
    };

    // Where a picture's quad lies against the clip box.
    enum class Clip { Outside, Inside, Straddles };

    AniPlayer() = default;

    // Appends the pictures of the file to those already held. A file that
    // cannot be read is fatal; so are malformed lines.
    void Load(std::string fileName);
    void Reset(unsigned int mode);
    void Update();
    void Draw(Vector2) {}
    void DrawClip(Vector2 origin, Box2 clip);
    bool IsEnd() const;

    static Clip Classify(const Vector2 (&corners)[4], const Box2& clip);
    // Cuts the quad at each edge of clip that it crosses, moving the
    // texture coordinates with the corners.
    static void CutQuad(Vector2 (&c)[4], Vector2 (&uv)[4], const Box2& clip);

    std::deque<Object> objects;
    float time = 0.0f;
    int32_t mode = kLoop;
    int32_t width = 0;
    int32_t height = 0;

private:
    void LoadObject(FastIniFile& ini, int i, int frames);
    void Normalise();
    void Measure();
    void SetAll(size_t key);
    // The key the time falls in and the fraction of it passed.
    size_t FindKey(float& q) const;
    void DrawObject(Object& o, const Vector2& origin, const Box2& clip);
};
