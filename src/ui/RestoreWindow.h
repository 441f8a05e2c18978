#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

class Button;
class ShopButton;

// The save-me offer shown when the hero's angel has reached the restore
// point: continue there with a free save-me, for the Java side's coin
// price or by watching a rewarded video; or restart the level, leave for
// the title, or visit the shop. It shows the player's coins counting in the
// corner and one of the tips under the offers. One showing takes one choice: after a continue, a restart or the
// way out, its buttons and the video report wait for the next showing.
class RestoreWindow : public FlyWindow {
public:
    RestoreWindow();
    ~RestoreWindow() override;

    // Null until the window stack has made it.
    static RestoreWindow* Instance();
    std::string GetClassName() const override;
    // Flies in and prepares the showing.
    void OnShowWindow() override;
    // The flight, the video button's state and the watched-video report.
    void Update() override;
    void Draw(const Vector2& v) override;
    // As Save-me.
    void OnBackButton() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    void OnSaveMe();
    // The video button.
    void OnSaveMeFree();
    void OnReload();
    void OnMenu();
    void OnShop();

    // The key of this showing's tip: "Tip1" to "Tip3" in turn, one more at
    // every showing.
    std::string TipKey() const;

    // Forgets a video continue granted before a restart or a new level.
    void resetVideo() { video_used = false; }

    Button* menu = nullptr;
    ShopButton* shop = nullptr;
    Button* saveMe = nullptr;
    Button* video = nullptr;
    Button* reload = nullptr;
    Sprite backdrop;
    Sprite coin;
    Sprite counterBack;
    // The number in the coin counter, moving toward the player's coins.
    int shownCoins = 0;
    int tipCounter = -1;
    bool video_used = false;
    // This showing's choice has been made.
    bool chosen = false;

private:
    // A continue: the level goes on at the restore point.
    void Continue();
    void StepCounter();
    void DrawCaptions(float pulse);
    void DrawCounter(float dim, const Vector2& offset);
    void DrawTip(const Vector2& offset);
};
