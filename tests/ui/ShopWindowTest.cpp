/*
 * Runs the shop and its coins window through taps, direct calls and frames, then reads the effect
 * in the player's record: coins, slots, bonus counts and the version that moves when the record is
 * saved. The record is filled before the shop opens wherever the rows' prices and completeness
 * matter. Frames count because drawing places the boxes that touches are checked against and moves
 * the shown coins on. A purchase the coins do not cover leads to the coins window, where a watched
 * video pays coins but does not finish that purchase.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "app/events/DelegateProvider.h"
#include "ui/controls/Button.h"
#include "ui/shop/CoinItem.h"
#include "ui/shop/CoinsWindow.h"
#include "ui/shop/IAPManager.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/ShopWindow.h"
#include "ui/windows/ResetWindow.h"

namespace {

using Row = ShopWindow::ShopItem;

// The shop over the window stack, opened as the map's Buy button opens it
// and flown in, with the texts in place.
class ShopWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The texts come after the base's set-up and before a test makes the menu, whose windows
        // print them.
        lexicon = std::make_unique<Lexicon>("");
    }

    void TearDown() override
    {
        UiTest::TearDown();
        // Dropped by hand after the base's teardown. Left to the destructor it would also work on
        // its own, but here the order is plain: whatever the base takes down can still read texts.
        lexicon.reset();
    }

    ShopWindow* Open()
    {
        MakeMenu();
        menu->ShowWindow("ShopWindow");
        // Fetched anew at each opening, since some tests drop the menu and open a second one; a
        // pointer kept from before would be stale.
        shop = ShopWindow::Instance();
        Frames(20);
        return shop;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            menu->Update();
            // Drawing is part of the frame, not decoration: a row's buy box is set when the row is
            // drawn, so a tap aimed before the first draw would have no box to hit.
            menu->Draw();
        }
    }

    // A finger's tap: press, a frame, release on the same point.
    void Tap(const Vector2& at)
    {
        menu->OnTouchBeg(at);
        Frames(1);
        menu->OnTouchEnd(at);
        Frames(1);
    }

    // Among the few latest sounds, by name.
    size_t TimesPlayed(const std::string& sound) const
    {
        const auto& recent = sounds->GetRecentSounds();
        // The recent list holds file names, so the sound's name is turned into its file before
        // comparing.
        return static_cast<size_t>(std::count(recent.begin(), recent.end(), sounds->GetSoundFileName(sound)));
    }

    bool Played(const std::string& sound) const { return TimesPlayed(sound) > 0; }

    // Counts the videos started, answering as before.
    void CountVideos()
    {
        // Copied by value before the replacement, and captured by value, so that the new method
        // calls the old one and not itself.
        const JavaMethod original = *JavaHost::GetStaticMethod("showVideoAD", "(Z)Z");
        JavaHost::Replace("showVideoAD", "(Z)Z", [this, original](const JavaArgs& args) {
            ++videos;
            return original(args);
        });
    }

    // Stays 0 until CountVideos has put the counting method in place.
    int videos = 0;

    std::unique_ptr<Lexicon> lexicon;
    ShopWindow* shop = nullptr;
};

TEST_F(ShopWindowTest, APurchaseTheCoinsPayIsCarriedOutAndOneTheyDoNotAsksForTheMissingCoins)
{
    struct Case {
        const char* what;
        int id;
        // Slots owned before the purchase, given to hearts and water alike; 0 marks a bonus row,
        // for which both are set to 3.
        int level;
        int coins;
        // Afterwards; needed 0: no coins window.
        int coinsAfter;
        int levelAfter;
        // Compared for the bonus rows alone, as slot rows have no counter.
        int countAfter;
        // The whole price, not the shortfall: 1999 coins against 2000 expect 2000 here.
        int needed;
        // A paid slot row moves on to the next level's price, 2,000 to 5,000 for the fourth heart;
        // a refused one keeps its own. The last slot leaves 50,000 standing on a complete row.
        const char* priceAfter;
        bool completeAfter;
    };
    const Case cases[] = {
        {"heart slot short by one", ShopWindow::kHeartSlotId, 3, 1999, 1999, 3, 0, 2000, "2,000", false},
        {"heart slot paid", ShopWindow::kHeartSlotId, 3, 2000, 0, 4, 0, 0, "5,000", false},
        {"last heart slot", ShopWindow::kHeartSlotId, 7, 30000, 0, 8, 0, 0, "50,000", true},
        {"water slot paid", ShopWindow::kWaterSlotId, 5, 10500, 500, 6, 0, 0, "20,000", false},
        {"magnet paid", ShopWindow::kMagnetId, 0, 500, 0, 0, 1, 0, "500", false},
        {"ring short by one", ShopWindow::kRingId, 0, 499, 499, 0, 0, 500, "500", false},
        {"boots paid", ShopWindow::kBootsId, 0, 700, 200, 0, 1, 0, "500", false},
        {"immortality paid", ShopWindow::kImmortalityId, 0, 501, 1, 0, 1, 0, "500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case: the old one goes first.
        players.reset();
        players = std::make_unique<PlayersManager>();
        players->hslots = players->wslots = c.level > 0 ? c.level : 3;
        players->tcoins = c.coins;
        Open();
        Row* row = shop->GetPSI(c.id);
        ASSERT_NE(row, nullptr);
        const int32_t version = players->version;
        // Must list the counters in the order of the shop ids from kBootsId on, because the id's
        // distance from kBootsId is the index. Ids below it are slots and get no counter.
        int32_t* counts[] = {&players->acc_c, &players->magnet_c, &players->imm_c, &players->krug_c};
        int32_t* count = c.id >= ShopWindow::kBootsId ? counts[c.id - ShopWindow::kBootsId] : nullptr;
        // The row is on the screen or below it; its buy box is where it was drawn.
        const Vector2 button = row->buyBox.GetCentre();
        // The list is put at its start with no glide pending, so the frames that follow do not
        // move the rows.
        shop->listScroll = 0.0f;
        shop->scrollTarget = ShopWindow::kNoTarget;
        // Calls the row's buy handler directly, so the outcome does not hang on where the row
        // happens to lie; rows further down may be out of reach of a tap.
        row->onBuy.Invoke(row);
        Frames(1);
        EXPECT_EQ(players->tcoins, c.coinsAfter);
        EXPECT_EQ(row->price, c.priceAfter);
        EXPECT_EQ(row->complete, c.completeAfter);
        if (c.level > 0) {
            EXPECT_EQ(c.id == ShopWindow::kHeartSlotId ? players->hslots : players->wslots, c.levelAfter);
        }
        if (count) {
            EXPECT_EQ(*count, c.countAfter);
        }
        if (c.needed) {
            EXPECT_TRUE(menu->IsShow("CoinsWindow"));
            EXPECT_EQ(CoinsWindow::Instance()->neededCoins, c.needed);
            EXPECT_EQ(players->version, version) << "nothing saved";
        } else {
            EXPECT_FALSE(menu->IsVisible("CoinsWindow"));
            EXPECT_TRUE(Played("Crystall"));
            // One purchase makes one step of the version, so a second save would show here too.
            EXPECT_EQ(players->version, version + 1);
        }
        if (c.completeAfter) {
            EXPECT_TRUE(Played("Buy"));
            // The complete row takes no more buys.
            players->tcoins = 99999;
            Frames(1);
            Tap(button);
            EXPECT_EQ(players->tcoins, 99999);
            EXPECT_EQ(players->hslots, 8);
        }
        // The menu goes while the record its windows read is still there; the next round replaces
        // that record first thing.
        menu.reset();
    }
}

TEST_F(ShopWindowTest, ATapOnTheHeartSlotsButtonBuysIt)
{
    players->tcoins = 2500;
    Open();
    // Wait for the glide to the first offer to end.
    Frames(40);
    // The box is read only once the list stands still, otherwise the row could slide from under
    // the finger between press and release.
    ASSERT_EQ(shop->scrollTarget, ShopWindow::kNoTarget);
    Row* row = shop->GetPSI(ShopWindow::kHeartSlotId);
    Tap(row->buyBox.GetCentre());
    EXPECT_EQ(players->hslots, 4);
    // The fourth heart slot costs 2000 of the 2500.
    EXPECT_EQ(players->tcoins, 500);
}

TEST_F(ShopWindowTest, TheAffordableOffersAreCountedByTheCoins)
{
    struct Case {
        int coins;
        int hslots;
        int wslots;
        int slots;
    };
    // With 2000 coins the heart slot counts beside the four bonuses while the bought-out water
    // slot does not, which makes 5; 60000 coins cover both slots and the bonuses, which makes 6.
    const Case cases[] = {{250, 3, 3, 2}, {450, 8, 8, 4}, {2000, 3, 8, 5}, {0, 3, 3, 0}, {60000, 3, 4, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        players->tcoins = c.coins;
        players->hslots = c.hslots;
        players->wslots = c.wslots;
        // Works from the record alone, so no shop is opened.
        EXPECT_EQ(GetAvlSlots(), c.slots);
    }
}

TEST_F(ShopWindowTest, ThePricesGoByLevelAndTheBonusesCostFiveHundred)
{
    const IAPManager* prices = IAPManager::Instance();
    EXPECT_EQ(prices->GetHPrice(2), 0);
    // The argument is the number of slots owned: with 3 hearts the next one costs 2000.
    EXPECT_EQ(prices->GetHPrice(3), 2000);
    EXPECT_EQ(prices->GetWPrice(7), 30000);
    EXPECT_EQ(prices->GetHPrice(8), 50000);
    EXPECT_EQ(prices->GetHPrice(10), 1000);
    EXPECT_EQ(prices->GetHPrice(15), 500);
    // Below the first priced level the number is 0 but the text is empty, whereas 9 gives a
    // written "0".
    EXPECT_EQ(prices->GetHPriceS(2), "");
    EXPECT_EQ(prices->GetWPriceS(5), "10,000");
    EXPECT_EQ(prices->GetHPriceS(9), "0");
}

TEST_F(ShopWindowTest, TheListScrollsWithinItsLimitsAndSpringsBackFromAPull)
{
    Open();
    float steps = 0.0f;
    // Starts at the second row: a step is the 10 between rows plus the height of the row that
    // follows, and the first row has none before it.
    for (size_t i = 1; i < shop->shopRows.size(); ++i)
        steps += 10.0f + shop->shopRows[i]->getYSize();
    EXPECT_EQ(steps, 1330.0f);
    // The limit is 260 less than the sum of the steps, so a change in a row's height or in the gap
    // has to be carried into both numbers.
    EXPECT_EQ(shop->ScrollLimit(), 1070.0f);
    Frames(40);
    ASSERT_EQ(shop->scrollTarget, ShopWindow::kNoTarget);
    // The opening may have left the list scrolled; the pull below is measured from 0.
    shop->listScroll = 0.0f;

    // Pulled down past the start, well off any button.
    const Vector2 from(300.0f, 400.0f);
    menu->OnTouchBeg(from);
    for (int i = 1; i <= 6; ++i) {
        menu->OnTouchMove(from - Vector2(0.0f, 40.0f * i));
        Frames(1);
    }
    // The finger went 240 down, yet the list gives way by no more than 50.
    EXPECT_EQ(shop->listScroll, -50.0f);
    menu->OnTouchEnd(from - Vector2(0.0f, 240.0f));
    float last = shop->listScroll;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // The way back must not reverse in any frame, which rules out a swing past the start and
        // back.
        EXPECT_GE(shop->listScroll, last);
        last = shop->listScroll;
    }
    EXPECT_GT(last, -2.0f);
    EXPECT_LE(last, 0.5f);

    // Past the end it comes back to the end.
    shop->listScroll = 1070.0f + 20.0f;
    // 1090 is 20 past the limit, and no touch holds the list there.
    Frames(40);
    EXPECT_NEAR(shop->listScroll, 1070.0f, 1.0f);
}

TEST_F(ShopWindowTest, TheShownCoinsRunTowardTheCoinsByThirdsThenSingleCoins)
{
    players->tcoins = 0;
    Open();
    players->tcoins = 1000;
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        shown.push_back(shop->shownCoins);
    }
    // A third of the gap, cut to whole coins: 1000 gives 333, the remaining 667 gives 222, and 445
    // gives 148.
    EXPECT_EQ(shown, (std::vector<int>{333, 555, 703}));
    Frames(40);
    // A third of the last 2 coins is cut to 0, so without the single steps the count would stop at
    // 998.
    EXPECT_EQ(shop->shownCoins, 1000);
}

TEST_F(ShopWindowTest, ARowBuysWhenATouchBeginsAndEndsOnItsButtonWhereverItWentBetween)
{
    MakeMenu();
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    struct Case {
        const char* what;
        Vector2 begin;
        std::vector<Vector2> moves;
        Vector2 end;
        int buys;
    };
    // The box reaches from W - 220 to W - 30 across and from 215 to 345 up. W - 225 is thus a miss
    // at the start and 400 a miss at the end, while a press that wanders to (100, 100) and returns
    // still buys. Passing H - 100, within the top bar, cancels the press even though it ends on
    // the button.
    const Case cases[] = {
        {"on the button", Vector2(W - 200, 300), {}, Vector2(W - 215, 220), 1},
        {"begun beside it", Vector2(W - 225, 220), {}, Vector2(W - 215, 220), 0},
        {"away and back", Vector2(W - 200, 300), {Vector2(100, 100), Vector2(W - 100, 300)}, Vector2(W - 100, 300), 1},
        {"through the top bar", Vector2(W - 200, 300), {Vector2(W - 200, H - 100)}, Vector2(W - 200, 300), 0},
        {"ended off it", Vector2(W - 200, 300), {}, Vector2(W - 200, 400), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row row(Row::kBonus, "Buy_12_T", "Buy_12_D", "icon_magnet_b.png", "500", "-");
        int buys = 0;
        DelegateProvider delegates;
        // A delegate binds an object and one of its methods, so a small local type counts the
        // calls into buys.
        struct Counter {
            int* n;
            void Count(Row*) { ++*n; }
        } counter{&buys};
        row.onBuy.Add(delegates.NewDelegate(&counter, &Counter::Count));
        // Comes before the touches because it places the buy box, 15 in from the row's lower edge
        // at 200.
        row.Draw(Vector2(0, 200), 1.0f, 1.0f);
        EXPECT_EQ(row.buyBox.min, Vector2(W - 220, 215));
        EXPECT_EQ(row.buyBox.max, Vector2(W - 30, 345));
        row.OnTouchBeg(c.begin);
        for (const Vector2& p : c.moves)
            row.OnTouchMove(p);
        row.OnTouchEnd(c.end);
        EXPECT_EQ(buys, c.buys);
        // Holds for the cancelled and missed touches as well: no press is left over for the next
        // one.
        EXPECT_EQ(row.buyPressed, 0);
    }
}

TEST_F(ShopWindowTest, HeadersAndBoughtOutRowsTakeNoPartAndAResetVideoRowKeepsItsCaption)
{
    Open();
    size_t parts = 0;
    for (const std::unique_ptr<Row>& row : shop->shopRows)
        parts += row->TakesPart();
    // TakesPart gives a bool, so the sum is the number of rows that can be chosen; the headers add
    // 0.
    EXPECT_EQ(parts, 7u);
    Row* heart = shop->GetPSI(ShopWindow::kHeartSlotId);
    heart->Complete(false);
    EXPECT_FALSE(heart->TakesPart());
    // Focus is forced on, so that a missing focus is not what stops the press.
    heart->focused = true;
    heart->OnADown();
    heart->OnAUp();
    EXPECT_EQ(players->hslots, 3);
    Row* video = shop->GetPSI(ShopWindow::kVideoId);
    video->Complete(false);
    // Clears the completeness of the heart row and of the video row alike, and the video row must
    // come back with its own caption rather than a price.
    shop->Reset();
    EXPECT_EQ(video->buyCaption, "Go!");
    EXPECT_FALSE(video->complete);
    EXPECT_TRUE(heart->TakesPart());
}

// The topmost window row, within the rows from..to (from the bottom), that
// holds a pixel brighter than the dark screen, or -1.
int TopLitRow(int from, int to)
{
    GLContext& gl = GLContext::Instance();
    // Goes from the top down, so the first lit pixel found gives the topmost row. An empty range,
    // to below from, ends at -1.
    for (int y = to; y >= from; --y)
        for (int x = 0; x < GLContext::kWidth; ++x) {
            const std::array<int, 4> p = gl.ReadPixel(x, y);
            // The sum of red, green and blue must pass 120; alpha is left out.
            if (p[0] + p[1] + p[2] > 3 * 40)
                return y;
        }
    return -1;
}

// Drawn on black, the window's pixels show the band of the screen from
// (W / 2 - 160, 330) to (W / 2 + 160, 480): the first heading and the line
// under the top bar (465 - 16 to 465), where the rows' pictures do not
// reach. The heading's letters stand below the line, none of them shows
// through the bar's dim; a focused row further down the list is glided into
// view instead.
TEST_F(ShopWindowTest, TheListOpensAtItsStartWithItsFirstHeadingClearBelowTheBar)
{
    Open();
    Frames(40);
    const float W = DXRenderSystem::screen_size.x, H = DXRenderSystem::screen_size.y;
    // The bar takes the top 135 and its line the next 16, so anything above this height may be
    // hidden or dimmed.
    const float lineBottom = H - 135.0f - 16.0f;
    const Row* heading = shop->shopRows[0].get();
    // A row reaches 15 beyond its buy box, so this compares the row's own top edge with the line.
    EXPECT_LE(heading->buyBox.max.y + 15.0f, lineBottom);
    EXPECT_TRUE(shop->GetPSI(ShopWindow::kHeartSlotId)->focused);

    constexpr float kBottom = 330.0f, kTop = 480.0f;
    FontHelper::Instance()->hold_off = 0;  // the texts show from the first frame
    GLContext::Instance().BeginFrame(1.0f, 1.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps just the band of 320 by 150 units onto the window, which leaves the row pictures
    // outside it and makes the small heading easy to find.
    glOrthof(W / 2.0f - 160.0f, W / 2.0f + 160.0f, kBottom, kTop, -20.0f, 20.0f);
    glMatrixMode(GL_MODELVIEW);
    shop->Draw(Vector2(0.0f, 0.0f));
    // Turns a height on the screen into a window row: 330 is row 0, and 449, the line's lower edge
    // at a height of 600, is about 79 percent of the way up.
    const auto row = [&](float y) { return static_cast<int>((y - kBottom) / (kTop - kBottom) * GLContext::kHeight); };
    const int lineRow = row(lineBottom);
    const int top = TopLitRow(0, lineRow - 1);
    EXPECT_GE(top, 0) << "no heading drawn";
    // At least three dark rows must separate the letters from the line; letters touching it would
    // give a row just below lineRow.
    EXPECT_LT(top, lineRow - 3);
    // The search starts one row above the line's upper edge, so that the line itself is not taken
    // for the heading.
    EXPECT_EQ(TopLitRow(row(lineBottom + 16.0f) + 1, GLContext::kHeight - 1), -1) << "the heading shows through the bar";

    // With both slots bought out the focus starts on the first bonus, out of
    // sight at the start: the list brings it whole below the bar.
    menu.reset();
    // Set before the second opening, so that both slot rows are already complete when the focus is
    // chosen.
    players->hslots = players->wslots = 8;
    Open();
    Frames(60);
    const Row* bonus = shop->shopRows[4].get();
    ASSERT_TRUE(bonus->focused);
    EXPECT_LE(bonus->buyBox.max.y + 15.0f, lineBottom);
    // Checked at both ends: the row's lower edge, too, must be on the screen.
    EXPECT_GE(bonus->buyBox.min.y - 15.0f, 0.0f);
}

// The coins window over the shop, opened for a heart slot of 2000.
class CoinsWindowTest : public ShopWindowTest {
protected:
    CoinsWindow* OpenForHeartSlot()
    {
        players->tcoins = 1500;
        Open();
        CountVideos();
        // 1500 coins against a price of 2000 are refused, and that refusal opens the coins window
        // with 500 missing.
        shop->OnShopHeartSlot(shop->GetPSI(ShopWindow::kHeartSlotId));
        coins = CoinsWindow::Instance();
        Frames(15);
        return coins;
    }

    // Null until OpenForHeartSlot has run.
    CoinsWindow* coins = nullptr;
};

TEST_F(CoinsWindowTest, YesShowsTheOfferAndAWatchedVideoPaysOnceAndClosesTheWindow)
{
    // This setting belongs to JavaHost and not to the fixture, so the test puts it back at its
    // end.
    JavaHost::SetVideos(true);
    OpenForHeartSlot();
    EXPECT_FALSE(coins->agreed) << "the question first";
    // The offer's row, where an earlier showing drew it, takes no touch
    // while the question shows.
    coins->agreed = true;
    // One frame with the offer showing is enough to give its row a hit box, which stays behind
    // when the question returns.
    Frames(1);
    const Vector2 row = coins->coinRows.front().hitBox.GetCentre();
    coins->agreed = false;
    Frames(1);
    Tap(row);
    EXPECT_EQ(videos, 0);

    Tap(coins->yesButton->hitBox.GetCentre());
    Frames(3);
    EXPECT_TRUE(coins->agreed);
    EXPECT_EQ(coins->neededCoins - players->tcoins, 500);
    EXPECT_NE(lexicon->ReadString("BuyMoreD2", 500, -1).find("500"), std::string::npos);

    const int32_t version = players->version;
    Tap(coins->coinRows.front().hitBox.GetCentre());
    EXPECT_EQ(videos, 1);
    Frames(2);
    // The video pays 1000 on top of the 1500.
    EXPECT_EQ(players->tcoins, 2500);
    // A second payment would sound twice; the coins are checked again below, once the window has
    // flown out.
    EXPECT_EQ(TimesPlayed("Crystall"), 1u);
    EXPECT_GT(players->version, version);
    // The 2500 coins would now cover the slot, but the player has to buy it anew.
    EXPECT_EQ(players->hslots, 3) << "the purchase is not taken up again";
    Frames(15);
    EXPECT_FALSE(menu->IsVisible("CoinsWindow"));
    EXPECT_TRUE(menu->IsShow("ShopWindow"));
    EXPECT_EQ(players->tcoins, 2500);
    JavaHost::SetVideos(false);
}

TEST_F(CoinsWindowTest, NoFliesTheWindowOutAndLeavesTheShopAsItWas)
{
    OpenForHeartSlot();
    const int32_t version = players->version;
    Tap(coins->noButton->hitBox.GetCentre());
    Frames(15);
    EXPECT_FALSE(menu->IsVisible("CoinsWindow"));
    EXPECT_TRUE(menu->IsShow("ShopWindow"));
    EXPECT_EQ(players->tcoins, 1500);
    EXPECT_EQ(players->hslots, 3);
    // Declining costs nothing and saves nothing.
    EXPECT_EQ(players->version, version);
}

TEST_F(CoinsWindowTest, OverTheIdleMapTheWindowIsDrawnOnceAFrame)
{
    OpenForHeartSlot();
    coins->OnYes();
    map->state = Map::kIdle;
    coins->shownCoins = 0;
    players->tcoins = 1000;
    // The map draws the window above itself; the stack leaves it out.
    map->Draw(false);
    menu->Draw();
    // Each drawing moves the count by a third of the gap, so a window drawn by both the map and
    // the stack would stand at 555.
    EXPECT_EQ(coins->shownCoins, 333) << "one step of the count a frame";
}

TEST_F(CoinsWindowTest, ALongTitleBreaksBeforeItsBrackets)
{
    // The newline takes the place of the space before the bracket; the short title below stays on
    // one line.
    EXPECT_EQ(CoinsWindow::CoinItem::BreakTitle("Watch a video (free coins)"), "Watch a video\n(free coins)");
    EXPECT_EQ(CoinsWindow::CoinItem::BreakTitle("Video (free)"), "Video (free)");
}

TEST_F(ShopWindowTest, AConfirmedResetStartsANewGameAndMakesEveryOfferBuyable)
{
    players->hslots = 8;
    // A result other than the expected -1, so that the reset has something to clear.
    players->stars[0] = 3;
    Open();
    ASSERT_TRUE(shop->GetPSI(ShopWindow::kHeartSlotId)->complete);
    menu->HideWinodw("ShopWindow");
    const int32_t games = players->new_game_count;
    menu->ShowWindow("ResetWindow");
    ResetWindow* reset = ResetWindow::Instance();
    reset->BeginFly(Vector2(0.0f, 900.0f));
    Frames(15);
    reset->OnYes();
    EXPECT_EQ(players->stars[0], -1);
    EXPECT_EQ(players->new_game_count, games + 1);
    EXPECT_EQ(TimesPlayed("Crystall"), 1u);
    // The shop is hidden but keeps its rows, and the reset must reach them there, including the
    // heart row that was complete.
    for (const std::unique_ptr<Row>& row : shop->shopRows) {
        EXPECT_FALSE(row->complete) << row->titleKey;
    }
    // Nine frames and then two more pin the end of the flight to the tenth or eleventh frame after
    // the answer.
    Frames(9);
    EXPECT_TRUE(menu->IsVisible("ResetWindow")) << "still flying out";
    Frames(2);
    EXPECT_FALSE(menu->IsVisible("ResetWindow"));
}

}  // namespace
