/*
 * Construction enters an id in one shared set and destruction removes it, so IsLive is a plain
 * lookup that never touches the object.
 */
#include "app/events/BaseDelegate.h"

int BaseDelegate::id_counter = 0;

BaseDelegate::BaseDelegate() : id(++id_counter)
{
    used_id().insert(id);
}

// Delegating to the default constructor registers the copy under its own id.
BaseDelegate::BaseDelegate(const BaseDelegate&) : BaseDelegate()
{
}

BaseDelegate::~BaseDelegate()
{
    used_id().erase(id);
}

std::set<int>& BaseDelegate::used_id()
{
    static std::set<int>* ids = new std::set<int>;
    return *ids;
}

bool BaseDelegate::IsLive(int id)
{
    return used_id().count(id) != 0;
}
