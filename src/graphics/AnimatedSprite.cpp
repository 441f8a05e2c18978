/*
 * Plays frame animations whose sprites live in a shared table. LoadAniList fills the table, Load
 * points an animation at the sprites of one entry, and the draws go through Advance, which moves
 * time on, before they pick the frame from the elapsed time. Since sprites are shared, the filter,
 * blend and repeat set through one animation reach the others of that entry; Flipped sets the
 * flips again just before it hands out a frame. LoadAniList has to run before the first Load, and
 * ClearAniList ends the life of the sprites that loaded animations point to.
 */
#include "graphics/AnimatedSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "graphics/AniFiles.h"

std::map<std::string, std::unique_ptr<AnimatedSprite::AniData>> AnimatedSprite::ani_map;

void AnimatedSprite::LoadAniList()
{
    for (const std::string& name : PreloadedAniNames()) {
        auto first = std::make_unique<AniData>();
        ReadAniFile(name, *first);
        // A second set of frame sprites, for the same animation under another suffix.
        auto second = std::make_unique<AniData>(*first);
        second->name = name + ".2";
        ani_map[name] = std::move(first);
        ani_map[second->name] = std::move(second);
    }
}

void AnimatedSprite::ClearAniList()
{
    ani_map.clear();
}

AnimatedSprite::AnimatedSprite() : last_tick(GameEngine::GetGameTime())
{
}

// Resets just the frames, delay and elapsed time; paused, flips and scale stay as they were.
void AnimatedSprite::Load(const std::string& entry, const std::string& suffix)
{
    frames.clear();
    const auto found = ani_map.find(entry);
    if (found == ani_map.end())
        AppError("Ani File not found: %s: not among the loaded animations", entry.c_str());
    AniData& data = *found->second;
    delay = data.delay;
    for (size_t i = 0; i < data.frames.size(); ++i) {
        Sprite& frame = data.frames[i];
        // Two animations of one entry with different suffixes rebind the same sprites, and the
        // later Load shows in both. The .2 entry has sprites of its own.
        const std::string wanted = data.frame_names[i] + suffix;
        if (frame.name != wanted)
            frame.Load(wanted);
        frame.Reload();
        frames.push_back(&frame);
    }
    elapsed = 0.0f;
}

void AnimatedSprite::LoadStopped(const std::string& entry)
{
    Load(entry, "");
    paused = true;
}

// With a delay of 0.1 and four frames, 0.55 seconds is 5 whole steps, and 5 modulo 4 gives frame
// 1. A time less than one delay below 0, as SetCurFrame(0) can leave it, truncates to frame 0.
int AnimatedSprite::FrameAt(float time) const
{
    if (frames.empty())
        return 0;
    const float t = std::trunc(time / delay);
    // Far out of range only after a broken delay: keeps the conversion defined.
    const int64_t q = std::isfinite(t) && std::fabs(t) < 9e18f ? static_cast<int64_t>(t) : 0;
    return static_cast<int>(static_cast<uint64_t>(q) % frames.size());
}

int AnimatedSprite::GetCurFrameNum() const
{
    return FrameAt(elapsed);
}

void AnimatedSprite::Update()
{
    // A paused or frozen level world stops the animations.
    if (paused || last_tick == GameEngine::GetGameTime() || GameEngine::IsWorldStopped())
        return;
    // One delta is added however long a pause was, so playing resumes where it stopped.
    elapsed += GameEngine::GetDeltaTime();
    last_tick = GameEngine::GetGameTime();
}

void AnimatedSprite::UpdateGE()
{
    if (last_tick == GameEngine::GetGameTime())
        return;
    elapsed += GameEngine::GetDeltaTime();
    last_tick = GameEngine::GetGameTime();
}

void AnimatedSprite::SetDelay(float seconds)
{
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return;
    const float k = static_cast<float>(GetCurFrameNum());
    // The step count elapsed / delay stays the same. At 0.25 with a delay of 0.1, frame 2 is half
    // shown; a new delay of 0.2 gives 2 * 0.2 + 0.05 * 0.2 / 0.1 = 0.5, again two and a half
    // steps.
    elapsed = k * seconds + (elapsed - k * delay) * seconds / delay;
    delay = seconds;
}

void AnimatedSprite::SetCurFrame(int frame)
{
    const int count = static_cast<int>(frames.size());
    frame = std::max(0, std::min(frame, count - 1));
    // Frame 3 at a delay of 0.1 is 0.3; a delta of 0.02 then leaves 0.28, and the next advance
    // brings it back to 0.3.
    elapsed = static_cast<float>(frame) * delay;
    // The next advance adds one frame delta; a paused world makes none.
    if (!GameEngine::IsWorldStopped())
        elapsed -= GameEngine::GetDeltaTime();
}

void AnimatedSprite::SetFirstFrame()
{
    SetCurFrame(0);
    cycle = true;
}

void AnimatedSprite::Play(bool flag)
{
    paused = false;
    play = flag;
}

// Reorders this animation's pointers, not the table. Of five frames with frame 1 on show, the same
// sprite sits at 5 - 1 - 1 = 3 afterwards.
void AnimatedSprite::ReverseFrames()
{
    if (frames.empty())
        return;
    const int shown = GetCurFrameNum();
    std::reverse(frames.begin(), frames.end());
    SetCurFrame(static_cast<int>(frames.size()) - 1 - shown);
}

void AnimatedSprite::SetFlip(bool fx, bool fy)
{
    flipX = fx;
    flipY = fy;
    for (Sprite* frame : frames)
        frame->SetFlip(fx, fy);
}

void AnimatedSprite::SetFilter(unsigned code)
{
    for (Sprite* frame : frames)
        frame->filter = code;
}

void AnimatedSprite::SetBlendFunc(unsigned code)
{
    for (Sprite* frame : frames)
        frame->blend = code;
}

void AnimatedSprite::SetRepeat(bool s, bool t)
{
    for (Sprite* frame : frames)
        frame->SetRepeat(s, t);
}

void AnimatedSprite::Reload()
{
    for (Sprite* frame : frames)
        frame->Reload();
}

void AnimatedSprite::BuildShadow(int n)
{
    for (Sprite* frame : frames)
        frame->BuildShadow(n, n, n, n, n);
}

void AnimatedSprite::Add(Sprite* frame)
{
    frames.push_back(frame);
}

Sprite AnimatedSprite::GetCurFrame()
{
    Sprite* frame = GetCurFrame2();
    return frame ? *frame : Sprite();
}

// Gives the shared sprite itself, so changes through the pointer reach other animations;
// GetCurFrame gives a copy.
Sprite* AnimatedSprite::GetCurFrame2()
{
    return frames.empty() ? nullptr : &Flipped();
}

Box2 AnimatedSprite::GetBox() const
{
    if (frames.empty())
        return Box2();
    const Sprite& first = *frames.front();
    return Box2(Vector2(static_cast<float>(first.GetXSize()), static_cast<float>(first.GetYSize())),
                Vector2(0.0f, 0.0f));
}

Sprite& AnimatedSprite::Flipped()
{
    Sprite& frame = *frames[static_cast<size_t>(GetCurFrameNum())];
    frame.SetFlip(flipX, flipY);
    return frame;
}

// Returns true while paused too, so a still animation is drawn.
bool AnimatedSprite::Advance()
{
    if (frames.empty())
        return false;
    prev_frame = GetCurFrameNum();
    Update();
    cur_frame = GetCurFrameNum();
    return true;
}

// Going from the last frame to 0 sets cycle in both modes. Staying on 0 or moving from 0 to 1 sets
// it just when justWrapped is false.
void AnimatedSprite::SetCycle(bool justWrapped)
{
    cycle = justWrapped ? prev_frame != 0 && cur_frame == 0 : prev_frame == 0 || cur_frame == 0;
}

void AnimatedSprite::Draw(const Vector2& pos, float r, float g, float b, float a)
{
    DrawS(pos, 1.0f, r, g, b, a);
}

void AnimatedSprite::DrawS(const Vector2& pos, float s, float r, float g, float b, float a)
{
    if (!Advance())
        return;
    Flipped().DrawS(pos, s * scale, r, g, b, a);
    SetCycle(false);
}

void AnimatedSprite::DrawCR(const Vector2& pos, float s, float angle, float r, float g, float b,
                            float a)
{
    if (!Advance())
        return;
    Flipped().DrawCR(pos, s * scale, angle, r, g, b, a);
    SetCycle(false);
}

void AnimatedSprite::DrawCRS(const Vector2& pos, float sx, float sy, float angle, float r, float g,
                             float b, float a)
{
    if (!Advance())
        return;
    Flipped().DrawCRS(pos, sx * scale, sy * scale, angle, r, g, b, a);
    SetCycle(false);
}

void AnimatedSprite::DrawQuad(const Vector2& p0, const Vector2& t0, const Vector2& p1,
                              const Vector2& t1, const Vector2& p2, const Vector2& t2,
                              const Vector2& p3, const Vector2& t3, float r, float g, float b,
                              float a)
{
    if (!Advance())
        return;
    const Vector2 points[4] = {p0, p1, p2, p3};
    const Vector2 rel[4] = {t0, t1, t2, t3};
    const size_t count = frames.size();
    const size_t cur = static_cast<size_t>(cur_frame);
    if (cross_fade && !paused) {
        const float t = elapsed / delay;
        // w runs from 0.5 to 1.5 across a frame. With a = 1, a quarter of the way in w is 0.75:
        // the previous frame gets 0.25 and the next 0.75. Past the middle, the previous one clamps
        // to 0 and the next to 1.
        const float w = t - std::floor(t) + 0.5f;
        const float before = std::clamp(a * (1.0f - w), 0.0f, 1.0f);
        const float after = std::clamp(a * w, 0.0f, 1.0f);
        // Adding count before taking 1 away keeps the unsigned index from wrapping at frame 0.
        frames[(cur + count - 1) % count]->DrawQuad(points, rel, r, g, b, before);
        frames[cur]->DrawQuad(points, rel, r, g, b, a);
        frames[(cur + 1) % count]->DrawQuad(points, rel, r, g, b, after);
    } else {
        frames[cur]->DrawQuad(points, rel, r, g, b, a);
    }
    SetCycle(true);
}

void AnimatedSprite::DrawQuad(const Vector2* points, const Vector2* rel)
{
    if (!Advance())
        return;
    Flipped().DrawQuad(points, rel);
    SetCycle(true);
}

void AnimatedSprite::DrawPathed(const std::vector<Vector2>& path, float widthScale,
                                int smoothPasses, float r, float g, float b, float a)
{
    if (!Advance())
        return;
    Flipped().DrawPathed(path, widthScale, smoothPasses, r, g, b, a, 0.0f, false, false, 1.0f);
    SetCycle(true);
}
