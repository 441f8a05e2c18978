#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/Window.h"

// A window that flies in over the screen, dimming what lies under it, and
// flies out again, telling the subclass when either flight has ended. It is
// parked far off-screen until a subclass starts its first flight, and only
// flies while it is the top window.
class FlyWindow : public Window {
public:
    // Far to the right of any screen.
    static const Vector2 kParked;

    FlyWindow();
    ~FlyWindow() override;

    // One step of the flight, then the controls' updates.
    void Update() override;
    // The dim under the window, then the window.
    void Draw(const Vector2& v) override;
    // The device back key flies a settled window out upward.
    void OnBackButton() override;
    std::string GetClassName() const override;

    // From the point to the window's place.
    virtual void BeginFly(const Vector2& from);
    // From the window's place to the point.
    virtual void EndFly(const Vector2& to);
    virtual void OnEndBeginFly() {}
    virtual void OnEndEndFly() {}

    Vector2 GetCurPos() const;
    // Flown in and settled.
    bool IsActive() const;

    Vector2 flyFrom = kParked;
    Vector2 flyTo = kParked;
    float dimFrom = 0.0f;
    // 1 once flown in.
    float dimTo = 0.0f;
    Sprite dimPicture;
    // 1 at the start of a flight, falling to 0.
    float flyProgress = 0.0f;
    // A flight in is running or its end is still to be told.
    bool flyingIn = false;
    bool flyingOut = false;
    // 1 flies in half a second.
    float flySpeed = 1.0f;
    // The dim's alpha tops out at 0.9 of this; 0 draws it transparent.
    float dimStrength = 0.0f;

private:
    void StartFlight(const Vector2& from, const Vector2& to, float dimStart, float dimEnd);
};
