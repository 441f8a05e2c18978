// The story dialogs in the running game: a level's closing exchange, the
// last level's ending, a boss talk and the first level's intro story, with
// taps on the dialog's buttons; and the bubble each line is drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "hero/Hero.h"
#include "support/StartupFixture.h"
#include "ui/DialogManager.h"
#include "ui/LevelCompleteWindow.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/dialogs/DialogWindow.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"

namespace {

// Places in the level table.
constexpr int kForest01 = 0;
constexpr int kForest02 = 1;
constexpr int kForest05 = 4;
constexpr int kForest10 = 5;
constexpr int kHell09 = 42;

const Vector2 kHeroAnchor(400.0f, 300.0f);
const Vector2 kSpeakerAnchor(700.0f, 300.0f);

class StoryDialogTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        RunToMainPhase();
        while (pmenu->inputDelay > 0)
            Frame();
    }

    // The level of the table, played as the world map leaves it once the
    // level has come in.
    void Enter(int index, const char* file)
    {
        plm->LoadLevel(index);
        ASSERT_EQ(plm->GetCurLevelData().file_name, file);
        pmap->state = Map::kPlay;
        game = plm->GetCurlevel();
        ASSERT_NE(game, nullptr);
    }

    // Frames until the condition holds; at most limit, limit + 1 when it
    // never does.
    int FramesUntil(const std::function<bool()>& condition, int limit = 600)
    {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (condition())
                return i;
        }
        return limit + 1;
    }

    // A finger down on the button for a frame, then lifted; the button
    // clicks once its press has sprung back, a few frames later.
    void Tap(const Button* button)
    {
        const Vector2 p = button->hitBox.GetCentre();
        Touch(mMultiTouchBeg, p.x, p.y);
        Frame();
        Touch(mMultiTouchEnd, p.x, p.y);
        for (int i = 0; i < kClickFrames; ++i)
            Frame();
    }

    DialogWindow* Buttons() const { return DialogWindow::Instance(); }

    bool Shows(int state) const { return dialog_manager->state == state; }

    // A line or page stands and takes Next and Back.
    bool Settled() const
    {
        return (Shows(DialogManager::kLevelLine) || Shows(DialogManager::kIntroPage)) &&
               dialog_manager->line_fade == 0.0f && pmenu->active && pmenu->inputDelay == 0 &&
               pmenu->IsShow("DialogWindow");
    }

    int Queued(const std::string& code) const
    {
        const Messager* messages = Messager::Instance();
        if (!messages)
            return 0;
        const auto& queue = messages->GetQueue();
        return static_cast<int>(std::count_if(queue.begin(), queue.end(),
                                              [&](const Messager::CurCommand& m) { return m.text == code; }));
    }

    bool Played(const std::string& id) const
    {
        const auto& recent = psm->GetRecentSounds();
        return std::find(recent.begin(), recent.end(), psm->GetSoundFileName(id)) != recent.end();
    }

    static constexpr int kClickFrames = 2;
    Game* game = nullptr;
};

TEST_F(StoryDialogTest, AClosingDialogPlaysItsLinesInOrderAndEndsInTheResults)
{
    Enter(kForest05, "forest05.bin");
    ASSERT_TRUE(dialog_manager->ShowSoonDialog(kHeroAnchor, kSpeakerAnchor));
    EXPECT_TRUE(pmenu->IsShow("DialogWindow"));
    // The buttons slide in at 0.8 a second.
    const int slide = FramesUntil([this] { return Shows(DialogManager::kLevelLine); });
    EXPECT_NEAR(slide * kStep, 1.25f, 2.5f * kStep);
    std::vector<std::string> lines{dialog_manager->CurrentKey()};
    // A tap as the first line appears lands while it fades in: ignored.
    Tap(Buttons()->next);
    EXPECT_EQ(dialog_manager->CurrentKey(), lines.back());
    for (int i = 0; i < 4; ++i) {
        ASSERT_LE(FramesUntil([this] { return Settled(); }), 600);
        Tap(Buttons()->next);
        lines.push_back(dialog_manager->CurrentKey());
        // The button clicked in the first frame after the finger left it;
        // a second tap at once comes within a tenth of a second.
        Tap(Buttons()->next);
        EXPECT_EQ(dialog_manager->CurrentKey(), lines.back());
        // The line fades in at 10 a second: a tenth of a second and a frame.
        const int fade = kClickFrames + (1 + kClickFrames) + FramesUntil([this] { return Settled(); });
        EXPECT_GE(fade, 6);
        EXPECT_LE(fade, 8);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"H_Forest05_1", "S_Forest05_1", "H_Forest05_2", "S_Forest05_2",
                                               "H_Forest05_3"}));
    EXPECT_FALSE(pmenu->IsShow("LevelCompleteWindow"));
    // Next past the last line: the buttons slide out under the results,
    // which fly in from above.
    Tap(Buttons()->next);
    EXPECT_EQ(dialog_manager->state, DialogManager::kLevelSlidingOut);
    EXPECT_TRUE(pmenu->IsShow("LevelCompleteWindow"));
    EXPECT_TRUE(pmenu->active);
    EXPECT_FALSE(pmenu->IsVisible("DialogWindow"));
    LevelCompleteWindow* results = LevelCompleteWindow::Instance();
    EXPECT_GT(results->GetCurPos().y, 500.0f);
    FramesUntil([] { return false; }, 40);
    EXPECT_EQ(results->GetCurPos().y, 0.0f);
    // The buttons' slide-out takes a second.
    EXPECT_NEAR((kClickFrames + 40 + FramesUntil([this] { return Shows(DialogManager::kNone); })) * kStep, 1.0f,
                2.0f * kStep);
}

TEST_F(StoryDialogTest, TheLastLevelsDialogEndsTheGameAndTheResultsCome2Point5SecondsLater)
{
    Enter(kHell09, "hell09.bin");
    ASSERT_TRUE(dialog_manager->ShowSoonDialog(kHeroAnchor, kSpeakerAnchor));
    ASSERT_LE(FramesUntil([this] { return Shows(DialogManager::kLevelLine); }), 600);
    EXPECT_EQ(dialog_manager->CurrentKey(), "S_Hell09_1");
    // Skip needs no settled line.
    Tap(Buttons()->skip);
    EXPECT_EQ(dialog_manager->state, DialogManager::kEndOfGame);
    EXPECT_EQ(Queued("TE"), 1);
    EXPECT_TRUE(Played("BossDead"));
    EXPECT_FALSE(pmenu->active);
    const int pause = FramesUntil([] { return pmenu->IsShow("LevelCompleteWindow"); });
    EXPECT_NEAR((pause + kClickFrames) * kStep, 2.5f, 3.0f * kStep);
    EXPECT_TRUE(pmenu->active);
    EXPECT_EQ(dialog_manager->state, DialogManager::kLevelSlidingOut);
}

TEST_F(StoryDialogTest, ABossDialogHoldsTheLevelStillAndTheFightStartsWhenItsButtonsHaveSlidOut)
{
    Enter(kForest10, "forest10.bin");
    ASSERT_TRUE(dialog_manager->IsUsedBossDialog());
    // The hero high in the air falls only while the level runs.
    Hero* hero = Hero::Instance();
    hero->MoveTo(hero->GetPos() + Vector2(0.0f, 300.0f));
    ASSERT_TRUE(dialog_manager->ShowBossDialog(kHeroAnchor, kSpeakerAnchor));
    Frame();
    const float height = hero->GetPos().y;
    ASSERT_LE(FramesUntil([this] { return Shows(DialogManager::kLevelLine); }), 600);
    EXPECT_EQ(dialog_manager->CurrentKey(), "S_Forest10_1");
    Tap(Buttons()->skip);
    ASSERT_EQ(dialog_manager->state, DialogManager::kLevelSlidingOut);
    EXPECT_FALSE(pmenu->active);
    EXPECT_FALSE(game->pause);
    const int lgBefore = Queued("LG");
    // The slide-out takes a second; the level stands still meanwhile and
    // the fight's call comes in the frame it ends.
    int frames = 0;
    while (dialog_manager->state != DialogManager::kNone && frames < 120) {
        EXPECT_EQ(Queued("LG"), lgBefore);
        Frame();
        ++frames;
    }
    EXPECT_NEAR((frames + kClickFrames) * kStep, 1.0f, 3.0f * kStep);
    EXPECT_EQ(hero->GetPos().y, height) << "the level stood still for the whole dialog";
    EXPECT_EQ(Queued("LG"), lgBefore + 1);
    EXPECT_TRUE(Played("M_LetsGo"));
    EXPECT_TRUE(pmenu->GetStack().empty());
    EXPECT_TRUE(pmenu->active);
    FramesUntil([] { return false; }, 10);
    EXPECT_LT(hero->GetPos().y, height) << "the fight goes on";
}

TEST_F(StoryDialogTest, TheIntroShowsFifteenPagesAndBackCrossesIntoTheStoryBefore)
{
    Enter(kForest01, "forest01.bin");
    // The level's intro object starts the story once the level has loaded.
    ASSERT_LE(FramesUntil([this] { return Shows(DialogManager::kIntroPage); }), 600);
    EXPECT_FALSE(Buttons()->back->enabled) << "no page before the first";
    std::vector<std::pair<int, int>> pages{{dialog_manager->intro_story, dialog_manager->line}};
    std::vector<std::string> keys{dialog_manager->CurrentKey()};
    bool backTried = false;
    for (int taps = 0; taps < 40 && Shows(DialogManager::kIntroPage); ++taps) {
        // Turns of the story move the camera first; taps wait for the page.
        ASSERT_LE(FramesUntil([this] { return Settled() && Buttons()->next->enabled; }), 900);
        if (!backTried && dialog_manager->intro_story == 1) {
            backTried = true;
            Tap(Buttons()->back);
            EXPECT_EQ(dialog_manager->intro_story, 0);
            EXPECT_EQ(dialog_manager->CurrentKey(), "Story_1_2") << "story 0's last page";
            ASSERT_LE(FramesUntil([this] { return Settled() && Buttons()->next->enabled; }), 900);
            Tap(Buttons()->next);
            EXPECT_EQ(dialog_manager->intro_story, 1);
            EXPECT_EQ(dialog_manager->line, 0);
            continue;
        }
        Tap(Buttons()->next);
        if (Shows(DialogManager::kIntroPage)) {
            pages.emplace_back(dialog_manager->intro_story, dialog_manager->line);
            keys.push_back(dialog_manager->CurrentKey());
        }
    }
    EXPECT_TRUE(backTried);
    EXPECT_EQ(pages.size(), 15u);
    EXPECT_EQ(keys.front(), "Story_1_1");
    EXPECT_EQ(keys.back(), "Story_7_3");
    EXPECT_EQ(pages.back(), std::make_pair(6, 2));
    // Next past story 6's last page ends the intro as Skip does.
    EXPECT_TRUE(dialog_manager->intro_done);
    EXPECT_EQ(dialog_manager->state, DialogManager::kIntroSlidingOut);
    EXPECT_LE(FramesUntil([this] { return Shows(DialogManager::kNone); }), 70);
}

TEST_F(StoryDialogTest, SkipEndsAnIntroShownInALevelWithoutItsIntroObject)
{
    Enter(kForest02, "forest02.bin");
    dialog_manager->ShowIntroDialog();
    ASSERT_LE(FramesUntil([this] { return Settled(); }), 600);
    const int lgBefore = Queued("LG");
    Tap(Buttons()->skip);
    EXPECT_TRUE(dialog_manager->intro_done);
    EXPECT_EQ(Queued("LG"), lgBefore + 1);
    EXPECT_TRUE(pmenu->GetStack().empty());
    EXPECT_TRUE(pmenu->active);
    EXPECT_LE(FramesUntil([this] { return Shows(DialogManager::kNone); }), 62);
}

TEST_F(StoryDialogTest, EachLevelAnswersWhichDialogsItUses)
{
    const struct Case {
        int index;
        const char* file;
        bool soon, boss, intro;
    } cases[] = {
        {kForest01, "forest01.bin", true, false, true},
        {kForest02, "forest02.bin", false, false, false},
        {kForest10, "forest10.bin", true, true, false},
        {kHell09, "hell09.bin", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Enter(c.index, c.file);
        dialog_manager->Hide();
        EXPECT_EQ(dialog_manager->IsUsedSoonDialog(), c.soon);
        EXPECT_EQ(dialog_manager->IsUsedBossDialog(), c.boss);
        EXPECT_EQ(dialog_manager->IsUsedIntroDialog(), c.intro);
    }
    // A level without lines starts nothing.
    Enter(kForest02, "forest02.bin");
    pmenu->HideAll();
    EXPECT_FALSE(dialog_manager->ShowSoonDialog(kHeroAnchor, kSpeakerAnchor));
    EXPECT_FALSE(dialog_manager->ShowBossDialog(kHeroAnchor, kSpeakerAnchor));
    EXPECT_FALSE(dialog_manager->isShowDialog());
    EXPECT_TRUE(pmenu->GetStack().empty());
}

TEST_F(StoryDialogTest, ALinesBubbleNumberPicksTheStyleAndTheFlipAndTheSpeakerTheSide)
{
    dialog_manager->hero_anchor = kHeroAnchor;
    dialog_manager->speaker_anchor = kSpeakerAnchor;
    const struct Case {
        const char* key;
        int style;
        bool mirrored, flipped;
        float drop;
    } cases[] = {
        {"S_Pesch10_1", 2, false, true, -20.0f},   // "-2"
        {"H_Pesch10_1", 3, true, false, 0.0f},     // "3"
        {"S_Pesch10_2", 3, false, true, -20.0f},   // "-3"
        {"H_Forest01_1", 1, true, false, 0.0f},    // "1"
        {"S_Nowhere01_1", 0, false, false, 0.0f},  // no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const DialogManager::Bubble bubble = dialog_manager->GetBubble(c.key);
        EXPECT_EQ(bubble.style, c.style);
        EXPECT_EQ(bubble.mirrored, c.mirrored);
        EXPECT_EQ(bubble.flipped, c.flipped);
        const Sprite& picture = dialog_manager->bubbles[c.style];
        const float w = picture.width, h = picture.height;
        ASSERT_GT(w, 0.0f);
        const Vector2 centre = c.mirrored ? Vector2(kHeroAnchor.x - w / 2.0f, kHeroAnchor.y + h / 2.0f)
                                          : Vector2(kSpeakerAnchor.x + w / 2.0f, kSpeakerAnchor.y + h / 2.0f);
        EXPECT_FLOAT_EQ(bubble.centre.x, centre.x);
        EXPECT_FLOAT_EQ(bubble.centre.y, centre.y);
        EXPECT_FLOAT_EQ(bubble.text.x, centre.x + 3.0f);
        EXPECT_FLOAT_EQ(bubble.text.y, centre.y + 10.0f + c.drop);
        EXPECT_EQ(bubble.wrap, static_cast<int>(w * 1.15f - 40.0f));
    }
}

}  // namespace
