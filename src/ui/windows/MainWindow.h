#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "ui/Window.h"

class Button;

// The title screen: the first world's animated background, the game's logo
// and the Play and Options buttons. Play starts the way to the world map,
// Options flies the options in; the back key asks for the quit dialog.
// While it is the top window it polls the cloud-load check.
class MainWindow : public Window {
public:
    MainWindow();
    ~MainWindow() override;

    static MainWindow* Instance();

    void Update() override;
    // The background and the logo, then the fading buttons.
    void Draw(const Vector2& v) override;
    void OnBackButton() override;
    void OnShowWindow() override;
    std::string GetClassName() const override;

    void OnPlayButton();
    void OnOptionsButton();
    // Handlers that no button of the title is bound to.
    void OnExitButton();
    void OnAbout();
    void OnHiscoreButton();
    void OnFB();
    void OnTW();
    void OnSound(bool on);
    void LoadLevel(bool);
    void OnHiscores() {}
    void OnLB() {}
    void OnAC() {}
    void OnPlayerButton() {}
    void OnCreditsButton() {}
    void OnClickMusicCB(bool) {}
    void OnClickSoundCB(bool) {}

    Sprite logoPicture;
    // Loaded with the window and kept, never drawn.
    Sprite keptPictures[6];
    Button* playButton = nullptr;
    Button* optionsButton = nullptr;

    // Seconds to the next cloud-load poll.
    static float titlePollTimer;

};
