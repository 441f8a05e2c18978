/*
 * Awards raise the absolute score at once, and Update moves the visible score toward it, ages the
 * labels and copies the absolute score to PlayersManager. Set and Reset change both scores
 * together, so nothing is left to count. Draw reads the labels without changing them.
 */
#include "world/ScoreSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/events/Current.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontProvider.h"
#include "world/FrameStep.h"
#include "world/LevelWindows.h"

namespace {

constexpr float kPi = 3.14159265f;
// The shown score climbs by a tenth of the gap, and by at least this much.
constexpr float kCountShare = 10.0f;
constexpr float kMinCountStep = 5.0f;
// Labels rise 100 units a second.
constexpr float kRiseSpeed = 100.0f;
constexpr float kLabelScale = 0.75f;
constexpr float kSwell = 0.1f;
constexpr int kLabelFont = 9;
constexpr size_t kTextBuffer = 256;

// The limit is inclusive and LabelSize takes the first match, so rows must stay in ascending
// order: 300 gives 1.0, 301 gives 1.33 and 900 falls through to 1.66.
struct SizeRow {
    unsigned upTo;
    float size;
};
constexpr SizeRow kSizes[] = {{300, 1.0f}, {600, 1.33f}, {899, 1.5f}};
constexpr float kLargestSize = 1.66f;

}  // namespace

ScoreSystem::ScoreSystem()
{
    Current<ScoreSystem>::Set(this);
}

ScoreSystem::~ScoreSystem()
{
    Current<ScoreSystem>::Clear(this);
}

ScoreSystem* ScoreSystem::Instance()
{
    return Current<ScoreSystem>::Get();
}

std::string ScoreSystem::GetClassName() const
{
    return "ScoreSystem";
}

float ScoreSystem::LabelSize(unsigned points)
{
    for (const SizeRow& row : kSizes)
        if (points <= row.upTo)
            return row.size;
    return kLargestSize;
}

void ScoreSystem::AddLabel(const Vector2& pos, const std::string& text, float size, bool hidden)
{
    ScoreLabel label;
    label.pos = pos;
    label.text = text;
    label.size = size;
    label.hidden = hidden;
    labels.push_back(label);
}

void ScoreSystem::Add(const Vector2& pos, unsigned points)
{
    char text[kTextBuffer];
    std::snprintf(text, sizeof text, "+%u", points);
    AddLabel(pos, text, LabelSize(points), false);
    absolute += static_cast<float>(points);
}

void ScoreSystem::AddAmb(const Vector2& pos, unsigned points)
{
    char text[kTextBuffer];
    std::snprintf(text, sizeof text, "+%u", points);
    AddLabel(pos, text, 1.0f, true);
    absolute += static_cast<float>(points);
}

void ScoreSystem::AddLife(const Vector2& pos)
{
    AddLabel(pos, "+Life", 1.0f, false);
}

void ScoreSystem::Add(unsigned points)
{
    absolute += static_cast<float>(points);
}

void ScoreSystem::Set(unsigned value)
{
    absolute = visible = static_cast<float>(value);
}

void ScoreSystem::Reset()
{
    absolute = visible = 0.0f;
}

void ScoreSystem::Update()
{
    // A gap of 200 moves 20; a gap of 30 would move 3 and is raised to 5. The step is per call,
    // not per second.
    const float step = std::max(std::trunc((absolute - visible) / kCountShare), kMinCountStep);
    // Stops the count from overshooting, and drops it straight to the absolute score if that is
    // lower.
    visible = std::min(visible + step, absolute);
    const float dt = FrameDeltaTime();
    for (auto it = labels.begin(); it != labels.end();) {
        it->pos.y += kRiseSpeed * dt;
        // A label of size 1.5 lasts one and a half times as long as one of size 1.
        it->life -= dt / it->size;
        if (it->life < 0.0f)
            it = labels.erase(it);
        else
            ++it;
    }
    MirrorRunScore();
}

void ScoreSystem::MirrorRunScore()
{
    // Tested before the copy, so the score is already left alone in the update that first finds
    // the window visible.
    if (LevelWindows::IsVisible("LevelCompleteWindow"))
        resultsShown = true;
    PlayersManager* players = PlayersManager::Instance();
    // A zero score is not copied, so the player's stored score stays until this one is non-zero.
    if (absolute != 0.0f && !resultsShown && players)
        players->score = static_cast<int>(absolute);
}

void ScoreSystem::Draw()
{
    FontProvider* fonts = FontProvider::Instance();
    if (!fonts)
        return;
    ImgFontMultiline& font = fonts->fonts[kLabelFont];
    for (const ScoreLabel& label : labels) {
        if (label.hidden)
            continue;
        // Life runs from 1 to 0. Opacity rises from 0 to full at about 5/6, holds until 1/6 and
        // then fades to 0.
        const float l = label.life;
        const float a1 = std::min(2.0f * std::sin(kPi * l), 1.0f);
        const float b = std::clamp(2.0f * (1.0f - l), 0.0f, 1.0f);
        const float a2 = std::min(3.0f * b, 1.0f);
        // The swell adds its full 0.1 at life 0.75, where b is 0.5, and is gone from life 0.5 on,
        // where b stays at 1.
        const float scale = DXRenderSystem::ks * kLabelScale * label.size + kSwell * std::sin(kPi * b);
        font.PrintC(1.0f, 1.0f, 1.0f, a1 * a2, scale, label.pos, "%s", label.text.c_str());
    }
}
