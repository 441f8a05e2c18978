#pragma once

#include <string>

// What the level asks of the windows and the story dialogs over it, and the
// few things it tells them. The windows live above the level, so these are
// defined beside them; without a menu, a map or a dialog manager each
// question answers as if none were shown and each request does nothing.
class LevelWindows {
public:
    LevelWindows() = delete;

    // The menu's window stack.
    static bool IsShow(const std::string& name);
    static bool IsVisible(const std::string& name);
    static void ShowWindow(const std::string& name);
    static void HideAll();
    // Lets the windows take touches again, or holds them for some updates.
    static void Activate();
    static void HoldInput(int updates);
    // The story page's buttons take the focus.
    static void FocusDialogButtons();
    // The map plays the level (true too without a map).
    static bool MapInLoop();

    // The story dialogs of the level.
    static bool BossDialogUsed();
    static bool IntroDialogUsed();
    // The intro is to be told in this level; its page number, 0 without.
    static bool IntroDialogPending();
    static int IntroPage();
    static void ShowIntroDialog();

    // A video continue of the old world does not carry over to a new one.
    static void ForgetVideoContinue();
};
