/*
 * Lays three pictures out from origin at equal steps, draws the selected one at full brightness
 * and lets a press change the selection. A press outside all the boxes leaves it as it was.
 */
#include "ui/controls/ComboBox3.h"

#include "app/core/Box2.h"

namespace {

constexpr float kUnselectedGrey = 0.25f;

} // namespace

ComboBox3::ComboBox3(const std::string& picture0, const std::string& picture1, const std::string& picture2,
                     const Vector2& p, const Vector2& step_)
    : Control(p), origin(p), step(step_)
{
    pictures[0].Load(picture0);
    pictures[1].Load(picture1);
    pictures[2].Load(picture2);
}

ComboBox3::~ComboBox3() = default;

void ComboBox3::OnMouseDown(const Vector2& p)
{
    // The first picture's size serves for all three boxes: 80 x 60 at scale 1 gives a half size of
    // 40 x 30.
    const Vector2 half = Vector2(pictures[0].width, pictures[0].height) * (0.5f * scale);
    for (int i = 0; i < 3; ++i) {
        Box2 box;
        box.Set1(origin + step * static_cast<float>(i), half);
        if (box.TestIntersection(p))
            selected = i;
    }
}

void ComboBox3::Draw(const Vector2& v, float)
{
    for (int i = 0; i < 3; ++i) {
        const float c = i == selected ? 1.0f : kUnselectedGrey;
        pictures[i].DrawCR(v + origin + step * static_cast<float>(i), scale, 0.0f, c, c, c, 1.0f);
    }
}
