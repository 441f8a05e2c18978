/*
 * Reads outlines into strips of a picture and makes each sway about its first point like a flap.
 * The constructor gathers points and hands each closed outline to CloseStrip; UpdateTree turns the
 * resting points into the current ones, and Draw shows those. Until UpdateTree runs, the strips
 * are drawn at rest. It should run once a frame, as each call adds a frame step to the time.
 */
#include "effects/decoration/AiAnimation.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "effects/shattering/EffectGeometry.h"
#include "effects/shattering/OutlineReader.h"

namespace {

// Below this lever a flap's sway angle is undefined: it stays at rest.
constexpr float kMinLever = 1e-3f;

}  // namespace

AiAnimation::AiAnimation(const std::string& outlineName, const std::string& pictureName)
{
    picture.Load(pictureName, 0);
    const std::string text = OutlineReader::Prepare(outlineName);
    OutlineReader reader(text, outlineName);
    const float w = picture.width;
    const float h = picture.height;
    StripData strip;
    Vector2 p;
    for (OutlineReader::Kind kind; (kind = reader.Next(p)) != OutlineReader::kEnd;) {
        if (kind == OutlineReader::kClose) {
            CloseStrip(strip);
            continue;
        }
        strip.uvs.push_back(Vector2(w > 0.0f ? p.x / w : 0.0f, h > 0.0f ? p.y / h : 0.0f));
        strip.rest.push_back(p);
    }
    for (StripData& s : strips)
        s.pivot = s.rest.empty() ? Vector2() : s.rest.front();
    time = 0.0f;
}

AiAnimation::~AiAnimation() = default;

void AiAnimation::CloseStrip(StripData& strip)
{
    // The final point leaves both lists, so points and texture coordinates stay paired.
    if (!strip.rest.empty()) {
        strip.rest.pop_back();
        strip.uvs.pop_back();
    }
    Vector2 lo(1e8f, 1e8f), hi(-1e8f, -1e8f);
    for (const Vector2& v : strip.rest) {
        lo = Vector2(std::fmin(lo.x, v.x), std::fmin(lo.y, v.y));
        hi = Vector2(std::fmax(hi.x, v.x), std::fmax(hi.y, v.y));
    }
    strip.centre = strip.rest.empty() ? Vector2() : (lo + hi) * 0.5f;
    strip.current = strip.rest;
    strips.push_back(strip);
    strip = StripData();
}

void AiAnimation::SetAngles(float step)
{
    for (size_t i = 0; i < strips.size(); ++i)
        strips[i].phase = static_cast<float>(i) * step;
}

void AiAnimation::UpdateTree(float amplitude)
{
    time += GameEngine::GetDeltaTime();
    for (StripData& s : strips) {
        if (s.rest.empty())
            continue;
        const float lever = (s.centre - s.pivot).Length();
        if (lever < kMinLever)
            continue;
        // Zero means no phase was set, so the first strip, given 0 by SetAngles, takes its phase
        // from its place.
        const float phase = s.phase != 0.0f ? s.phase : s.centre.x + s.centre.y;
        // Swings the centre through an arc of about the amplitude: 5 on a lever of 50 gives at
        // most 0.1 radian, or 5.7 degrees.
        const float angle =
            std::sin(2.0f * time + phase) * amplitude * 180.0f / (lever * static_cast<float>(M_PI));
        const float a = angle * static_cast<float>(M_PI) / 180.0f;
        const float co = std::cos(a);
        const float si = std::sin(a);
        // Turns the rest points rather than the current ones, so rounding does not build up over
        // the frames.
        for (size_t i = 0; i < s.rest.size(); ++i)
            s.current[i] = s.pivot + Turn(s.rest[i] - s.pivot, co, si);
    }
}

void AiAnimation::Draw(Vector2 offset)
{
    for (StripData& s : strips)
        s.Draw(picture, offset);
}

void AiAnimation::StripData::Draw(Sprite picture, Vector2 offset)
{
    const size_t n = std::min(current.size(), uvs.size());
    // A fan round point 0: five points give three triangles, fewer than three give none.
    for (size_t k = 1; k + 1 < n; ++k)
        picture.DrawTriangle(current[0] + offset, uvs[0], current[k] + offset, uvs[k], current[k + 1] + offset,
                             uvs[k + 1], 1.0f, 1.0f, 1.0f, 1.0f);
}
