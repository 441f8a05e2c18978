/*
 * Draws one sprite at pos plus the offset v times parallax, so 0 pins it and 1 follows v fully,
 * then raises onDraw.
 */
#include "ui/controls/Picture.h"

Picture::Picture(const Vector2& p, const std::string& pictureName, float scale_, const Vector2& parallax_)
    : Control(p), parallax(parallax_), scale(scale_)
{
    picture.Load(pictureName);
}

Picture::~Picture() = default;

void Picture::Draw(const Vector2& v, float)
{
    picture.DrawS(pos + Vector2(v.x * parallax.x, v.y * parallax.y), scale, 1.0f, 1.0f, 1.0f, 1.0f);
    if (onDraw.Count() > 0)
        onDraw.Raise();
}
