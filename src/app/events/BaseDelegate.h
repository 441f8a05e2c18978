#pragma once

#include <set>

// Root of delegates and events. Every object draws a fresh id and keeps it in
// the live set while it exists, so holders of a delegate pointer can tell
// whether someone else has deleted it already.
class BaseDelegate {
public:
    BaseDelegate();
    // A copy is another object: it draws its own id.
    BaseDelegate(const BaseDelegate&);
    BaseDelegate& operator=(const BaseDelegate&) = delete;
    virtual ~BaseDelegate();

    int id;

    // The last id drawn; ids start at 1 and are never reused.
    static int id_counter;
    // The ids of every live delegate and event. Never destroyed, so events
    // in objects with static storage may be built and destroyed in any order.
    static std::set<int>& used_id();
    static bool IsLive(int id);
};
