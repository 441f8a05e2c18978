/*
 * Turns INI keyframes into moving pictures: loading fills each object's key list, updating blends
 * two neighbouring keys into the object's current state, and drawing works from that state. One
 * clock serves all objects, and the first object's keys decide the current key and the fraction
 * passed, so the others follow its timing even with fewer keys. Load comes first, and Update has
 * to run before DrawClip, because loading leaves every new picture hidden. Reset rewinds the clock
 * and picks the mode, but the states stay as they are until the next Update.
 */
#include "effects/decoration/AniPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/files/FastIniFile.h"
#include "app/files/File.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"

namespace {

// The number follows the prefix directly, so picture 3 keeps its size under "Size3" and its x
// under "x3".
std::string Indexed(const char* prefix, int i)
{
    return prefix + std::to_string(i);
}

// Not clamped: q = 0 returns from, q = 1 returns to. SetState relies on q = 0 to take over a key
// unchanged.
float Mix(float from, float to, float q)
{
    return from + q * (to - from);
}

// |num / den|, or 0 for a quad without extent along the cut.
float Fraction(float num, float den)
{
    return den != 0.0f ? std::fabs(num / den) : 0.0f;
}

Vector2 Along(const Vector2& from, const Vector2& to, float t)
{
    return from + (to - from) * t;
}

// Whether every value lies strictly on one side of the line at edge.
bool OneSide(const float (&v)[4], float edge)
{
    // Both tests are strict, so a corner exactly on the edge does not count as one side. A quad
    // with y from 0 to 4 against max.y 4 is still cut, at t = 1, which leaves it unchanged.
    const bool below = std::all_of(v, v + 4, [edge](float x) { return x < edge; });
    const bool above = std::all_of(v, v + 4, [edge](float x) { return x > edge; });
    return below || above;
}

void Ys(const Vector2 (&c)[4], float (&out)[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = c[i].y;
}

void Xs(const Vector2 (&c)[4], float (&out)[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = c[i].x;
}

}  // namespace

Box2 AniPlayer::Object::GetBox() const
{
    if (keys.empty())
        return Box2();
    // A 40 x 20 picture at (10, 5) with size 2 reaches to (90, 45).
    const AniKey& k = keys.front();
    const Vector2 corner(k.x + k.size * static_cast<float>(picture.GetXSize()),
                         k.y + k.size * static_cast<float>(picture.GetYSize()));
    Box2 box;
    box.Set3(Vector2(k.x, k.y), corner);
    return box;
}

Vector2 AniPlayer::Object::HalfSize() const
{
    return Vector2(static_cast<float>(picture.GetXSize()), static_cast<float>(picture.GetYSize())) * 0.5f;
}

void AniPlayer::Object::SetState(const AniKey& k)
{
    Blend(k, k, 0.0f);
}

void AniPlayer::Object::Blend(const AniKey& from, const AniKey& to, float q)
{
    // Keys place the corner of the unscaled picture. Half the unscaled size is added, so a
    // changing size scales the picture about a fixed centre: 40 x 20 at (10, 5) is centred on (30,
    // 15).
    position = Vector2(Mix(from.x, to.x, q), Mix(from.y, to.y, q)) + HalfSize();
    r = Mix(from.r, to.r, q);
    g = Mix(from.g, to.g, q);
    b = Mix(from.b, to.b, q);
    a = Mix(from.a, to.a, q);
    size = Mix(from.size, to.size, q);
    angle = Mix(from.angle, to.angle, q);
    ofs_x = Mix(from.ofs_x, to.ofs_x, q);
    ofs_y = Mix(from.ofs_y, to.ofs_y, q);
    // Visibility cannot be mixed; it switches when the next key is reached.
    show = from.show;
}

void AniPlayer::Load(std::string fileName)
{
    FastIniFile ini;
    if (!ini.Open(fileName))
        AppError("AniPlayer::Load: cannot read %s: %s", fileName.c_str(), File::WhyNotRead(fileName).c_str());
    ini.SetDefineSection("General");
    const int count = ini.GetDWORD("ObjectsCount");
    const int frames = ini.GetDWORD("FramesCount");
    for (int i = 0; i < count; ++i)
        LoadObject(ini, i, frames);
    // From here on the steps cover all objects held, not just the new ones, so a second file is
    // shifted together with the first by one common offset.
    Normalise();
    for (Object& o : objects) {
        o.total_time = 0.0f;
        for (const AniKey& k : o.keys)
            o.total_time += k.delay;
    }
    Measure();
}

void AniPlayer::LoadObject(FastIniFile& ini, int i, int frames)
{
    objects.emplace_back();
    Object& o = objects.back();
    // The previous object's loop left the section on its last frame, so "General" has to be
    // selected again.
    ini.SetDefineSection("General");
    o.picture.Load(ini.GetString(Indexed("Object", i)), 0);
    o.blend = ini.GetDWORD(Indexed("BlendFunc", i));
    o.flip_x = ini.GetDWORD(Indexed("FlipX", i)) != 0;
    o.flip_y = ini.GetDWORD(Indexed("FlipY", i)) != 0;
    o.z = ini.GetDWORD(Indexed("Z", i));
    o.picture.blend = static_cast<unsigned>(o.blend);
    o.picture.SetFlip(o.flip_x, o.flip_y);
    for (int f = 0; f < frames; ++f) {
        ini.SetDefineSection(Indexed("Frame", f));
        AniKey k;
        // The delay has no picture number: it belongs to the frame, so all pictures of one file
        // get the same delays and the same number of keys.
        k.delay = ini.Getfloat("Delay");
        k.x = ini.Getfloat(Indexed("x", i));
        k.y = ini.Getfloat(Indexed("y", i));
        k.r = ini.Getfloat(Indexed("R", i));
        k.g = ini.Getfloat(Indexed("G", i));
        k.b = ini.Getfloat(Indexed("B", i));
        k.a = ini.Getfloat(Indexed("A", i));
        k.angle = ini.Getfloat(Indexed("Angle", i));
        k.size = ini.Getfloat(Indexed("Size", i));
        k.ofs_x = ini.Getfloat(Indexed("OfsX", i));
        k.ofs_y = ini.Getfloat(Indexed("OfsY", i));
        k.show = ini.GetDWORD(Indexed("IsShow", i)) != 0;
        o.keys.push_back(k);
    }
}

// Shifts all keys by one shared offset, which keeps the distances between pictures. First keys at
// x 100 and 140 become 0 and 40; a later key at x 90 becomes -10, since only first keys set the
// offset.
void AniPlayer::Normalise()
{
    Vector2 m(10000.0f, 10000.0f);
    for (const Object& o : objects) {
        if (!o.keys.empty())
            m = Vector2(std::min(m.x, o.keys.front().x), std::min(m.y, o.keys.front().y));
    }
    for (Object& o : objects) {
        for (AniKey& k : o.keys) {
            k.x -= m.x;
            k.y -= m.y;
        }
    }
}

// Width and height come from the first keyframes alone; later movement or growth does not enlarge
// them.
void AniPlayer::Measure()
{
    Vector2 lo(100000.0f, 100000.0f);
    Vector2 hi(-100000.0f, -100000.0f);
    for (const Object& o : objects) {
        const Box2 box = o.GetBox();
        lo = Vector2(std::min(lo.x, box.min.x), std::min(lo.y, box.min.y));
        hi = Vector2(std::max(hi.x, box.max.x), std::max(hi.y, box.max.y));
    }
    width = static_cast<int32_t>(hi.x - lo.x);
    height = static_cast<int32_t>(hi.y - lo.y);
}

void AniPlayer::Reset(unsigned int mode_)
{
    time = 0.0f;
    mode = static_cast<int32_t>(mode_);
}

void AniPlayer::SetAll(size_t key)
{
    for (Object& o : objects) {
        if (!o.keys.empty())
            o.SetState(o.keys[std::min(key, o.keys.size() - 1)]);
    }
}

// A single run ends when the last key begins, not when its delay is over, because that key has no
// successor to blend towards. With three keys of 1 second the end comes once time exceeds 2.
bool AniPlayer::IsEnd() const
{
    if (mode != kOnce || objects.empty() || objects.front().keys.empty())
        return false;
    const Object& first = objects.front();
    return time > first.total_time - first.keys.back().delay;
}

// Walks along the first object's delays. With delays 0.5, 1 and 1 and time 0.75, key 0 ends at
// 0.5, so j = 1 and q = 0.25. The first object must have a key, which Update makes sure of.
size_t AniPlayer::FindKey(float& q) const
{
    const std::deque<AniKey>& keys = objects.front().keys;
    float start = 0.0f;
    size_t j = 0;
    while (j + 1 < keys.size() && start + keys[j].delay < time) {
        start += keys[j].delay;
        ++j;
    }
    // A keyframe of no length has no fraction to pass.
    q = keys[j].delay > 0.0f ? (time - start) / keys[j].delay : 0.0f;
    return j;
}

void AniPlayer::Update()
{
    if (objects.empty())
        return;
    const Object& first = objects.front();
    if (first.keys.size() <= 1) {
        SetAll(0);
        return;
    }
    time += GameEngine::GetDeltaTime();
    // Has to come before the wrap below, which would start a finished single run again.
    if (IsEnd()) {
        SetAll(first.keys.size() - 1);
        return;
    }
    const float total = first.total_time;
    // Keyframes of no length in all: nothing to play through.
    if (total <= 0.0f) {
        SetAll(0);
        return;
    }
    // A long frame may span several rounds, so all whole ones are dropped: total 2 and time 5
    // leave 1.
    if (time > total)
        time -= total * std::floor(time / total);
    float q = 0.0f;
    const size_t j = FindKey(q);
    for (Object& o : objects) {
        // An object from another file may have fewer keys; past its last one it keeps the state it
        // had.
        if (j >= o.keys.size())
            continue;
        // The last key blends back into key 0, which closes the loop.
        const size_t next = j + 1 < first.keys.size() ? j + 1 : 0;
        o.Blend(o.keys[j], o.keys[std::min(next, o.keys.size() - 1)], q);
    }
}

AniPlayer::Clip AniPlayer::Classify(const Vector2 (&corners)[4], const Box2& clip)
{
    const int inside = static_cast<int>(
        std::count_if(corners, corners + 4, [&clip](const Vector2& c) { return clip.TestIntersection(c); }));
    return inside == 0 ? Clip::Outside : inside == 4 ? Clip::Inside : Clip::Straddles;
}

// Expects an upright quad in DrawObject's order: corners 0 and 3 at low y, 1 and 2 at high y, 0
// and 1 at low x, 2 and 3 at high x. With y from 0 to 10 and max.y 4, t = 0.4, so v at corners 1
// and 2 drops from 1 to 0.4.
void AniPlayer::CutQuad(Vector2 (&c)[4], Vector2 (&uv)[4], const Box2& clip)
{
    float v[4];
    Ys(c, v);
    if (!OneSide(v, clip.max.y)) {
        const float t = Fraction(clip.max.y - c[0].y, c[1].y - c[0].y);
        c[1].y = c[2].y = clip.max.y;
        uv[1] = Along(uv[0], uv[1], t);
        uv[2] = Along(uv[3], uv[2], t);
    }
    // The cut above may have moved corners, so their values are read again before each further
    // edge.
    Ys(c, v);
    if (!OneSide(v, clip.min.y)) {
        const float t = Fraction(clip.min.y - c[1].y, c[0].y - c[1].y);
        c[0].y = c[3].y = clip.min.y;
        uv[0] = Along(uv[1], uv[0], t);
        uv[3] = Along(uv[2], uv[3], t);
    }
    Xs(c, v);
    if (!OneSide(v, clip.min.x)) {
        const float t = Fraction(clip.min.x - c[3].x, c[0].x - c[3].x);
        c[0].x = c[1].x = clip.min.x;
        uv[0] = Along(uv[3], uv[0], t);
        uv[1] = Along(uv[2], uv[1], t);
    }
    Xs(c, v);
    if (!OneSide(v, clip.max.x)) {
        const float t = Fraction(clip.max.x - c[1].x, c[2].x - c[1].x);
        c[2].x = c[3].x = clip.max.x;
        uv[2] = Along(uv[1], uv[2], t);
        uv[3] = Along(uv[0], uv[3], t);
    }
}

void AniPlayer::DrawClip(Vector2 origin, Box2 clip)
{
    // Levels are drawn from low to high z, and objects of one level in load order. A z outside
    // this range is not drawn.
    for (int z = kMinZ; z <= kMaxZ; ++z) {
        for (Object& o : objects) {
            if (o.z == z && o.show)
                DrawObject(o, origin, clip);
        }
    }
}

void AniPlayer::DrawObject(Object& o, const Vector2& origin, const Box2& clip)
{
    Sprite& s = o.picture;
    s.blend = static_cast<unsigned>(o.blend);
    s.tex_offset = Vector2(o.ofs_x, o.ofs_y);
    if (s.tex_offset.LengthSq() >= 0.0001f)
        s.SetRepeat(true, true);
    const Vector2 p = origin + o.position;
    const Vector2 half = o.HalfSize() * o.size;
    Vector2 c[4] = {p + Vector2(-half.x, -half.y), p + Vector2(-half.x, half.y), p + half,
                    p + Vector2(half.x, -half.y)};
    Vector2 uv[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    switch (Classify(c, clip)) {
    case Clip::Outside:
        return;
    case Clip::Inside:
        if (o.a <= 1.0f) {
            s.DrawCR(p, o.size, o.angle, o.r, o.g, o.b, o.a);
            return;
        }
        // Opacity above 1 adds a glow of the excess.
        s.DrawCR(p, o.size, o.angle, o.r, o.g, o.b, 1.0f);
        // With a = 1.4 this second pass draws at 0.4. The changed blend does not last, as the next
        // call sets o.blend again.
        s.blend = 1;
        s.DrawCR(p, o.size, o.angle, o.r, o.g, o.b, o.a - 1.0f);
        s.blend = 2;
        return;
    case Clip::Straddles:
        CutQuad(c, uv, clip);
        s.DrawQuad(c[0], uv[0], c[1], uv[1], c[2], uv[2], c[3], uv[3], o.r, o.g, o.b, o.a);
        return;
    }
}
