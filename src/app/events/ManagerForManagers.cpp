/*
 * Holds owning raw pointers in registration order. Each removal path deletes the object and drops
 * its entry, so the destructor does not meet it again.
 */
#include "app/events/ManagerForManagers.h"

#include <algorithm>

#include "app/events/BaseManager.h"
#include "app/log/Globals.h"

ManagerForManagers::~ManagerForManagers()
{
    clearAll();
}

void ManagerForManagers::addManager(BaseManager* manager)
{
    // Null skips the duplicate test and may be stored repeatedly; the loops below step over such
    // entries.
    if (manager && std::find(entries.begin(), entries.end(), manager) != entries.end())
        return;
    entries.push_back(manager);
}

void ManagerForManagers::clearAll()
{
    for (BaseManager* manager : entries) {
        if (!manager)
            continue;
        AddToLog("- Delete Manager %s\n", manager->GetClassName().c_str());
        delete manager;
    }
    entries.clear();
}

void ManagerForManagers::delManager(const std::string& name)
{
    // After an erase the next entry slides into slot i, so i advances only when nothing was
    // removed. Every manager of that name goes.
    for (size_t i = 0; i < entries.size();) {
        if (entries[i] && entries[i]->GetClassName() == name) {
            delete entries[i];
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void ManagerForManagers::delManager(BaseManager* manager)
{
    const auto kept = std::remove(entries.begin(), entries.end(), manager);
    if (kept == entries.end())
        return; // not ours to delete
    entries.erase(kept, entries.end());
    delete manager;
}
