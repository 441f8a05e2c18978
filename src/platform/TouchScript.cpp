/*
 * Reads a text script into a list of events that a caller can query frame by frame. Load hands the
 * file's text to Parse, which checks each line and then sorts the list by frame; EventsAt relies
 * on that order for its binary search.
 */
#include "platform/TouchScript.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The match is exact, including case; kind is left alone when no word fits.
bool KindFromWord(const std::string& word, TouchScript::Kind& kind)
{
    static const struct { const char* word; TouchScript::Kind kind; } kinds[] = {
        {"began", TouchScript::Kind::Began},
        {"moved", TouchScript::Kind::Moved},
        {"ended", TouchScript::Kind::Ended},
        {"cancelled", TouchScript::Kind::Cancelled},
        {"background", TouchScript::Kind::Background},
        {"foreground", TouchScript::Kind::Foreground},
        {"back", TouchScript::Kind::Back},
        {"close", TouchScript::Kind::Close},
        {"resize", TouchScript::Kind::Resize},
    };
    for (const auto& k : kinds) {
        if (word == k.word) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

bool HasPoint(TouchScript::Kind kind)
{
    return kind == TouchScript::Kind::Began || kind == TouchScript::Kind::Moved ||
           kind == TouchScript::Kind::Ended || kind == TouchScript::Kind::Cancelled ||
           kind == TouchScript::Kind::Resize;
}

// A window is at least a pixel each way.
bool Sized(const TouchScript::Event& event)
{
    // Kinds other than resize pass untested. Sizes must be whole: 640.5 cut to 640 no longer
    // equals itself and is refused.
    return event.kind != TouchScript::Kind::Resize ||
           (event.x >= 1.0f && event.y >= 1.0f && event.x == static_cast<float>(static_cast<int>(event.x)) &&
            event.y == static_cast<float>(static_cast<int>(event.y)) && event.x <= 16384.0f && event.y <= 16384.0f);
}

} // namespace

bool TouchScript::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read touch script " + path + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool TouchScript::Parse(const std::string& text, std::string& error)
{
    // A new script replaces the former one rather than adding to it.
    events_.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        std::string word;
        Event event;
        if (!(fields >> word) || word[0] == '#')
            continue;
        std::istringstream frameField(word);
        // The tests run in reading order, as each takes its fields from the stream. The eof test
        // refuses a frame such as "12x", the last read refuses surplus words, and Sized needs x
        // and y already filled. "30 resize 800 600" gives frame 30, x 800 and y 600.
        if (!(frameField >> event.frame) || !frameField.eof() || event.frame < 0 ||
            !(fields >> word) || !KindFromWord(word, event.kind) ||
            (HasPoint(event.kind) && !(fields >> event.x >> event.y)) || (fields >> word) || !Sized(event)) {
            error = "line " + std::to_string(number) +
                    ": expected \"FRAME began|moved|ended|cancelled X Y\", \"FRAME resize W H\" or "
                    "\"FRAME background|foreground|back|close\"";
            return false;
        }
        events_.push_back(event);
    }
    // Lines may come in any frame order; a stable sort keeps those of one frame as written.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

std::vector<TouchScript::Event> TouchScript::EventsAt(long frame) const
{
    std::vector<Event> result;
    // Finds the first event not before the frame. With frames 3, 3 and 7, asking for 3 gives two
    // events, while 5 lands on 7 and gives none.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it)
        result.push_back(*it);
    return result;
}
