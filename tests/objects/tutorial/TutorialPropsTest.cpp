/*
 * Runs sample levels frame by frame and checks when help panels and arrows appear, fade and
 * vanish. Each test loads a level through the fixture, finds the props by name, then moves the
 * hero or presses left and looks at state, alpha or elapsed frames. The tests share the hero, the
 * input and the lexicon of the fixture, which is set up again for each test. Times are measured in
 * frames and turned into seconds with kDt. The last test builds its own small level to see a
 * malformed arrow end the program.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/log/Globals.h"
#include "graphics/FontHelper.h"
#include "objects/tutorial/Arrow.h"
#include "objects/tutorial/HelpPoint.h"
#include "support/ExitStatus.h"
#include "support/HeroWorld.h"
#include "text/Lexicon.h"
#include "text/XMLPlug.h"
#include "tools/LevelAssets.h"
#include "ui/DialogManager.h"

namespace {

// Where the sample levels' tutorial props stand.
constexpr int kForest01 = 0;
constexpr int kPesch04 = 10;

class TutorialPropsTest : public HeroWorld {
protected:
    // The base set-up comes first and the lexicon last; TearDown goes the other way and drops the
    // lexicon before the base is taken down.
    void SetUp() override
    {
        HeroWorld::SetUp();
        XMLPlug::Instance()->setFontEN();
        lexicon = std::make_unique<Lexicon>("");
    }

    void TearDown() override
    {
        // Whatever a test left pressed is released here, also when a failed assertion ended it
        // early.
        input.left = input.right = false;
        SetLogFile(nullptr);
        lexicon.reset();
        HeroWorld::TearDown();
    }

    // The cast is unchecked, so the name must be one whose objects really are of type T.
    template <class T>
    std::vector<T*> All(const std::string& name) const
    {
        std::vector<T*> found;
        for (GameObject* object : game->GetObjects(name))
            found.push_back(static_cast<T*>(object));
        return found;
    }

    // Moves the hero's body centre to the point, in the air, and runs a frame.
    void Teleport(const Vector2& centre)
    {
        hero->MoveTo(centre);
        // Speed gained before the move would otherwise carry the hero off the point during the
        // frame.
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        Frame();
    }

    // The frame runs before the condition is tested, so the result is at least 1. If the condition
    // never holds, limit 60 gives 61, which the callers' time checks then reject.
    int FramesUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (condition())
                return frame;
        }
        return limit + 1;
    }

    std::unique_ptr<Lexicon> lexicon;
};

TEST_F(TutorialPropsTest, TheHintIsFullyShownAThirdOfASecondAfterTheHeroComesNear)
{
    // The log is opened before the level loads, so that the line about the text sprite is caught
    // whenever it is written.
    const std::string log = data / "log.txt";
    SetLogFile(log.c_str());
    LoadLevel(kPesch04);
    // The main loop lets texts through once start-up is over.
    FontHelper::Instance()->hold_off = 0;
    HelpPoint* help = All<HelpPoint>("HelpPoint").front();
    ASSERT_EQ(help->GetHintKey(), "HELP_SOON");
    Frames(5);
    EXPECT_EQ(help->GetState(), HelpPoint::kHidden);
    Teleport(help->GetSpriteBox().GetCentre());
    // Teleport has already run one frame, and that is enough to start the fade.
    EXPECT_EQ(help->GetState(), HelpPoint::kFadingIn);
    const int frames = FramesUntil([help] { return help->GetPanelVisibility() > 0.999f; }, 60);
    EXPECT_NEAR(frames * kDt, 1.0f / 3.0f, 1.5f * kDt);
    // The panel shows the text of the name's key.
    const std::string hint = TR("HELP_SOON");
    // Were the text equal to its key, the search in the log could not tell a translated hint from
    // a bare key.
    ASSERT_NE(hint, "HELP_SOON");
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Create sprite: " + hint), std::string::npos);
}

TEST_F(TutorialPropsTest, TheFirstHintLingersThenLaterOnesFadeASecondAfterTheHeroLeaves)
{
    LoadLevel(kPesch04);
    HelpPoint* help = All<HelpPoint>("HelpPoint").front();
    const Vector2 spot = help->GetSpriteBox().GetCentre();
    const Vector2 away = spot - Vector2(1000.0f, 0.0f);
    const struct {
        const char* pass;
        // Frames spent at the spot, counting the one inside Teleport: 1 runs no more frames, 90
        // runs 89 more.
        int stay;
        float seconds;
    } cases[] = {
        // A second kept up from the arrival, a second held, a third fading.
        {"first, passing by", 1, 1.0f + 1.0f + 1.0f / 3.0f},
        {"later, staying a while", 90, 1.0f + 1.0f / 3.0f},
    };
    // The order of the rows matters: both passes use the same help point, and only the first can
    // be its first showing. The expected times are about 2.33 and 1.33 seconds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        Teleport(spot);
        Frames(c.stay - 1);
        Teleport(away);
        const int frames = FramesUntil([help] { return help->GetState() == HelpPoint::kHidden; }, 300);
        EXPECT_NEAR(frames * kDt, c.seconds, 4.0f * kDt);
    }
}

TEST_F(TutorialPropsTest, ADeadHeroKeepsNoHintOpen)
{
    LoadLevel(kPesch04);
    HelpPoint* help = All<HelpPoint>("HelpPoint").front();
    // He dies before he arrives, so the hint never sees him alive nearby. A living hero starts the
    // fade within the Teleport's own frame.
    hero->Kill();
    Teleport(help->GetSpriteBox().GetCentre());
    Frames(10);
    EXPECT_EQ(help->GetState(), HelpPoint::kHidden);
}

TEST_F(TutorialPropsTest, TheFirstLevelsArrowsWaitUntilThePlayerSteersLeft)
{
    LoadLevel(kForest01);
    std::vector<std::string> hints;
    for (HelpPoint* help : All<HelpPoint>("HelpPoint"))
        hints.push_back(help->GetHintKey());
    ASSERT_EQ(hints, (std::vector<std::string>{"HELP_CONTROL", "HELP_FRAG", "HELP_BOX", "HELP_BARREL", "HELP_DJUMP",
                                               "HELP_SOON"}));
    const std::vector<Arrow*> arrows = All<Arrow>("Arrow");
    ASSERT_EQ(arrows.size(), 2u);
    // The hero starts inside the first arrow's box.
    Frames(60);
    EXPECT_EQ(arrows[0]->GetAlpha(), 0.0f);
    // Left is held for a single frame, and the arrow still goes on to full alpha in the 30 frames
    // after it.
    input.left = true;
    Frame();
    input.left = false;
    Frames(30);
    EXPECT_EQ(arrows[0]->GetAlpha(), 1.0f);
    EXPECT_EQ(arrows[1]->GetAlpha(), 0.0f);
}

TEST_F(TutorialPropsTest, WhileTheIntroStoryIsInUseNoArrowShows)
{
    // Made before the level loads, so that the intro is already in use when the arrows first run.
    DialogManager dialogs;
    LoadLevel(kForest01);
    Arrow* arrow = All<Arrow>("Arrow").front();
    const auto steerLeft = [this] {
        input.left = true;
        Frame();
        input.left = false;
    };
    // This press falls within the intro and is not remembered: the arrow stays dark after the
    // intro ends, until left is pressed again.
    steerLeft();
    Frames(40);
    EXPECT_EQ(arrow->GetAlpha(), 0.0f);
    // Skipped, the story leaves the controls tutorial waiting for left.
    dialogs.intro_done = true;
    Frames(30);
    EXPECT_EQ(arrow->GetAlpha(), 0.0f);
    steerLeft();
    Frames(30);
    EXPECT_EQ(arrow->GetAlpha(), 1.0f);
}

TEST_F(TutorialPropsTest, AnArrowNeedsExactlyThreePoints)
{
    LevelWriter writer(Box2(Vector2(2000.0f, 1000.0f), Vector2(0.0f, 0.0f)));
    writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(40.0f, 100.0f)}, 1));
    // Two points where three are needed.
    writer.Add(LevelWriter::Placed("arrow.tga", "arrow.tga", {Vector2(0.0f, 0.0f), Vector2(100.0f, 100.0f)}));
    UseOwnFolder({{"arrow.bin", Encode(writer)}});
    // In this style the child process runs the test again from its start instead of going on from
    // a fork in the middle of it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadLevel(0, "arrow.bin"), ExitedNonZero, "Arrow frames size != 3");
}

}  // namespace
