/*
 * Drives the options window through a real menu stack and compares its switches, language button
 * and layout with the player record, the sounds and the texts. MakeMenu has to come before Open,
 * Frame and Tap, which all work on the stack it makes. A tap takes effect over several frames,
 * while a handler such as OnLang can be called directly, without showing the window. Saves are
 * seen as steps of players->version, so a test notes the version just before the action it
 * measures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "graphics/DXRenderSystem.h"
#include "text/Lexicon.h"
#include "text/XMLPlug.h"
#include "ui/controls/Button.h"
#include "ui/controls/ClickGlowTable.h"
#include "ui/windows/OptionsWindow.h"

namespace {

// The texts in place, and English again after each test.
class OptionsWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        XMLPlug::Instance()->setFontEN();
        lexicon = std::make_unique<Lexicon>("");
    }

    void TearDown() override
    {
        XMLPlug::Instance()->setFontEN();
        // The lexicon is released after the base teardown, so a text looked up during it still has
        // its table.
        UiTest::TearDown();
        lexicon.reset();
    }

    // As the title's Options button opens it, flown in.
    OptionsWindow* Open()
    {
        menu->ShowWindow("OptionsWindow");
        OptionsWindow* window = OptionsWindow::Instance();
        window->BeginFly(Vector2(0.0f, 900.0f));
        // Twenty frames outlast the flight in, so the taps that follow find the buttons at rest.
        for (int i = 0; i < 20; ++i)
            Frame();
        return window;
    }

    void Frame()
    {
        menu->Update();
        menu->Draw();
    }

    // A finger's tap on the box's centre, then the frames that run the
    // release down.
    void Tap(const Vector2& at)
    {
        menu->OnTouchBeg(at);
        // The stack runs one frame with the finger down, so that press and release don't fall into
        // the same update.
        Frame();
        menu->OnTouchEnd(at);
        for (int i = 0; i < 3; ++i)
            Frame();
    }

    // The margin that centres a layout 600 high on the screen: at a height of 720 it is 60, and a
    // button at M() + 110 stands at 170.
    static float M() { return (DXRenderSystem::screen_size.y - 600.0f) / 2.0f; }

    std::unique_ptr<Lexicon> lexicon;
};

TEST_F(OptionsWindowTest, SoundOffSilencesTheEffectsAtOnceSavesAndShowsOffNextTime)
{
    MakeMenu();
    OptionsWindow* window = Open();
    EXPECT_TRUE(window->soundToggle->isOn);
    const int32_t version = players->version;
    Tap(window->soundToggle->hitBox.GetCentre());
    EXPECT_EQ(players->sound_on, 0);
    EXPECT_FALSE(window->soundToggle->isOn);
    EXPECT_EQ(sounds->GetSoundVolume(), 0.0f);
    EXPECT_EQ(players->version, version + 1);
    EXPECT_TRUE(players->music_on) << "the music keeps playing";

    // Shown again after the focus has wandered: the switch as saved, the
    // focus back on the music.
    window->musicToggle->unsetFocus();
    window->soundToggle->setFocus();
    menu->HideWinodw("OptionsWindow");
    // Set against the saved value while the window is hidden: only reading sound_on again at the
    // next showing can turn it back to false.
    window->soundToggle->isOn = true;
    menu->ShowWindow("OptionsWindow");
    EXPECT_FALSE(window->soundToggle->isOn);
    EXPECT_TRUE(window->musicToggle->isFocus());
    EXPECT_FALSE(window->soundToggle->isFocus());
}

TEST_F(OptionsWindowTest, TheLanguageButtonStepsThroughElevenLanguagesSavingEachStep)
{
    MakeMenu();
    OptionsWindow* window = Open();
    ASSERT_EQ(window->languageIndex, 0);
    // A copy of the English text, to compare with what the same key gives after each step.
    const std::string english = TR("SoundOn");
    // In the order of lang_id, from 0 for L_EN to 10 for L_SC, so the index, the saved id and the
    // label can be checked with one number.
    const char* const names[] = {"L_EN", "L_DE", "L_FR", "L_IT", "L_ES", "L_RU",
                                 "L_BR", "L_KR", "L_JP", "L_TC", "L_SC"};
    // The eleventh press closes the circle: 11 % 11 is 0, English again, which is why the text is
    // compared as different only for the other ten.
    for (int press = 1; press <= 11; ++press) {
        SCOPED_TRACE(press);
        const int32_t version = players->version;
        Tap(window->languageButton->hitBox.GetCentre());
        EXPECT_EQ(window->languageIndex, press % 11);
        EXPECT_EQ(players->lang_id, press % 11);
        EXPECT_EQ(window->languageButton->label, names[press % 11]);
        EXPECT_EQ(players->version, version + 1);
        if (press % 11 != 0) {
            EXPECT_NE(TR("SoundOn"), english);
        }
    }
    EXPECT_EQ(TR("SoundOn"), english);
    // The names stand in their own languages whatever the texts are.
    EXPECT_EQ(TR("L_FR"), "Langue: Français");
}

TEST_F(OptionsWindowTest, TheLastLanguageStepsBackToTheFirst)
{
    // Stored before MakeMenu, because the window takes its index from the record while it is being
    // built.
    players->lang_id = 10;
    MakeMenu();
    OptionsWindow* window = OptionsWindow::Instance();
    EXPECT_EQ(window->languageIndex, 10);
    window->OnLang();
    EXPECT_EQ(window->languageIndex, 0);
    EXPECT_EQ(players->lang_id, 0);
}

TEST_F(OptionsWindowTest, AStoredIdPastTheTableComesUpAsItsRemainderAndIsKept)
{
    players->lang_id = 13;
    const int32_t version = players->version;
    MakeMenu();
    OptionsWindow* window = OptionsWindow::Instance();
    // 13 % 11 is 2, the place of L_FR. The record is brought to 2 as well, but only in memory, as
    // the unchanged version shows.
    EXPECT_EQ(window->languageIndex, 2);
    EXPECT_EQ(players->lang_id, 2);
    EXPECT_EQ(window->languageButton->label, "L_FR");
    // A no-break space stands before the colon; an ordinary space here would fail the comparison.
    EXPECT_EQ(TR("SoundOn"), "Son\u00A0: activé");
    EXPECT_EQ(players->version, version) << "building the window saves nothing";
}

TEST_F(OptionsWindowTest, OverTheTitleTheButtonsTakeTheMenuLayoutAndBackFliesTheWindowAway)
{
    MakeMenu();
    OptionsWindow* window = OptionsWindow::Instance();
    const float cx = DXRenderSystem::screen_center.x;
    // Checked before Open, so that the change from 70 to 110 is seen to come from showing the
    // window over the title.
    EXPECT_EQ(window->privacyButton->basePos, Vector2(cx, M() + 70.0f)) << "as built";
    Open();
    // Over the title the rows stand 95 apart: 110, 205, 300, 395.
    EXPECT_EQ(window->privacyButton->basePos, Vector2(cx, M() + 110.0f));
    EXPECT_EQ(window->languageButton->basePos, Vector2(cx, M() + 205.0f));
    EXPECT_EQ(window->soundToggle->basePos, Vector2(cx, M() + 300.0f));
    EXPECT_EQ(window->musicToggle->basePos, Vector2(cx, M() + 395.0f));
    // Neighbouring buttons never touch.
    EXPECT_LT(window->privacyButton->hitBox.GetHalfSize().y * 2.0f,
              window->languageButton->basePos.y - window->privacyButton->basePos.y);
    EXPECT_EQ(sounds->silence_frames, 0) << "no level, no mute";

    // The privacy page is the Java side's; the window stays.
    CountJavaCalls("onPP");
    Tap(window->privacyButton->hitBox.GetCentre());
    EXPECT_EQ(java_calls["onPP"], 1);
    EXPECT_TRUE(menu->IsShow("OptionsWindow"));

    window->OnBack();
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_FALSE(menu->IsVisible("OptionsWindow"));
}

TEST_F(OptionsWindowTest, BackDuringTheFlightInTurnsItRoundAndTheWindowLeaves)
{
    MakeMenu();
    menu->ShowWindow("OptionsWindow");
    OptionsWindow* window = OptionsWindow::Instance();
    window->BeginFly(Vector2(0.0f, 900.0f));
    Frame();
    Frame();
    // Progress above zero means the window hasn't arrived yet; without this check the test could
    // pass on a window already at rest.
    ASSERT_GT(window->flyProgress, 0.0f);
    window->OnBack();
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_FALSE(menu->IsVisible("OptionsWindow"));
}

TEST_F(OptionsWindowTest, TheAboutPageAndTheControlStyleAreReachedThroughTheWindow)
{
    MakeMenu();
    OptionsWindow* window = Open();
    window->OnAbout();
    EXPECT_TRUE(menu->IsShow("AboutWindow"));
    // Read after the about page has opened, so that only the save made by OnSlider is counted.
    const int32_t version = players->version;
    window->OnSlider(true);
    EXPECT_EQ(players->control_slider, 1);
    EXPECT_EQ(players->version, version + 1);
}

}  // namespace
