#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

class File;

// Plays a frame animation of the preloaded table. A value type: it keeps
// its own playing state and points to the table's shared frame sprites, so
// every animation of one file shares one set of sprites and textures. Time
// advances inside the draws, at most once per game tick, and stands still
// while the level world is paused.
class AnimatedSprite {
public:
    // One animation file of the table; owns its frame sprites.
    struct AniData {
        std::string name;
        std::deque<std::string> frame_names;
        // Unbound until an animation first loads the entry.
        std::vector<Sprite> frames;
        float delay = 0.0f;
    };

    // Entry name (file name, or file name + ".2" for a second set of
    // frames) to its record.
    static std::map<std::string, std::unique_ptr<AniData>> ani_map;
    // Reads every built-in animation file into ani_map.
    static void LoadAniList();
    static void ClearAniList();

    // Copies share the frames.
    AnimatedSprite();

    // Takes the frames of a table entry, each bound to its picture name +
    // suffix. A name not in the table ends the program.
    void Load(const std::string& entry, const std::string& suffix = "");
    void LoadStopped(const std::string& entry);

    void Update();
    // Advances ignoring both the animation's and the world's pause.
    void UpdateGE();
    // Keeps the current frame and the part of it already shown; a delay
    // that is not positive is ignored.
    void SetDelay(float seconds);
    int GetCurFrameNum() const;
    // The next advance lands exactly on the frame (clamped to the frames).
    void SetCurFrame(int frame);
    void SetFirstFrame();
    void Reset() { elapsed = 0.0f; }
    void Play(bool flag);
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    // Reverses the frame order, keeping the frame on show.
    void ReverseFrames();

    void SetFlip(bool fx, bool fy);
    void SetFilter(unsigned code);
    void SetBlendFunc(unsigned code);
    void SetRepeat(bool s, bool t);
    void Reload();
    void BuildShadow(int);
    void Add(Sprite* frame);

    // The current frame with the animation's flips; a default sprite or
    // null when there are no frames.
    Sprite GetCurFrame();
    Sprite* GetCurFrame2();
    // (0, 0) to the size of the first frame.
    Box2 GetBox() const;
    void SaveState(File*) { }
    void LoadState(File*) { }

    void Draw(const Vector2& pos, float r, float g, float b, float a);
    void DrawS(const Vector2& pos, float s, float r, float g, float b, float a);
    void DrawCR(const Vector2& pos, float s, float angle, float r, float g, float b, float a);
    void DrawCRS(const Vector2& pos, float sx, float sy, float angle, float r, float g, float b,
                 float a);
    // With the cross-fade on, also the neighbouring frames faded by the
    // time shown.
    void DrawQuad(const Vector2& p0, const Vector2& t0, const Vector2& p1, const Vector2& t1,
                  const Vector2& p2, const Vector2& t2, const Vector2& p3, const Vector2& t3,
                  float r, float g, float b, float a);
    void DrawQuad(const Vector2* points, const Vector2* rel);
    void DrawPathed(const std::vector<Vector2>& path, float widthScale, int smoothPasses, float r,
                    float g, float b, float a);

    std::deque<Sprite*> frames;
    // Seconds a frame.
    float delay = 0.02f;
    // Seconds since frame 0, not wrapped.
    float elapsed = 0.0f;
    bool paused = false;
    bool play = true;
    bool cross_fade = false;
    // Game time of the last advance.
    float last_tick = 0.0f;
    // Set by the draws when frame 0 is (or has just come) on show.
    bool cycle = false;
    float scale = 1.0f;
    bool flipX = false;
    bool flipY = false;
    // Frame indices before and after the advance of the last draw.
    int prev_frame = 0;
    int cur_frame = 0;

private:
    int FrameAt(float time) const;
    // Advances, records the frame indices before and after; false without frames.
    bool Advance();
    // The current frame with the flips applied.
    Sprite& Flipped();
    // true when frame 0 is on show (every form of Draw) or has just come
    // (the quad and path forms).
    void SetCycle(bool justWrapped);
};
