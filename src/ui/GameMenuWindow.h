#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/Window.h"

// The pause window of a running level: it slides down over a darkening
// screen with five buttons (restart, shop, resume, leave for the title,
// options) and keeps the music muted while it is stacked. Resuming slides
// it up again; at the end of that slide it leaves the stack and releases
// the world. The opener pauses the world and starts the slide in.
class GameMenuWindow : public Window {
public:
    // Starts parked, at rest at the end of a slide out.
    GameMenuWindow();
    ~GameMenuWindow() override;

    static GameMenuWindow* Instance();

    void Update() override;
    // The dimmer, then the buttons.
    void Draw(const Vector2& v) override;
    void OnBackButton() override;
    void OnChar(char ch) override;
    bool IsEnabled() const override { return flyProgress == 0.0f; }
    void OnDDown() override;
    void OnShowWindow() override;
    std::string GetClassName() const override;

    // Slides in from above.
    void BeginFly();
    // Stands in place, fully dimmed, at once.
    void BeginFlyFast();
    // Slides out, unguarded and silent.
    void EndFly();

    void OnResumeClick();
    void OnRestartLevelClick();
    void OnRestartLevel(bool restart);
    void OnExitClick();
    void OnExitToMenu(bool exit);
    void OnShop();
    void OnOptionsClick();
    // No control is bound to these.
    void OnMusic(bool) {}
    void OnHelpClick() {}

    Vector2 flyFrom;
    Vector2 flyTo;
    float dimFrom = 0.0f;
    // 1 shown, 0 leaving.
    float dimTo = 0.0f;
    Sprite dimPicture;
    // 1 at the start of a slide, falling to 0: 0 is at rest.
    float flyProgress = 0.0f;

private:
    void SlideIn();
    void StandStill();
    void SlideOut();
    void SetSlide(float progress, const Vector2& from, const Vector2& to, float dimStart, float dimEnd);
    // The slide out has ended: the window leaves and the world runs again.
    void Leave();
};
