#pragma once

#include <string>

// What the level asks of the windows and the story dialogs over it, and the
// few things it tells them. The windows live above the level, which
// installs a table of them at start; without a table, or without a menu, a
// map or a dialog manager, each question answers as if none were shown and
// each request does nothing.
class LevelWindows {
public:
    LevelWindows() = delete;

    struct Table {
        bool (*is_show)(const std::string& name);
        bool (*is_visible)(const std::string& name);
        void (*show_window)(const std::string& name);
        void (*hide_all)();
        void (*activate)();
        void (*hold_input)(int updates);
        void (*focus_dialog_buttons)();
        bool (*map_in_loop)();
        bool (*boss_dialog_used)();
        bool (*intro_dialog_used)();
        bool (*intro_dialog_pending)();
        int (*intro_page)();
        void (*show_intro_dialog)();
        void (*forget_video_continue)();
    };
    // The table the calls below go to; null takes it away.
    static void Install(const Table* table);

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

private:
    static const Table* table;
};
