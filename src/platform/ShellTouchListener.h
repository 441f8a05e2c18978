#pragma once

#include <functional>

#include "platform/ShellTouch.h"

// Receives one touch at a time. A touch reaches moved and ended only when
// the began handler claimed it by answering true. A handler may get a null
// touch when the event carries none.
class ShellTouchListener {
public:
    std::function<bool(const ShellTouch*)> onTouchBegan;
    std::function<void(const ShellTouch*)> onTouchMoved;
    std::function<void(const ShellTouch*)> onTouchEnded;
    std::function<void(const ShellTouch*)> onTouchCancelled;
};
