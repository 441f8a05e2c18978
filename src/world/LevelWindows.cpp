/*
 * Passes each call of the level on to a function pointer in one shared table, so the level needs
 * to know nothing of the windows but the table's shape. Install sets the table and every other
 * call tests it first. Without one, requests do nothing and questions answer false or 0, except
 * MapInLoop.
 */
#include "world/LevelWindows.h"

// Only the address is kept, so the installed table must outlive its use. The calls test this
// pointer but not the entries, so a table has to fill in every function.
const LevelWindows::Table* LevelWindows::table = nullptr;

void LevelWindows::Install(const Table* installed)
{
    table = installed;
}

bool LevelWindows::IsShow(const std::string& name)
{
    return table && table->is_show(name);
}

bool LevelWindows::IsVisible(const std::string& name)
{
    return table && table->is_visible(name);
}

void LevelWindows::ShowWindow(const std::string& name)
{
    if (table)
        table->show_window(name);
}

void LevelWindows::HideAll()
{
    if (table)
        table->hide_all();
}

void LevelWindows::Activate()
{
    if (table)
        table->activate();
}

void LevelWindows::HoldInput(int updates)
{
    if (table)
        table->hold_input(updates);
}

void LevelWindows::FocusDialogButtons()
{
    if (table)
        table->focus_dialog_buttons();
}

bool LevelWindows::MapInLoop()
{
    // Without a table the answer is true, the reverse of the other questions, so a level with no
    // map above it still counts as being played.
    return !table || table->map_in_loop();
}

bool LevelWindows::BossDialogUsed()
{
    return table && table->boss_dialog_used();
}

bool LevelWindows::IntroDialogUsed()
{
    return table && table->intro_dialog_used();
}

bool LevelWindows::IntroDialogPending()
{
    return table && table->intro_dialog_pending();
}

int LevelWindows::IntroPage()
{
    return table ? table->intro_page() : 0;
}

void LevelWindows::ShowIntroDialog()
{
    if (table)
        table->show_intro_dialog();
}

void LevelWindows::ForgetVideoContinue()
{
    if (table)
        table->forget_video_continue();
}

void LevelWindows::Deactivate()
{
    if (table)
        table->deactivate();
}

void LevelWindows::ShowResults()
{
    if (table)
        table->show_results();
}

void LevelWindows::ZoomOutMap(const Vector2& from)
{
    if (table)
        table->zoom_out_map(from);
}

bool LevelWindows::DialogShown()
{
    return table && table->dialog_shown();
}

void LevelWindows::ShowBossDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    if (table)
        table->show_boss_dialog(heroAnchor, speakerAnchor);
}

bool LevelWindows::ShowSoonDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    return table && table->show_soon_dialog(heroAnchor, speakerAnchor);
}
