#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/Window.h"

// The pause window of a running level: it slides down over a darkening
// screen and slides up again when the level resumes.
class GameMenuWindow : public Window {
public:
    // Starts parked, at rest at the end of a slide out.
    GameMenuWindow();
    ~GameMenuWindow() override;

    static GameMenuWindow* Instance();
    std::string GetClassName() const override;

    // Slides in from above.
    void BeginFly();
    // Stands in place, fully dimmed, at once.
    void BeginFlyFast();

    Vector2 flyFrom;
    Vector2 flyTo;
    float dimFrom = 0.0f;
    // 1 shown, 0 leaving.
    float dimTo = 0.0f;
    Sprite dimPicture;
    // 1 at the start of a slide, falling to 0: 0 is at rest.
    float flyProgress = 0.0f;

private:
    void SetSlide(float progress, const Vector2& from, const Vector2& to, float dimStart,
                  float dimEnd);

    static GameMenuWindow* gmw;
};
