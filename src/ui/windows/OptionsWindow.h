#pragma once

#include <string>

#include "ui/FlyWindow.h"

class Button;
class ClickGlowTable;

// The options: sound and music switches, the language button that steps
// through the eleven languages, the privacy-policy button and Back. Every
// change takes effect and is saved at once. Building the window applies the
// language the player data holds, which is how the saved language comes up
// at start-up. It stands on a side panel, over the title or over the pause
// window of a level, where it takes the in-level layout and keeps the music
// muted.
class OptionsWindow : public FlyWindow {
public:
    OptionsWindow();
    ~OptionsWindow() override;

    // Null until the window stack has made it.
    static OptionsWindow* Instance();
    std::string GetClassName() const override;

    // The flight, then the layout of the controls, with or without a level.
    void Update() override;
    // The panel, the controls and the title; mutes the music over a level.
    void Draw(const Vector2& v) override;
    // The switches as the player data holds them, the focus on music. The
    // opener starts the flight.
    void OnShowWindow() override;
    void OnEndBeginFly() override {}
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    void OnSound(bool on);
    void OnMusic(bool on);
    // The next language, saved.
    void OnLang();
    // Opens the privacy-policy page.
    void OnReset();
    void OnBack();
    // Bound to no control.
    void OnAbout();
    void OnSlider(bool slider);

    ClickGlowTable* soundToggle = nullptr;
    ClickGlowTable* musicToggle = nullptr;
    Button* languageButton = nullptr;
    int languageIndex = 0;
    Button* privacyButton = nullptr;

private:
    // Switches the texts to the language and shows its name; the player data
    // takes the id.
    void ApplyLanguage(int id);
};
