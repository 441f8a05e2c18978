#pragma once

#include <string>

#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

// The about page on a side panel, with links to the licence, privacy and
// terms pages; each link opens its page and flies the window out. It keeps
// the music muted while it stands over a level.
class AboutWindow : public FlyWindow {
public:
    AboutWindow();
    ~AboutWindow() override;

    // Null until the window stack has made it.
    static AboutWindow* Instance();
    std::string GetClassName() const override;

    void Update() override;
    void Draw(const Vector2& v) override;
    // Flies a settled window out.
    void OnBackButton() override;
    // The opener starts the flight.
    void OnShowWindow() override {}
    // Leaves the stack, then tells how it was closed.
    void OnEndEndFly() override;
    // Always from above; the point is not used.
    void BeginFly(const Vector2&) override;

    void OnOK();
    void OnOK2();
    void OnEULA();
    void OnPP();
    void OnTOS();

    // Set by every way of closing.
    bool closedOk = false;
    CDelegate1<void, bool> onClosed;
    CDelegate0<void> onClosedPlain;
    // Kept, not drawn.
    Sprite whitePicture;

};
