/*
 * Each Note function builds an entry in the caller's coordinates and hands it to Add, which maps
 * it through the followed transform and appends it to the current log. The matrix functions change
 * that same transform, so they must run in the renderer's order or later boxes land elsewhere.
 * Open logs form a chain through before_; just the current one receives entries, and it starts
 * from the identity, whatever matrix was set earlier.
 */
#include "graphics/DrawLog.h"

#include <algorithm>

#include "graphics/SimpleSprite.h"
#include "graphics/Sprite.h"
#include "graphics/TextureAlpha.h"

namespace {

// The part of [0, 1] of the picture that a box of its texture's texels covers,
// along one axis: from the texel range [t0, t1) of a texture of size texels,
// the picture filling the first share of it.
void InkedShare(unsigned t0, unsigned t1, unsigned size, float share, float& from, float& to)
{
    // Leaves from and to as the caller set them, so the whole picture counts.
    if (size == 0 || share <= 0.0f)
        return;
    // With size 128 and share 0.5, texels 16 to 48 give 0.25 to 0.75; the clamp drops texels
    // beyond the picture's share.
    from = std::clamp(static_cast<float>(t0) / static_cast<float>(size) / share, 0.0f, 1.0f);
    to = std::clamp(static_cast<float>(t1) / static_cast<float>(size) / share, 0.0f, 1.0f);
}

} // namespace

DrawLog::DrawLog() : before_(Current<DrawLog>::Get())
{
    Current<DrawLog>::Set(this);
}

DrawLog::~DrawLog()
{
    // Logs must close in reverse order of opening, since this restores whatever was current when
    // this one opened.
    Current<DrawLog>::Set(before_);
}

void DrawLog::NotePicture(const Sprite& sprite, const Vector2& pos, float scaleX, float scaleY, float r, float g,
                          float b, float a)
{
    if (!Current<DrawLog>::Get() || !sprite.texture)
        return;
    const SimpleSprite& texture = *sprite.texture;
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    const bool text = texture.text_size >= 0;
    if (const TextureAlpha* alpha = FindTextureAlpha(texture.texture.texture)) {
        // A text counts to its faintest ink, a picture by its body.
        InkedShare(text ? alpha->x0 : alpha->solidX0, text ? alpha->x1 : alpha->solidX1, alpha->width,
                   texture.u_scale, u0, u1);
        InkedShare(text ? alpha->y0 : alpha->solidY0, text ? alpha->y1 : alpha->solidY1, alpha->height,
                   texture.v_scale, v0, v1);
    }
    // A flip mirrors the range and reverses its ends, 0.1 to 0.4 becoming 0.9 to 0.6, hence the
    // min and max below.
    if (sprite.flipX) {
        u0 = 1.0f - u0;
        u1 = 1.0f - u1;
    }
    if (sprite.flipY) {
        v0 = 1.0f - v0;
        v1 = 1.0f - v1;
    }
    const float w = sprite.width * scaleX;
    const float h = sprite.height * scaleY;
    const Vector2 corner(pos.x - w / 2, pos.y - h / 2);
    Entry entry;
    entry.kind = text ? Entry::kText : Entry::kPicture;
    entry.name = sprite.name;
    entry.anchor = pos;
    entry.box.min = Vector2(corner.x + std::min(u0, u1) * w, corner.y + std::min(v0, v1) * h);
    entry.box.max = Vector2(corner.x + std::max(u0, u1) * w, corner.y + std::max(v0, v1) * h);
    Add(entry, r, g, b, a);
}

DrawLog::Quiet::Quiet()
{
    if (DrawLog* log = Current<DrawLog>::Get())
        ++log->quiet_;
}

DrawLog::Quiet::~Quiet()
{
    // The current log may differ from the one counted up, so the count stops at zero; below it, a
    // later Quiet would not silence quads.
    if (DrawLog* log = Current<DrawLog>::Get())
        log->quiet_ = std::max(0, log->quiet_ - 1);
}

void DrawLog::NoteQuad(const Sprite& sprite, const Vector2* points, float r, float g, float b, float a)
{
    if (!Current<DrawLog>::Get() || Current<DrawLog>::Get()->quiet_ > 0)
        return;
    Entry entry;
    entry.name = sprite.name;
    entry.quad = true;
    // Starting from a real corner lets the four come in any order.
    entry.box.min = entry.box.max = points[0];
    for (int i = 1; i < 4; ++i) {
        entry.box.min = Vector2(std::min(entry.box.min.x, points[i].x), std::min(entry.box.min.y, points[i].y));
        entry.box.max = Vector2(std::max(entry.box.max.x, points[i].x), std::max(entry.box.max.y, points[i].y));
    }
    entry.anchor = entry.box.GetCentre();
    Add(entry, r, g, b, a);
}

void DrawLog::NoteText(const std::string& text, const Vector2& anchor, const Box2& box, float r, float g, float b,
                       float a)
{
    if (!Current<DrawLog>::Get())
        return;
    Entry entry;
    entry.kind = Entry::kText;
    entry.name = text;
    entry.anchor = anchor;
    entry.box = box;
    Add(entry, r, g, b, a);
}

// Callers must have checked that a log is open.
void DrawLog::Add(Entry entry, float r, float g, float b, float a)
{
    const Transform& t = Current<DrawLog>::Get()->transform_;
    entry.world = !t.IsIdentity();
    entry.anchor = t.Apply(entry.anchor);
    const Vector2 p = t.Apply(entry.box.min);
    const Vector2 q = t.Apply(entry.box.max);
    // A negative scale swaps the corners, so they are sorted again; two suffice because the
    // transform never rotates.
    entry.box.min = Vector2(std::min(p.x, q.x), std::min(p.y, q.y));
    entry.box.max = Vector2(std::max(p.x, q.x), std::max(p.y, q.y));
    entry.shadow = !entry.quad && r == 0.0f && g == 0.0f && b == 0.0f;
    entry.clear = a <= 0.0f;
    Current<DrawLog>::Get()->entries.push_back(std::move(entry));
}

void DrawLog::LoadIdentity()
{
    if (Current<DrawLog>::Get())
        Current<DrawLog>::Get()->transform_ = Transform{};
}

void DrawLog::PushMatrix()
{
    if (Current<DrawLog>::Get())
        Current<DrawLog>::Get()->pushed_.push_back(Current<DrawLog>::Get()->transform_);
}

void DrawLog::PopMatrix()
{
    // A log opened between a push and its pop has nothing to restore and keeps its transform.
    if (!Current<DrawLog>::Get() || Current<DrawLog>::Get()->pushed_.empty())
        return;
    Current<DrawLog>::Get()->transform_ = Current<DrawLog>::Get()->pushed_.back();
    Current<DrawLog>::Get()->pushed_.pop_back();
}

void DrawLog::Translate(float x, float y)
{
    if (!Current<DrawLog>::Get())
        return;
    Transform& t = Current<DrawLog>::Get()->transform_;
    // The step is in current units: at scale 2 and move 10, translating by 5 gives move 20.
    t.move = t.Apply(Vector2(x, y));
}

void DrawLog::Scale(float x, float y)
{
    // The move stays, so scaling is about the current origin.
    if (Current<DrawLog>::Get())
        Current<DrawLog>::Get()->transform_.scale = Vector2(Current<DrawLog>::Get()->transform_.scale.x * x, Current<DrawLog>::Get()->transform_.scale.y * y);
}
