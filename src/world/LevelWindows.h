#pragma once

#include <string>

#include "app/core/Vector2.h"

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
        void (*deactivate)();
        void (*show_results)();
        void (*zoom_out_map)(const Vector2& from);
        bool (*dialog_shown)();
        void (*show_boss_dialog)(const Vector2& heroAnchor, const Vector2& speakerAnchor);
        bool (*show_soon_dialog)(const Vector2& heroAnchor, const Vector2& speakerAnchor);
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
    static void Deactivate();
    static void HoldInput(int updates);
    // The level's results fly in and take touches.
    static void ShowResults();
    // The story page's buttons take the focus.
    static void FocusDialogButtons();
    // The map plays the level (true too without a map).
    static bool MapInLoop();
    // The map zooms out of the level from that point, staying on it.
    static void ZoomOutMap(const Vector2& from);

    // The story dialogs of the level: one is running; the boss's and the
    // closing one start at their speakers' anchors (the closing one answers
    // whether it started).
    static bool DialogShown();
    static void ShowBossDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor);
    static bool ShowSoonDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor);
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
