#pragma once

#include <deque>
#include <map>
#include <string>

#include "app/core/Vector2.h"
#include "graphics/Sprite.h"

// The story dialogs: the speech bubbles of a level's closing exchange and of
// the boss talks, drawn beside the two speakers in the level world, and the
// pages of the intro story in a panel along the bottom of the screen, with
// the Next, Back and Skip buttons of "DialogWindow". Every line and page is
// a text key, looked up in the current language when it is drawn. The
// manager lives from start-up to the end of the process.
class DialogManager {
public:
    // state values.
    enum State {
        kNone = 0,
        kLevelSlidingIn = 1,
        kLevelLine = 2,
        kLevelSlidingOut = 3,
        kIntroSlidingIn = 5,
        kIntroSlidingOut = 6,
        kIntroPage = 7,
        kEndOfGame = 8,
    };
    static constexpr int kBubbleStyles = 5;

    // Where one line's bubble and its text go.
    struct Bubble {
        int style = 0;
        bool mirrored = false;
        bool flipped = false;
        Vector2 centre;
        Vector2 text;
        int wrap = 0;
    };

    DialogManager();
    ~DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    static DialogManager* Instance();

    // The per-frame step of the dialog being shown; nothing while none is.
    void Update();
    // The bubble of the line shown, or the intro panel; nothing while no
    // dialog is shown.
    void Draw();
    void DrawDialogs();
    void DrawPanel(const Vector2& v);

    // Starts the current level's dialog between the two speakers; false,
    // changing nothing, when the level has no lines.
    bool ShowSoonDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor);
    // The same, and the fight begins when the dialog has ended.
    bool ShowBossDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor);
    // Starts the intro story at its first page.
    void ShowIntroDialog();

    // Taken only while a line or page stands and has faded in.
    void OnNextDialog();
    void OnBackDialog();
    // Taken while a line or page stands, faded in or not.
    void OnSkipDialog();
    void OnKeyDown() { OnNextDialog(); }
    // No dialog from now on, at once.
    void Hide() { state = kNone; }

    bool isShowDialog() const { return state != kNone; }
    // The current level has dialog lines.
    bool IsUsedSoonDialog() const;
    // ... and is a boss level.
    bool IsUsedBossDialog() const;
    // The first level is played and its intro story has not ended since the
    // world map was last drawn.
    bool IsUsedIntroDialog() const;
    // The same questions of the manager; false while there is none.
    static bool SoonDialogUsed();
    static bool BossDialogUsed();
    static bool IntroDialogUsed();
    int GetIntroNum() const { return intro_story; }
    void SetIntroNum(int story) { intro_story = story; }

    // The bubble of a line key: its style from the key's "E" entry, its
    // side from the speaker letter.
    Bubble GetBubble(const std::string& key) const;
    // The key of the line or page shown; empty when there is none.
    std::string CurrentKey() const;
    // The intro page exists: inside the story's list and in the text table.
    bool PageExists(int story, int page) const;

    // Fills both maps with every level's lines and the intro stories' pages.
    void InitDialogs();

    int state = kNone;
    // Falls from 1 to 0: drives the slides and the end-of-game pause.
    float slide_timer = 1.0f;
    // The line of a level dialog, or the page of the intro story.
    int line = 0;
    int intro_story = 0;
    Vector2 hero_anchor;
    Vector2 speaker_anchor;
    Sprite bubbles[kBubbleStyles];
    Sprite intro_back;
    bool boss_dialog = false;
    // Level file name to its line keys in speaking order.
    std::map<std::string, std::deque<std::string>> level_dialogs;
    // Intro story number to its page keys.
    std::map<int, std::deque<std::string>> intro_stories;
    // Falls from 1 to 0 after every change of line or page: the bubble
    // fades in meanwhile.
    float line_fade = 0.0f;
    // Set when the intro ends; the world map clears it whenever it draws.
    bool intro_done = false;

private:
    // The point moved so that a box of the half size about it lies in the
    // camera's view, where the view is large enough.
    static Vector2 InView(const Vector2& centre, const Vector2& half);
    // The current level's lines; an empty list for a level without any.
    const std::deque<std::string>& CurrentLines() const;
    // The stack active, centred and emptied, with the dialog's buttons.
    void OpenWindow();
    void SlideButtons(float dy);
    void StepLevelSlideIn(float dt);
    void StepLevelSlideOut(float dt);
    void StepIntroSlideIn(float dt);
    void StepIntroSlideOut(float dt);
    void StepEndOfGame();
    void SkipIntro();
    void SkipLevelDialog();
    // The boss dialog's slide-out has ended.
    void StartFight();
    // What the intro object does when it finishes the story, for an intro
    // shown in a level that has none.
    void FinishIntroWithoutObject();
    void ShowResults();
};

// Formats "Story_%d_%d" with the two numbers into the buffer, at most 256
// bytes with the terminator.
void format_message2(char* buffer, int story, int page);
