#pragma once

#include <deque>

#include "app/core/Vector2.h"

// The touch pad model: the touches that are down and the control state the
// pads make of them. Which windows and actors a touch reaches is decided
// above, by the loop.

// Window size in device pixels, as the shell reports it.
extern int s_width;
extern int s_height;

// A touch that is down, in virtual-screen units.
struct TouchRecord {
    float x = 0.0f;
    float y = 0.0f;
    // 0 began, 1 moved at least once.
    int state = 0;
};

// The touches that are down, in the order they began; at most one per pad.
extern std::deque<TouchRecord> touchs;

// Control points, nearest first in this order on a tie.
enum ControlPoint { kNoPoint = -1, kLeftPad = 0, kRightPad = 1, kJumpPad = 2, kTopLeftPoint = 3 };

// A window point in pixels to virtual units, in place: the letterbox strips
// are cut off and x is clamped to the screen; y is flipped, not clamped.
void ToCoord(float& x, float& y);
// The control point nearest p, or -1 for the no-touch sentinel and for
// points off the screen; distance receives the distance to it.
int mGetPointNum(Vector2 p, float* distance);
bool isLeft(float x, float y);
bool isRight(float x, float y);
bool isUp(float x, float y);
bool isUp222(float x, float y);
// Sets the steering factor from x when the point steers.
void updateSF(float x, float y);

// Keeps the touch list: type 0 began, 1 moved, 2 ended; moves and ends go
// to the nearest stored touch.
void ChangeTouch(float x, float y, int type);
// Once start-up has finished: forgets every touch and resets the control state.
void mClearTouch();
// The control state from the touches that are down.
void UpdateMyInput();

// The loop tells the model how to ask whether start-up has finished; until
// it does, start-up counts as unfinished.
void SetStartUpQuery(bool (*finished)());

// The virtual screen's size and the pads' places, which the renderer lays
// out on the graphics floor above the model.
struct PadLayout {
    Vector2 screen_size;
    Vector2 left, right, jump, pause;
    // The ends of the steering band.
    Vector2 steer_left, steer_right;
};
// The floor above tells the model how to read the layout; asking for it
// before then is a fatal error.
void SetPadLayoutQuery(PadLayout (*query)());
