/*
 * Runs story dialogs as a small state machine: a Show method picks a slide-in state, Update counts
 * slide_timer down until a line or page stands, and the button handlers move through the lines
 * until OnSkipDialog starts the way out. The fields state, slide_timer, line and line_fade are
 * shared by the steps, the handlers and the drawing, so a change of state has to leave the timers
 * ready for the next one. Level lines depend on the current level's file name, intro pages on
 * intro_story. What is drawn follows from state alone: a bubble for a level line, a panel for the
 * intro.
 */
#include "ui/DialogManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <strings.h>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "app/engine/TouchPads.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/GameInterface.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/Menu.h"
#include "ui/dialogs/DialogWindow.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"
#include "world/StorePoint.h"

namespace {

// The position in this list is the style number that GetBubble reads from the text table.
const char* const kBubblePictures[DialogManager::kBubbleStyles] = {
    "text_panel.png", "text_panel2.png", "text_panel3.png", "text_panel4.png", "text_panel5.png"};
constexpr const char* kIntroBackPicture = "intro_back.png";

// The level whose dialog ends the game, and the name part of boss levels.
constexpr const char* kLastLevel = "hell09.bin";
// Matched anywhere in the file name: "forest10.bin" contains it, "forest05.bin" does not.
constexpr const char* kBossLevelMark = "10.bin";
constexpr const char* kIntroLevel = "forest01.bin";

// Intro stories listed, pages per story, and the story past the last one
// shown.
constexpr int kStories = 20;
// An upper limit, not the real length: keys are listed for all ten pages, and PageExists finds
// where a story's texts stop.
constexpr int kPagesPerStory = 10;
constexpr int kStoriesShown = 7;
constexpr size_t kStoryKeySize = 256;

// Rates per second of the slides, the line fades and the end-of-game pause.
constexpr float kSlideInRate = 0.8f;
// One second for a slide-out, against 1 / 0.8 = 1.25 seconds for a slide-in.
constexpr float kSlideOutRate = 1.0f;
constexpr float kLineFadeRate = 10.0f;
constexpr float kPageFadeRate = 3.0f;
constexpr float kEndOfGameRate = 0.4f;
// How far below their place the buttons start their slides.
constexpr float kLevelButtonsDrop = 200.0f;
constexpr float kIntroButtonsDrop = 300.0f;
const Vector2 kResultsFrom(0.0f, 900.0f);

// Bubbles.
constexpr float kBubbleScale = 1.15f;
// Used as an index into the bubble pictures, so it must stay below kBubbleStyles.
constexpr int kMaxBubbleStyle = 4;
constexpr float kFlippedTextDrop = -20.0f;
const Vector2 kTextShift(3.0f, 10.0f);
constexpr float kWrapMargin = 40.0f;
constexpr int kBubbleFont = 12;

// The intro panel.
constexpr float kPanelY = 165.0f;
constexpr float kPanelScaleX = 1.75f;
constexpr float kPanelScaleY = 1.25f;
constexpr float kPanelAlpha = 0.75f;
constexpr int kPanelFont = 4;
constexpr float kPanelWrapMargin = 20.0f;
// The page's text keeps this far inside the backdrop's sides and its top and
// bottom, and shrinks when a language needs more room.
constexpr float kPanelTextInsetX = 30.0f;
constexpr float kPanelTextInsetY = 12.0f;
// A bubble's text keeps inside this share of its height.
constexpr float kBubbleTextHeightShare = 0.6f;

// One level's lines: the spot of its keys and the speaking order, H for the
// hero and S for the other speaker, each followed by the speaker's count.
struct LevelLines {
    const char* level;
    // Need not agree with the level's number: pesch04.bin speaks the Pesch05 lines.
    const char* spot;
    const char* order;
};

const LevelLines kLevelLines[] = {
    {"forest01.bin", "Forest01", "H1 S1 H2 S2 H3 S3 H4 S4"},
    {"forest05.bin", "Forest05", "H1 S1 H2 S2 H3"},
    {"forest10.bin", "Forest10", "S1 H1 S2 H2 S3 H3"},
    {"pesch04.bin", "Pesch05", "H1 S1 H2 S2 H3"},
    {"pesch10.bin", "Pesch10", "S1 H1 S2 H2"},
    {"egipth07.bin", "Egipth05", "S1 H1 S2 H2 S3 H3 S4 H4"},
    {"egipth10.bin", "Egipth10", "H1 S1 H2"},
    {"winter03.bin", "Winter05", "S1 H1 S2 H2 S3 H3"},
    {"winter10.bin", "Winter10", "S1 H1 S2 H2 S3 H3"},
    {"water01.bin", "Water05", "H1 S1 H2"},
    {"water10.bin", "Water10", "S1 H1 H2"},
    {"helowin07.bin", "Helowin05", "S1 H1"},
    {"helowin10.bin", "Helowin10", "S1 H1 S2 H2"},
    {"hell06.bin", "Hell05", "S1 H1"},
    {"hell10.bin", "Hell10", "S1 H1 S2 H2 S3 H3"},
    {"hell09.bin", "Hell09", "S1 H1 S2 H2 S3 H3"},
};

// Gives an empty name when there is no level manager or its levels have run out. No row of the
// table has an empty level, so the dialog queries then answer false.
std::string CurrentLevelName()
{
    const LevelManager* levels = LevelManager::Instance();
    if (!levels || levels->IsTheEnd())
        return std::string();
    return levels->GetCurLevelData().file_name;
}

// Like the helpers below, does nothing when its service does not exist, so the dialog steps can
// call it without a test of their own.
void NeutralInput()
{
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

void SetMenuActive(bool active)
{
    if (Menu* menu = Menu::Instance())
        menu->active = active;
}

void QueueMessage(const char* code)
{
    if (Messager* messages = Messager::Instance())
        messages->ShowMessage(code, false, 0, 1.0f);
}

void PlaySound(const char* id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(id, 1.0f, false);
}

void SaveButtonFocus()
{
    if (DialogWindow* window = DialogWindow::Instance())
        window->SaveButtonFocus();
}

void ShowHud(bool shown)
{
    if (GameInterface* hud = GameInterface::Instance())
        hud->Show(shown);
}

} // namespace

// The bound is fixed at kStoryKeySize and not passed in, so the caller's buffer must hold 256
// bytes.
void format_message2(char* buffer, int story, int page)
{
    std::snprintf(buffer, kStoryKeySize, "Story_%d_%d", story, page);
}

DialogManager::DialogManager()
{
    Current<DialogManager>::Set(this);
    for (int i = 0; i < kBubbleStyles; ++i)
        bubbles[i].Load(kBubblePictures[i]);
    intro_back.Load(kIntroBackPicture);
    InitDialogs();
}

DialogManager::~DialogManager()
{
    Current<DialogManager>::Clear(this);
}

// Does not create the manager, unlike a made-on-first-use Instance: it returns what the
// constructor registered.
DialogManager* DialogManager::Instance()
{
    return Current<DialogManager>::Get();
}

// Appends to both maps without clearing them, so a second call would double every dialog. The
// constructor makes the one call needed.
void DialogManager::InitDialogs()
{
    char key[kStoryKeySize];
    for (int story = 0; story < kStories; ++story) {
        for (int page = 1; page <= kPagesPerStory; ++page) {
            // Stories and pages count from zero in the map but from one in the keys: story 0, page
            // 0 is "Story_1_1".
            format_message2(key, story + 1, page);
            intro_stories[story].push_back(key);
        }
    }
    for (const LevelLines& row : kLevelLines) {
        std::istringstream order(row.order);
        std::string word;
        // Each word becomes speaker, spot and count: "H2" in the Forest05 row gives
        // "H_Forest05_2". GetBubble later reads the speaker back from that first letter.
        while (order >> word)
            level_dialogs[row.level].push_back(word.substr(0, 1) + "_" + row.spot + "_" + word.substr(1));
    }
}

// Looks the level up on each call, so the lines follow the level manager if the current level
// changes. The static empty list gives the returned reference something lasting to point at when
// the level has no entry.
const std::deque<std::string>& DialogManager::CurrentLines() const
{
    static const std::deque<std::string> kNoLines;
    const auto found = level_dialogs.find(CurrentLevelName());
    return found == level_dialogs.end() ? kNoLines : found->second;
}

bool DialogManager::IsUsedSoonDialog() const
{
    return !CurrentLines().empty();
}

bool DialogManager::IsUsedBossDialog() const
{
    return IsUsedSoonDialog() && CurrentLevelName().find(kBossLevelMark) != std::string::npos;
}

bool DialogManager::IsUsedIntroDialog() const
{
    return !intro_done && strcasecmp(CurrentLevelName().c_str(), kIntroLevel) == 0;
}

bool DialogManager::SoonDialogUsed()
{
    return Current<DialogManager>::Get() && Current<DialogManager>::Get()->IsUsedSoonDialog();
}

bool DialogManager::BossDialogUsed()
{
    return Current<DialogManager>::Get() && Current<DialogManager>::Get()->IsUsedBossDialog();
}

bool DialogManager::IntroDialogUsed()
{
    return Current<DialogManager>::Get() && Current<DialogManager>::Get()->IsUsedIntroDialog();
}

// Both numbers count from zero. The lookup in the Lexicon is what gives a story its length: ten
// keys are listed, but a story with texts for three pages has pages 0 to 2. Without a Lexicon no
// page exists.
bool DialogManager::PageExists(int story, int page) const
{
    const auto found = intro_stories.find(story);
    if (found == intro_stories.end() || page < 0 || page >= static_cast<int>(found->second.size()))
        return false;
    const Lexicon* lexicon = Lexicon::Instance();
    return lexicon && lexicon->IsExistString(found->second[static_cast<size_t>(page)]);
}

std::string DialogManager::CurrentKey() const
{
    if (state == kIntroPage || state == kIntroSlidingIn || state == kIntroSlidingOut) {
        if (!PageExists(intro_story, line))
            return std::string();
        // PageExists has confirmed both the story and the index, so at() finds its entry.
        return intro_stories.at(intro_story)[static_cast<size_t>(line)];
    }
    const std::deque<std::string>& lines = CurrentLines();
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return std::string();
    return lines[static_cast<size_t>(line)];
}

// Starting

void DialogManager::OpenWindow()
{
    Menu* menu = Menu::Instance();
    if (!menu)
        return;
    menu->active = true;
    menu->MoveScaled(DXRenderSystem::screen_center, 1.0f);
    menu->ClearWindowStatck();
    menu->ShowWindow("DialogWindow");
}

bool DialogManager::ShowSoonDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    // The subscript leaves an empty list behind for a level that had no entry. IsUsedSoonDialog
    // tests for emptiness, not for presence, so its answer stays the same.
    if (level_dialogs[CurrentLevelName()].empty())
        return false;
    state = kLevelSlidingIn;
    slide_timer = 1.0f;
    hero_anchor = heroAnchor;
    speaker_anchor = speakerAnchor;
    boss_dialog = false;
    OpenWindow();
    line = 0;
    intro_story = 0;
    return true;
}

bool DialogManager::ShowBossDialog(const Vector2& heroAnchor, const Vector2& speakerAnchor)
{
    AddToLog("ShowBossDialog hero (%.1f, %.1f) boss (%.1f, %.1f)\n", heroAnchor.x, heroAnchor.y, speakerAnchor.x,
             speakerAnchor.y);
    const bool started = ShowSoonDialog(heroAnchor, speakerAnchor);
    // Has to follow the call, because ShowSoonDialog clears the flag. It is set even if no dialog
    // started; while state is kNone, Update returns before reading it.
    boss_dialog = true;
    return started;
}

void DialogManager::ShowIntroDialog()
{
    state = kIntroSlidingIn;
    slide_timer = 1.0f;
    boss_dialog = false;
    OpenWindow();
    // This class shows the HUD again only in FinishIntroWithoutObject; when a StorePoint exists,
    // that is left to it.
    ShowHud(false);
    line = 0;
    intro_story = 0;
}

// The frame's step

void DialogManager::Update()
{
    if (state == kNone)
        return;
    // The level stands still for the whole boss dialog, slide-out included.
    if (boss_dialog) {
        // Raised again on each frame of the dialog; this class never lowers it.
        if (Game* game = Game::Instance())
            game->freeze = true;
    }
    const float dt = FrameDeltaTime();
    switch (state) {
    case kLevelSlidingIn: StepLevelSlideIn(dt); break;
    case kLevelLine: CountDown(line_fade, kLineFadeRate * dt); break;
    case kLevelSlidingOut: StepLevelSlideOut(dt); break;
    case kIntroSlidingIn: StepIntroSlideIn(dt); break;
    case kIntroSlidingOut: StepIntroSlideOut(dt); break;
    case kIntroPage: CountDown(line_fade, kPageFadeRate * dt); break;
    case kEndOfGame: StepEndOfGame(); break;
    default: break;
    }
}

void DialogManager::SlideButtons(float dy)
{
    if (DialogWindow* window = DialogWindow::Instance())
        window->SetOfs(dy);
}

// Moves the buttons from 200 units off their place to the place itself: the offset is -200 at
// timer 1, -100 at 0.5 and 0 at the end. The step tests for exactly zero, so it relies on
// CountDown stopping there.
void DialogManager::StepLevelSlideIn(float dt)
{
    CountDown(slide_timer, kSlideInRate * dt);
    SlideButtons(-kLevelButtonsDrop * slide_timer);
    if (slide_timer != 0.0f)
        return;
    state = kLevelLine;
    slide_timer = 1.0f;
    // Starts the first line fully transparent, and holds Next and Back off until it has faded in.
    line_fade = 1.0f;
}

void DialogManager::StepLevelSlideOut(float dt)
{
    CountDown(slide_timer, kSlideOutRate * dt);
    // The slide-in reversed: the timer still falls from 1 to 0, so 1 - slide_timer grows and the
    // offset goes from 0 to -200.
    SlideButtons(-kLevelButtonsDrop * (1.0f - slide_timer));
    if (slide_timer != 0.0f)
        return;
    state = kNone;
    slide_timer = 1.0f;
    // Other level dialogs need nothing here, since their results window was opened before or as
    // the slide-out began.
    if (boss_dialog)
        StartFight();
}

void DialogManager::StepIntroSlideIn(float dt)
{
    CountDown(slide_timer, kSlideInRate * dt);
    SlideButtons(-kIntroButtonsDrop * slide_timer);
    if (slide_timer != 0.0f)
        return;
    state = kIntroPage;
    slide_timer = 1.0f;
    line_fade = 1.0f;
}

void DialogManager::StepIntroSlideOut(float dt)
{
    CountDown(slide_timer, kSlideOutRate * dt);
    SlideButtons(-kIntroButtonsDrop * (1.0f - slide_timer));
    if (slide_timer != 0.0f)
        return;
    // Nothing else is left to do: SkipIntro did the rest of the ending before this slide began.
    state = kNone;
    slide_timer = 1.0f;
}

// The pause after the last level's dialog runs on the engine's clock.
void DialogManager::StepEndOfGame()
{
    // Here slide_timer only measures the pause, 1 / 0.4 = 2.5 seconds, and moves no buttons.
    CountDown(slide_timer, kEndOfGameRate * GameEngine::GetDeltaTime());
    if (slide_timer != 0.0f)
        return;
    state = kLevelSlidingOut;
    slide_timer = 1.0f;
    ShowResults();
}

void DialogManager::ShowResults()
{
    Menu* menu = Menu::Instance();
    if (!menu)
        return;
    menu->ClearWindowStatck();
    menu->ShowWindow("LevelCompleteWindow");
    if (LevelCompleteWindow* results = LevelCompleteWindow::Instance())
        results->BeginFly(kResultsFrom);
    // Undoes the SetMenuActive(false) of OnSkipDialog, which on the last level has held through
    // the whole pause.
    menu->active = true;
}

void DialogManager::StartFight()
{
    QueueMessage("LG");
    PlaySound("M_LetsGo");
    NeutralInput();
    if (Menu* menu = Menu::Instance()) {
        menu->HideAll();
        // OnSkipDialog switched the menu off; it goes back on with its windows hidden.
        menu->active = true;
    }
    mClearTouch();
}

// Next, Back and Skip

void DialogManager::OnNextDialog()
{
    // Presses during a slide or a fade are dropped, so quick tapping cannot run past a line before
    // it has shown.
    if ((state != kLevelLine && state != kIntroPage) || line_fade != 0.0f)
        return;
    ++line;
    line_fade = 1.0f;
    if (state == kLevelLine) {
        if (line >= static_cast<int>(CurrentLines().size()))
            OnSkipDialog();
    } else if (!PageExists(intro_story, line)) {
        // The page past the last one does not exist, so the next story begins at its first page.
        line = 0;
        ++intro_story;
        SaveButtonFocus();
        // Stories 0 to 6 are shown; stepping past story 6 makes this 7 and ends the intro.
        if (intro_story == kStoriesShown)
            OnSkipDialog();
    }
    // The intro object sees the new story in this very frame.
    if (StorePoint* intro = StorePoint::Instance(); intro && state == kIntroPage)
        intro->Update();
}

void DialogManager::OnBackDialog()
{
    if ((state != kLevelLine && state != kIntroPage) || line_fade != 0.0f)
        return;
    --line;
    line_fade = 1.0f;
    if (line >= 0)
        return;
    // Back on the first line stays there, but the line fades in again because line_fade is already
    // 1.
    if (state == kLevelLine) {
        line = 0;
        return;
    }
    --intro_story;
    if (intro_story < 0) {
        intro_story = 0;
        line = 0;
    } else {
        int page = 0;
        while (PageExists(intro_story, page))
            ++page;
        line = std::max(page - 1, 0);
    }
    SaveButtonFocus();
}

void DialogManager::OnSkipDialog()
{
    if (state != kLevelLine && state != kIntroPage)
        return;
    // Only a pause for the menu on the level routes: ShowResults or StartFight turns it on again.
    SetMenuActive(false);
    if (state == kIntroPage)
        SkipIntro();
    else
        SkipLevelDialog();
}

void DialogManager::SkipIntro()
{
    intro_done = true;
    SaveButtonFocus();
    // The state changes before the intro object is told, so an OnSkipDialog call made from there
    // returns at its guard instead of ending the intro twice.
    state = kIntroSlidingOut;
    slide_timer = 1.0f;
    if (StorePoint* intro = StorePoint::Instance())
        intro->OnSkipButton();
    else
        FinishIntroWithoutObject();
    Game::SetCurrentRunning(true);
    boss_dialog = false;
}

// Nobody else would take the buttons away and give the screen back.
void DialogManager::FinishIntroWithoutObject()
{
    QueueMessage("LG");
    PlaySound("M_LetsGo");
    if (Menu* menu = Menu::Instance()) {
        menu->HideAll();
        menu->active = true;
    }
    ShowHud(true);
}

void DialogManager::SkipLevelDialog()
{
    SaveButtonFocus();
    slide_timer = 1.0f;
    // The last level waits in kEndOfGame first; StepEndOfGame then opens the results and starts
    // the slide-out.
    if (CurrentLevelName() == kLastLevel) {
        state = kEndOfGame;
        QueueMessage("TE");
        PlaySound("BossDead");
        return;
    }
    state = kLevelSlidingOut;
    // A boss dialog opens no results, because the fight is still to come: StartFight runs when the
    // slide-out ends, and until then Update keeps setting freeze.
    if (boss_dialog) {
        Game::SetCurrentRunning(true);
    } else {
        ShowResults();
    }
}

// Drawing

void DialogManager::Draw()
{
    if (state == kNone)
        return;
    // Both are called, but their state tests exclude each other, so at most one draws. During the
    // level slides and the end-of-game pause neither does.
    DrawDialogs();
    DrawPanel(Vector2(0.0f, 0.0f));
}

// A bubble beside a speaker near the view's edge moves in until it shows whole.
Vector2 DialogManager::InView(const Vector2& centre, const Vector2& half)
{
    const Camera* camera = Camera::Instance();
    if (!camera)
        return centre;
    const Box2 shown = camera->GetShownBox();
    const auto keep = [](float c, float h, float lo, float hi) {
        // Each axis is handled on its own. In a view from 0 to 800 with a half width of 100, a
        // centre at 50 moves to 100 and one at 750 to 700. A view narrower than the box keeps the
        // centre, since std::clamp requires its low bound not to exceed the high one.
        return hi - lo < 2.0f * h ? c : std::clamp(c, lo + h, hi - h);
    };
    return Vector2(keep(centre.x, half.x, shown.min.x, shown.max.x),
                   keep(centre.y, half.y, shown.min.y, shown.max.y));
}

DialogManager::Bubble DialogManager::GetBubble(const std::string& key) const
{
    const Lexicon* lexicon = Lexicon::Instance();
    // One number holds two settings: its size is the style and a minus sign turns the bubble over.
    // "-3" is style 3 flipped, "7" is capped to style 4. Text that is no number reads as 0, and
    // style 0 cannot be flipped, as it has no negative.
    const int v = lexicon ? std::atoi(lexicon->FindString("E" + key).text.c_str()) : 0;
    Bubble bubble;
    bubble.style = std::min(std::abs(v), kMaxBubbleStyle);
    const Sprite& picture = bubbles[bubble.style];
    const Vector2 half(picture.width * 0.5f, picture.height * 0.5f);
    float drop = 0.0f;
    if (!key.empty() && key[0] == 'H') {
        // The hero's bubble lies to the left of its anchor and the other speaker's to the right:
        // for a picture 300 wide and an anchor at x 500, the centres are 350 and 650.
        bubble.centre = Vector2(hero_anchor.x - half.x, hero_anchor.y + half.y);
        bubble.mirrored = true;
    } else {
        bubble.centre = Vector2(speaker_anchor.x + half.x, speaker_anchor.y + half.y);
        drop = v < 0 ? kFlippedTextDrop : 0.0f;
    }
    bubble.flipped = v < 0;
    // Uses the size as drawn, 1.15 times the picture, where the placement above uses the bare
    // picture. The text position is derived afterwards so that it moves with the bubble.
    bubble.centre = InView(bubble.centre, half * kBubbleScale);
    bubble.text = bubble.centre + kTextShift + Vector2(0.0f, drop);
    // A picture 300 wide gives 300 * 1.15 - 40 = 305.
    bubble.wrap = static_cast<int>(picture.width * kBubbleScale - kWrapMargin);
    return bubble;
}

void DialogManager::DrawDialogs()
{
    if (state != kLevelLine)
        return;
    const std::string key = CurrentKey();
    // Leaves before PushMatrix, so each push and BeginDraw keeps its matching pop and EndDraw.
    if (key.empty())
        return;
    GameEngine::PushMatrix();
    const Camera* camera = Camera::Instance();
    if (camera)
        camera->BeginDraw();
    const Bubble bubble = GetBubble(key);
    Sprite& picture = bubbles[bubble.style];
    // Set on each draw because lines of both speakers can share one style's sprite and need
    // different flips.
    picture.SetFlip(bubble.mirrored, bubble.flipped);
    picture.DrawCR(bubble.centre, kBubbleScale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f - line_fade);
    FontHelper::Instance()->PrintCHelpFit(kBubbleFont, bubble.text, static_cast<float>(bubble.wrap),
                                          picture.height * kBubbleScale * kBubbleTextHeightShare, TR(key), 1.0f);
    if (camera)
        camera->EndDraw();
    GameEngine::PopMatrix();
}

void DialogManager::DrawPanel(const Vector2&)
{
    if (state != kIntroSlidingIn && state != kIntroSlidingOut && state != kIntroPage)
        return;
    // The share of the slide still away from the resting place: 1 puts the panel at 165 - 300 =
    // -135, 0 at 165. It falls during the slide-in, grows during the slide-out and is 0 while a
    // page stands.
    const float t = state == kIntroSlidingIn ? slide_timer : state == kIntroSlidingOut ? 1.0f - slide_timer : 0.0f;
    const Vector2 centre(DXRenderSystem::screen_center.x, kPanelY - kIntroButtonsDrop * t);
    const std::string key = CurrentKey();
    // Without a key the backdrop is left out as well as the text.
    if (key.empty())
        return;
    const float ks = DXRenderSystem::ks;
    intro_back.DrawCRS(centre, kPanelScaleX * ks, kPanelScaleY * ks, 0.0f, 1.0f, 1.0f, 1.0f, kPanelAlpha);
    const StorePoint* intro = StorePoint::Instance();
    // While isClouds answers true, a standing page shows its backdrop without text.
    if (state == kIntroPage && intro && intro->isClouds())
        return;
    const Vector2 panel(intro_back.width * kPanelScaleX * ks, intro_back.height * kPanelScaleY * ks);
    // The narrower of two limits: with a screen 1280 wide and a panel 1000 wide, 1260 and 940 give
    // 940. The result is cut to a whole number.
    const float wrap = std::trunc(std::min(DXRenderSystem::screen_size.x - kPanelWrapMargin,
                                           panel.x - 2.0f * kPanelTextInsetX));
    FontHelper::Instance()->PrintCHelpFit(kPanelFont, centre, wrap, panel.y - 2.0f * kPanelTextInsetY, TR(key),
                                          1.0f);
}

