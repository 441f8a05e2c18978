#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"

// The story dialogs: the speech bubbles of a level's closing exchange, the
// boss talks and the pages of the intro story.
class DialogManager {
public:
    DialogManager();
    ~DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    static DialogManager* Instance();

    // The step of the dialog being shown; nothing while none is.
    void Update() {}
    void Draw() {}
    bool isShowDialog() const { return state != 0; }
    // The level has story dialogs.
    bool IsUsedSoonDialog() const { return !level_keys.empty(); }
    // The level has story dialogs and is a boss level.
    bool IsUsedBossDialog() const;
    // The first level is played and its intro story was not skipped since
    // the world map was last drawn.
    bool IsUsedIntroDialog() const;
    // Would start the level's closing dialog between the two speakers and
    // answer true; no level has its closing dialog yet, so none starts.
    bool ShowSoonDialog(const Vector2& heroSpeaker, const Vector2& otherSpeaker);
    // Would start the boss level's dialog between the two speakers, after
    // which the fight begins; the boss dialogs are not written yet, so it
    // only logs where the speakers stand.
    void ShowBossDialog(const Vector2& heroSpeaker, const Vector2& bossSpeaker);
    // Starts the intro story at its first page.
    void ShowIntroDialog() { intro_num = 0; }
    // The intro story page being shown.
    int GetIntroNum() const { return intro_num; }

    // Story-dialog keys of the current level.
    std::vector<std::string> level_keys;

    // 0: no dialog.
    int state = 0;
    int intro_num = 0;
    // Set by a skip of the intro story, cleared when the world map is drawn.
    bool intro_skipped = false;

private:
    static DialogManager* dialog_manager;
};
