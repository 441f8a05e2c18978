#include "world/Angel.h"

#include <cmath>

#include "app/Globals.h"
#include "world/Camera.h"

Angel* Angel::instance = nullptr;

namespace {

// The clouds are laid out in a frame of this size, around its centre.
const Vector2 kFrame(1024.0f, 600.0f);
constexpr float kSpacing = 50.0f;
// The candidate that meets this many rejections is taken anyway.
constexpr int kMaxRejections = 1000;

bool Crowded(const std::deque<Vector2>& placed, const Vector2& p)
{
    for (const Vector2& q : placed) {
        const float dx = (q.x - p.x) * 0.5f;
        const float dy = q.y - p.y;
        if (std::sqrt(dx * dx + dy * dy) < kSpacing)
            return true;
    }
    return false;
}

} // namespace

Angel::Angel()
{
    instance = this;
    clouds[0].Load("angel_cloud1.tga.32");
    clouds[1].Load("angel_cloud2.tga.32");
    PlaceClouds();
    angel.Load("pako_angel.anm");
}

Angel::~Angel()
{
    if (instance == this)
        instance = nullptr;
}

Angel* Angel::Instance()
{
    return instance;
}

void Angel::PlaceClouds()
{
    std::deque<Vector2> points;
    for (int i = 0; i < kRandomClouds; ++i) {
        fRandom(kFrame.x);
        fRandom(kFrame.y);
        Vector2 p(fRandom(kFrame.x), fRandom(kFrame.y));
        for (int rejected = 1; Crowded(points, p) && rejected < kMaxRejections; ++rejected)
            p = Vector2(fRandom(kFrame.x), fRandom(kFrame.y));
        points.push_back(p);
    }
    points.push_back(Vector2(0.0f, 0.0f));
    points.push_back(Vector2(kFrame.x, 0.0f));
    points.push_back(kFrame);
    points.push_back(Vector2(0.0f, kFrame.y));
    for (const Vector2& p : points) {
        const Vector2 o = p - kFrame * 0.5f;
        const Vector2 away = o.Length() < 0.1f ? Vector2(1.0f, 1.0f) : o;
        open.push_back(away.Normalized() * kFrame.x);
        closed.push_back(o);
    }
}

void Angel::Update()
{
    if (!Camera::Instance())
        return;
    if (state == kIdle)
        current.clear();
}

void Angel::Draw(float)
{
}
