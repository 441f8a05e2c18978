#pragma once

#include <string>

// Base of every service object owned by a manager registry; the class name
// lets the registry find and log its managers.
class BaseManager {
public:
    BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager();

    virtual std::string GetClassName() const;
};
