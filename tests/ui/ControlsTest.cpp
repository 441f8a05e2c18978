/*
 * Drives the window controls directly with touches, keys and mouse points, without a window around
 * them, and reads their public state afterwards. Time passes only through Update, so the tests
 * call it by hand between press and release and again until the click arrives. Callbacks go
 * through delegates to the fixture, which counts clicks or records the reported values in order.
 * Expected edges are worked out from the manifest's picture sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "app/events/DelegateProvider.h"
#include "graphics/DXRenderSystem.h"
#include "tools/Manifest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ClickGlowTable.h"
#include "ui/controls/ComboBox3.h"
#include "ui/controls/ShopButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/WindowBack.h"

namespace {

// Half the width of a picture of the pack, as its hit box has it.
float HalfWidth(const char* picture)
{
    // An unknown picture fails the test but yields 0, so the null row is not read.
    const Manifest::PictureRow* row = Manifest::FindPicture(picture);
    EXPECT_NE(row, nullptr) << picture;
    return row ? row->width / 2.0f : 0.0f;
}

// A button whose clicks are counted.
class ButtonTest : public UiTest {
public:
    void Count() { ++clicks; }

protected:
    void SetUp() override
    {
        UiTest::SetUp();
        button = std::make_unique<Button>(kCentre, kPicture, "", Vector2(0, 0));
        button->onClick.Add(counter.NewDelegate(this, &ButtonTest::Count));
    }

    // A point on the line through the centre, the given distance right of
    // the box's right edge.
    static Vector2 RightOfBox(float distance) { return kCentre + Vector2(HalfWidth(kPicture) + distance, 0.0f); }

    void Updates(int n)
    {
        for (int i = 0; i < n; ++i)
            button->Update();
    }

    static constexpr const char* kPicture = "button_back.png";
    static inline const Vector2 kCentre = Vector2(300, 200);
    // Declared before the button, so it is destroyed after it and outlives the button that holds
    // its delegate.
    DelegateProvider counter;
    std::unique_ptr<Button> button;
    int clicks = 0;
};

// The cases fix the margins. A release may miss the box by 8 units but not by 12, while a press
// has no such margin: 2 units outside is already too far. Sliding 15 units off cancels the press
// for good, even if the finger returns.
TEST_F(ButtonTest, APressAndAReleaseInsideClickAfterTheReleaseHasRunDown)
{
    struct Case {
        const char* name;
        Vector2 begin;
        std::vector<Vector2> moves;
        Vector2 end;
        bool updateWhilePressed;
        int clicks;
        bool sound;
        int stateAfter;
    } cases[] = {
        {"ends 8 units outside", kCentre, {}, RightOfBox(8), true, 1, true, Control::kIdle},
        {"ends 12 units outside", kCentre, {}, RightOfBox(12), true, 0, false, Control::kIdle},
        {"slides off and back", kCentre, {RightOfBox(15), kCentre}, kCentre, true, 0, false, Control::kIdle},
        {"begins outside", RightOfBox(2), {}, kCentre, true, 0, false, Control::kIdle},
        {"pressed between two updates", kCentre, {}, kCentre, false, 0, true, Control::kReleased},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one button, so count, state and press are put back before each; a case
        // may end in a state other than idle.
        clicks = 0;
        button->touchState = Control::kIdle;
        button->press = 0.0f;
        const size_t played = SoundsPlayed();
        button->OnTouchBeg(c.begin);
        // Without this update the press has not begun to go down. The last case shows the result:
        // the release sounds, yet the button stays kReleased and no click follows.
        if (c.updateWhilePressed)
            Updates(1);
        for (const Vector2& p : c.moves)
            button->OnTouchMove(p);
        button->OnTouchEnd(c.end);
        // A press inside that ends 12 units outside is expected to be silent, so the sound belongs
        // to an accepted release and not to the press.
        EXPECT_EQ(SoundsPlayed() > played, c.sound);
        EXPECT_EQ(clicks, 0);  // never at the release itself
        Updates(3);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(button->touchState, c.stateAfter);
    }
    // A touch release plays ButtonClick2; the key test below expects ButtonClick1.
    EXPECT_EQ(sounds->GetRecentSounds().front(), sounds->GetSoundFileName("ButtonClick2"));
}

TEST_F(ButtonTest, TheClickComesWithinTheReleaseAnimationAndNotWhenDisabled)
{
    // A fixed step turns numbers of updates into time: three make 0.06 s, enough for the press to
    // go fully down or to run out again.
    GameEngine::SetDeltaTime(0.02f);
    button->OnTouchBeg(kCentre);
    Updates(3);
    EXPECT_EQ(button->press, 1.0f);
    button->OnTouchEnd(kCentre);
    Updates(2);
    EXPECT_EQ(clicks, 0);
    Updates(1);  // 0.06 s: the press has run down
    EXPECT_EQ(clicks, 1);

    button->OnTouchBeg(kCentre);
    Updates(1);
    button->OnTouchEnd(kCentre);
    // Disabled after the release but before the click: the pending click is dropped, and the
    // button still returns to idle with press at 0.
    button->enabled = false;
    Updates(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->touchState, Control::kIdle);
    EXPECT_EQ(button->press, 0.0f);
}

TEST_F(ButtonTest, AKeyPressAndReleaseClickAsATouchDoes)
{
    button->setFocus();
    ASSERT_TRUE(button->isFocus());
    button->onA();
    EXPECT_EQ(button->touchState, Control::kPressed);
    Updates(1);
    button->onAUp();
    EXPECT_EQ(button->touchState, Control::kReleased);
    EXPECT_EQ(sounds->GetRecentSounds().front(), sounds->GetSoundFileName("ButtonClick1"));
    // One update is enough here because the key was held for only one, so the press has just one
    // step to run down.
    Updates(1);
    EXPECT_EQ(clicks, 1);
    // Key D is not the button's.
    button->onD();
    EXPECT_EQ(button->touchState, Control::kIdle);
}

TEST_F(ButtonTest, AButtonParkedOffScreenToTheLeftCannotTakeTheFocus)
{
    // Drops any focus the button may already hold, which would otherwise spoil the check that it
    // was refused.
    button->unsetFocus();
    button->SetPos(Vector2(-100, 0));
    button->SetOfs(Vector2(0, 0));
    button->setFocus();
    EXPECT_FALSE(button->isFocus());
    // The position is still -100, yet an offset of 1 lets the button take the focus: being left of
    // the screen is not by itself the reason for refusal.
    button->SetOfs(Vector2(1, 0));
    button->setFocus();
    EXPECT_TRUE(button->isFocus());
}

TEST_F(ButtonTest, AFullyOpaqueButtonDrawsPremultiplied)
{
    button->Draw(Vector2(), 1.0f);
    EXPECT_EQ(button->picture.blend, DXRenderSystem::kBlendPremultiplied);
    // The blend is chosen anew at each draw, and an opacity just below 1 already switches it back
    // to 0.
    button->alphaMul = 0.99f;
    button->Draw(Vector2(), 1.0f);
    EXPECT_EQ(button->picture.blend, 0u);
}

TEST_F(ButtonTest, MovingAButtonMovesItsHitBoxAndTheShopButtonKeepsItsCircle)
{
    button->Move(Vector2(-50, 10));
    EXPECT_EQ(button->hitBox.GetCentre(), kCentre + Vector2(-50, 10));
    // Moving shifts the centre, here to (250, 210), and must leave the size of the box alone.
    EXPECT_FLOAT_EQ(button->hitBox.GetHalfSize().x, HalfWidth(kPicture));
    ShopButton shop(kCentre, "button_shop.png", "");
    EXPECT_EQ(shop.circle.name, "shop_circle.png.32");
    EXPECT_EQ(shop.GetClassName(), "Button");
}

// Keeps each reported value in order, so the tests can tell a missing report from a repeated one.
// The controls are locals of the tests and go before the delegate provider does.
class OtherControlsTest : public UiTest {
public:
    void Toggled(bool on) { toggles.push_back(on); }
    void Changed(float value) { changes.push_back(value); }

protected:
    DelegateProvider handlers;
    std::vector<bool> toggles;
    std::vector<float> changes;
};

TEST_F(OtherControlsTest, AToggleFlipsOnATapInsideItsBoxOnly)
{
    ClickGlowTable toggle(Vector2(200, 200), "star_d.png", "star_e.png", "", 1.0f);
    toggle.onToggle.Add(handlers.NewDelegate(this, &OtherControlsTest::Toggled));
    const float half = HalfWidth("star_e.png");
    // The update between press and release is needed, since a touch that no update sees does not
    // click; the two after it let the release run down.
    const auto tap = [&toggle](const Vector2& begin, const Vector2& end) {
        toggle.OnTouchBeg(begin);
        toggle.Update();
        toggle.OnTouchEnd(end);
        toggle.Update();
        toggle.Update();
    };
    tap(Vector2(200, 200), Vector2(205, 200));
    EXPECT_TRUE(toggle.isOn);
    EXPECT_EQ(toggles, std::vector<bool>{true});
    tap(Vector2(200, 200), Vector2(200 + half + 2, 200));  // no margin for the release
    EXPECT_TRUE(toggle.isOn);
    EXPECT_EQ(toggles.size(), 1u);
    toggle.isOn = false;  // as the options window sets it: nobody is told
    EXPECT_EQ(toggles.size(), 1u);
    EXPECT_EQ(toggle.GetClassName(), "Control");
}

TEST_F(OtherControlsTest, TheSliderSnapsToTwentiethsAndATrackOfNoWidthKeepsItsValue)
{
    // The track is 200 wide and centred on x 100, so it runs from 0 to 200.
    Slider slider(Vector2(100, 100), "button_play2.png", "dot.png", 200.0f);
    slider.onChange.Add(handlers.NewDelegate(this, &OtherControlsTest::Changed));
    // 37 / 200 is 0.185, or 3.7 twentieths, which rounds to 4 and gives 0.2. A press on the track
    // sets the value but starts no drag.
    slider.OnMouseDown(Vector2(37, 100));
    EXPECT_FLOAT_EQ(slider.value, 0.2f);
    EXPECT_EQ(slider.dragging, 0);
    slider.OnMouseDown(Vector2(0 + 200 * 0.2f, 100));  // on the knob: a drag starts
    EXPECT_EQ(slider.dragging, 1);
    // Far beyond either end the value stops at 1 or 0 instead of running on.
    slider.OnMouseMove(Vector2(400, 100));
    EXPECT_FLOAT_EQ(slider.value, 1.0f);
    slider.OnMouseMove(Vector2(-400, 100));
    EXPECT_FLOAT_EQ(slider.value, 0.0f);
    slider.OnMouseUp(Vector2());
    // The drag has ended, so this move neither changes the value nor reports one.
    slider.OnMouseMove(Vector2(150, 100));
    EXPECT_FLOAT_EQ(slider.value, 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.2f, 1.0f, 0.0f}));

    // Dragging, a press outside both boxes does nothing.
    slider.OnMouseDown(slider.GetSliderPos());
    slider.OnMouseDown(Vector2(100, 400));
    EXPECT_FLOAT_EQ(slider.value, 0.0f);

    // With no width, turning a position into a value would divide by zero; the press must leave
    // 0.4 as it was.
    Slider flat(Vector2(100, 100), "button_play2.png", "dot.png", 0.0f);
    flat.value = 0.4f;
    flat.OnMouseDown(Vector2(130, 100));
    EXPECT_FLOAT_EQ(flat.value, 0.4f);
    EXPECT_FALSE(std::isnan(flat.value));
}

TEST_F(OtherControlsTest, TheComboBoxSelectsThePicturePressed)
{
    // The pictures stand 80 apart from x 100, at 100, 180 and 260, so a press at 262 hits index 2.
    // A press that hits none keeps the selection.
    ComboBox3 combo("star_e.png", "star_d.png", "dot.png", Vector2(100, 100), Vector2(80, 0));
    combo.OnMouseDown(Vector2(262, 100));
    EXPECT_EQ(combo.selected, 2);
    combo.OnMouseDown(Vector2(100, 300));
    EXPECT_EQ(combo.selected, 2);
    combo.OnMouseDown(Vector2(105, 95));
    EXPECT_EQ(combo.selected, 0);
}

TEST_F(OtherControlsTest, APanelTakesItsPiecesByPlace)
{
    // Pieces are counted in whole steps of 64: 100 by 200 gives 1 column and 3 rows, and the rest
    // is cut off.
    WindowBack tall(Vector2(300, 300), Vector2(100, 200));
    EXPECT_EQ(tall.cols, 1);
    EXPECT_EQ(tall.rows, 3);
    EXPECT_EQ(tall.PieceAt(0, 0).name, "w_dl.tga");
    EXPECT_EQ(tall.PieceAt(0, 1).name, "w_l.tga");
    // In a single column the bottom and middle take the left pieces, but the top takes the right
    // corner.
    EXPECT_EQ(tall.PieceAt(0, 2).name, "w_ur.tga");
    WindowBack wide(Vector2(300, 300), Vector2(200, 64));
    EXPECT_EQ(wide.PieceAt(0, 0).name, "w_dl.tga");
    EXPECT_EQ(wide.PieceAt(1, 0).name, "w_d.tga");
    EXPECT_EQ(wide.PieceAt(2, 0).name, "w_dr.tga");
    WindowBack square(Vector2(300, 300), Vector2(192, 192));
    // The first index is the column from the left and the second the row from the bottom, so each
    // line of this table is one column of the panel, read upwards.
    const char* expected[3][3] = {{"w_dl.tga", "w_l.tga", "w_ul.tga"},
                                  {"w_d.tga", "w_c.tga", "w_u.tga"},
                                  {"w_dr.tga", "w_r.tga", "w_ur.tga"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(square.PieceAt(i, j).name, expected[i][j]) << i << "," << j;
    WindowBack small(Vector2(300, 300), Vector2(63, 63));
    // 63 is less than one piece, so there are none, and drawing such a panel must simply return.
    EXPECT_EQ(small.cols * small.rows, 0);
    small.Draw(Vector2(), 1.0f);
}

} // namespace
