#pragma once

#include <string>

#include "app/BaseManager.h"

// Counts kills in a row and rewards them with rising scores. A per-level manager.
class ComboManager : public BaseManager {
public:
    ComboManager();
    ~ComboManager() override;

    // Null while no level exists.
    static ComboManager* Instance();
    std::string GetClassName() const override;

    void Update() {}

private:
    static ComboManager* instance;
};
