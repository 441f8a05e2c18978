#pragma once

#include <string>

#include "app/BaseManager.h"
#include "app/Vector2.h"

// The head-up display of a running level: the control pads, the pause
// button, the stored bonuses and the counters. A per-level manager.
class GameInterface : public BaseManager {
public:
    GameInterface();
    ~GameInterface() override;

    // Null while no level exists.
    static GameInterface* Instance();
    std::string GetClassName() const override;

    void OnTouchBeg(const Vector2&) {}
    void OnTouchMove(const Vector2&) {}
    void OnTouchEnd(const Vector2&) {}

private:
    static GameInterface* instance;
};
