#pragma once

#include <deque>
#include <string>

class BaseManager;

// Owns a level's managers and deletes them in the order they were registered.
class ManagerForManagers {
public:
    ManagerForManagers() = default;
    ManagerForManagers(const ManagerForManagers&) = delete;
    ManagerForManagers& operator=(const ManagerForManagers&) = delete;
    ~ManagerForManagers();

    // Takes ownership. A manager already registered is not added again, so
    // it can never be deleted twice.
    void addManager(BaseManager* manager);
    void clearAll();
    void delManager(const std::string& name);
    void delManager(BaseManager* manager);

    const std::deque<BaseManager*>& managers() const { return entries; }

private:
    std::deque<BaseManager*> entries;
};
