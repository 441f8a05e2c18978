#pragma once

#include "app/core/Vector2.h"

// What every barrel shares: the sound of its breaking.
class BaseBarrel {
public:
    BaseBarrel() = default;
    virtual ~BaseBarrel() = default;
    BaseBarrel(const BaseBarrel&) = default;
    BaseBarrel& operator=(const BaseBarrel&) = default;

    // The barrel's sound at the point.
    void OnJumpSnd(const Vector2& point);
};
