#pragma once

#include <string>

#include "app/BaseManager.h"

// Shows short on-screen messages one after another. A per-level manager.
class Messager : public BaseManager {
public:
    Messager();
    ~Messager() override;

    // Null while no level exists.
    static Messager* Instance();
    std::string GetClassName() const override;

    void Update() {}
    void Draw() {}

private:
    static Messager* instance;
};
