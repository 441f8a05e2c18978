/*
 * Turns window touches into pad presses. ToCoord maps pixels to virtual units, ChangeTouch keeps
 * the list of touches, and UpdateMyInput resolves each stored position to its nearest control
 * point and writes the result into MyInput. A touch stores no pad, so its pad is worked out again
 * from its position whenever it is needed. Geometry comes from the installed layout query, which
 * must be set before a real point is tested.
 */
#include "app/engine/TouchPads.h"

#include <algorithm>

#include "app/engine/MyInput.h"
#include "app/log/Globals.h"

int s_width = 800;
int s_height = 600;

std::deque<TouchRecord> touchs;

namespace {

const Vector2 kNoTouch(-1000.0f, -1000.0f);

bool (*start_up_finished)() = nullptr;
PadLayout (*pad_layout)() = nullptr;

PadLayout Layout()
{
    if (!pad_layout)
        AppError("The touch pads were asked for before the screen was laid out");
    return pad_layout();
}

Vector2 ControlPointAt(int index)
{
    const PadLayout layout = Layout();
    switch (index) {
    case kLeftPad: return layout.left;
    case kRightPad: return layout.right;
    case kJumpPad: return layout.jump;
    // The fourth point has no pad of its own: it sits on the left edge at 1.2 times the pause
    // height, so pause.y 500 gives (0, 600).
    default: return Vector2(0.0f, 1.2f * layout.pause.y);
    }
}

float Distance(const Vector2& a, const Vector2& b)
{
    return (a - b).Length();
}

float SteeringFactor(float x)
{
    const PadLayout layout = Layout();
    const float left = layout.steer_left.x;
    const float right = layout.steer_right.x;
    // With band ends at 100 and 300, x 150 gives 0.25, and x 350 is held at 1. The two ends must
    // differ.
    return std::clamp((x - left) / (right - left), 0.0f, 1.0f);
}

std::deque<TouchRecord>::iterator Nearest(float x, float y)
{
    auto best = touchs.end();
    float bestDistance = 0.0f;
    for (auto it = touchs.begin(); it != touchs.end(); ++it) {
        const float d = Distance(Vector2(it->x, it->y), Vector2(x, y));
        // The end test accepts the first touch whatever its distance; the strict comparison then
        // keeps the older touch on a tie.
        if (best == touchs.end() || d < bestDistance) {
            best = it;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

void ToCoord(float& x, float& y)
{
    const Vector2 size = Layout().screen_size;
    const float W = size.x;
    const float H = size.y;
    const float sw = static_cast<float>(s_width);
    const float sh = static_cast<float>(s_height);
    // Width in pixels of each side strip when the window is wider than the screen. An 800 x 600
    // screen in a 1000 x 500 window gives about 167, so pixel x 500 maps to 400.
    const float d = std::max(0.0f, (sw / (sh + 0.001f) - W / (H + 0.001f)) * sh) * 0.5f;
    // A window made narrower than the screen shows it between bands above
    // and below; a touch on a band counts at the screen's edge.
    float v = std::max(0.0f, W * sh / (sw + 0.001f) - H) * 0.5f;
    // Differences of half a unit or less count as no band, which leaves y unclamped below.
    if (v <= 0.5f)
        v = 0.0f;
    x = W * std::clamp((x - d) / (sw - 2.0f * d), 0.0f, 1.0f);
    y = (H + 2.0f * v) * (1.0f - y / sh) - v;
    if (v > 0.0f)
        y = std::clamp(y, 0.0f, H);
}

int mGetPointNum(Vector2 p, float* distance)
{
    // Tested before Layout is called, so the sentinel is answered even with no layout installed.
    // Both early returns leave distance unwritten.
    if ((p - kNoTouch).LengthSq() < 0.0001f)
        return kNoPoint;
    const Vector2 size = Layout().screen_size;
    if (p.x < 0.0f || p.x > size.x || p.y < 0.0f || p.y > size.y)
        return kNoPoint;
    int best = kNoPoint;
    float bestDistance = 9999999.0f;
    // Relies on the enum values running without gaps from kLeftPad to kTopLeftPoint.
    for (int i = kLeftPad; i <= kTopLeftPoint; ++i) {
        const float d = Distance(p, ControlPointAt(i));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (distance)
        *distance = bestDistance;
    return best;
}

bool isLeft(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kLeftPad;
}

bool isRight(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kRightPad;
}

bool isUp(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kJumpPad;
}

bool isUp222(float x, float y)
{
    return mGetPointNum(Vector2(x, y), nullptr) == kTopLeftPoint;
}

void updateSF(float x, float y)
{
    const int n = mGetPointNum(Vector2(x, y), nullptr);
    MyInput* input = MyInput::Instance();
    // Only the factor changes here; the left and right flags are left to UpdateMyInput.
    if (input && (n == kLeftPad || n == kRightPad))
        input->factor = SteeringFactor(x);
}

void ChangeTouch(float x, float y, int type)
{
    if (type == 0) {
        const int n = mGetPointNum(Vector2(x, y), nullptr);
        // A new touch on a pad replaces those already there. Touches nearest the top-left point or
        // off the screen are not replaced and can pile up until they end.
        if (n == kLeftPad || n == kRightPad || n == kJumpPad) {
            touchs.erase(std::remove_if(touchs.begin(), touchs.end(),
                                        [n](const TouchRecord& t) {
                                            return mGetPointNum(Vector2(t.x, t.y), nullptr) == n;
                                        }),
                         touchs.end());
        }
        touchs.push_back(TouchRecord{x, y, 0});
        return;
    }
    if (type != 1 && type != 2)
        return;
    // Touches carry no finger id, so a move or end is matched by distance alone; with an empty
    // list it is dropped.
    const auto nearest = Nearest(x, y);
    if (nearest == touchs.end())
        return;
    if (type == 1)
        *nearest = TouchRecord{x, y, 1};
    else
        touchs.erase(nearest);
}

void mClearTouch()
{
    if (!start_up_finished || !start_up_finished())
        return;
    touchs.clear();
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

void UpdateMyInput()
{
    MyInput* input = MyInput::Instance();
    if (!input)
        return;
    // Flags are only raised in this loop, so one set by an earlier call lasts until Reset. When
    // several touches steer, the last in the list sets the factor.
    for (const TouchRecord& t : touchs) {
        const int n = mGetPointNum(Vector2(t.x, t.y), nullptr);
        if (n == kLeftPad)
            input->left = true;
        else if (n == kRightPad)
            input->right = true;
        else if (n == kJumpPad)
            input->up = true;
        if (n == kLeftPad || n == kRightPad)
            input->factor = SteeringFactor(t.x);
    }
    if (!input->left && !input->right)
        input->factor = 0.5f;
    // With both pads down right wins, and the factor goes to the right end whatever the touches
    // gave.
    if (input->left && input->right) {
        input->left = false;
        input->factor = 1.0f;
    }
}

void SetStartUpQuery(bool (*finished)())
{
    start_up_finished = finished;
}

void SetPadLayoutQuery(PadLayout (*query)())
{
    pad_layout = query;
}
