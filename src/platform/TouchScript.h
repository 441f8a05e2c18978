#pragma once

#include <string>
#include <vector>

// Scripted input for headless runs: one event a line,
// "FRAME began|moved|ended|cancelled X Y" in window pixels (y down), or
// "FRAME background" / "FRAME foreground", "FRAME back" (the device's back
// key), "FRAME close" (the window closing) and "FRAME resize W H" (the
// desktop resizing the window to W x H pixels). Blank lines and lines
// starting with '#' are skipped.
class TouchScript {
public:
    enum class Kind { Began, Moved, Ended, Cancelled, Background, Foreground, Back, Close, Resize };

    struct Event {
        long frame = 0;
        Kind kind = Kind::Began;
        // A touch's point, or a resize's width and height.
        float x = 0.0f;
        float y = 0.0f;
    };

    // Reads a script; on failure answers false with a one-line reason.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    // The events of one frame, in script order.
    std::vector<Event> EventsAt(long frame) const;

    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};
