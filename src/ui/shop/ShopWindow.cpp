/*
 * Runs the shop screen: it builds a fixed list of rows, scrolls and draws it, and turns purchases
 * into changes of the player's data. A row's buy event reaches its handler, which looks up the
 * price and calls BuyWithCoins; that goes on to OnPurchaseComplete, which pays, delivers and
 * saves, or opens the coins window. Drag, fling and focus glide all move listScroll: while
 * scrollTarget is set the glide owns it and touches on the list are ignored, and the fling runs
 * only with no finger down. Draw places the rows from listScroll and also collects the video
 * reward.
 */
#include "ui/shop/ShopWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "graphics/FontProvider.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"
#include "ui/Map.h"
#include "ui/Menu.h"
#include "ui/controls/Button.h"
#include "ui/shop/CoinsWindow.h"
#include "ui/shop/IAPManager.h"
#include "ui/shop/ShopItem.h"

// Used both as the video row's text parameter and, parsed, as the coins paid out, so the amount
// shown and the amount given cannot drift apart.
const char* const str_fb = "1000";

// Stored in lastTouch to mean that no finger is down.
const Vector2 ShopWindow::kNoFinger(-100.0f, -100.0f);

namespace {

// The window flies in from this far above its place, and out to it.
const Vector2 kFlyFrom(0.0f, 900.0f);
// The price table in IAPManager.cpp has its own top level of 8; the two must change together.
constexpr int kTopSlotLevel = 8;
// The first row's bottom edge stands this far below the screen's top.
constexpr float kListTop = 276.0f;
// The list's view between the top bar and the screen's bottom.
constexpr float kListView = 260.0f;
constexpr float kTopBarDepth = 135.0f;
// The line under the top bar hangs this far below it.
constexpr float kLineDepth = 16.0f;
// The fling loses this share of its speed per second and stops below the
// least speed; the springs pull back at this rate times the root of the
// distance.
constexpr float kFlingDrag = 3.0f;
constexpr float kLeastFling = 30.0f;
constexpr float kSpring = 25.0f;
// The focus glide closes this share of the distance per second, and ends
// this near its target.
constexpr float kGlideRate = 10.0f;
constexpr float kGlideDone = 5.0f;
// A drag's speed is this mean of the last speed and the new one.
constexpr float kSpeedKeep = 0.8f;
constexpr float kSpeedNew = 0.2f;
// Focus offsets: a step a row, less for the rows after the first group and
// more for those after the second.
constexpr float kFocusStep = 120.0f;
constexpr float kFocusAfterFirst = 40.0f;
constexpr float kFocusAfterSecond = 120.0f;
constexpr float kDimAlpha = 0.6f;
constexpr int kShownCoinsNear = 2;
const char* const kCoinFormat = "xX%d";
constexpr int kCoinFontSlot = 7;

// A null handler leaves the row's buy event empty, as the headers have it.
struct RowSpec {
    int type;
    int id;
    const char* title;
    const char* desc;
    const char* icon;
    const char* price;
    const char* param;
    void (ShopWindow::*handler)(ShopWindow::ShopItem*);
};

using Row = ShopWindow::ShopItem;

// The list in order; the slot rows' prices come from the player data.
const RowSpec kRows[] = {
    {Row::kHeader, -1, "BuyGroup_2", "", "", "", "", nullptr},
    {Row::kUpgrade, ShopWindow::kHeartSlotId, "Buy_4_T", "Buy_4_D", "shop_icon_heart_slot.png", "", "",
     &ShopWindow::OnShopHeartSlot},
    {Row::kUpgrade, ShopWindow::kWaterSlotId, "Buy_5_T", "Buy_5_D", "shop_icon_water_slot.png", "", "",
     &ShopWindow::OnShopSwSkill},
    {Row::kHeader, -1, "BuyGroup_5", "", "", "", "", nullptr},
    {Row::kBonus, ShopWindow::kMagnetId, "Buy_12_T", "Buy_12_D", "icon_magnet_b.png", "500", "-",
     &ShopWindow::OnShopMagnetB},
    {Row::kBonus, ShopWindow::kImmortalityId, "Buy_13_T", "Buy_13_D", "icon_imm_b.png", "500", "-",
     &ShopWindow::OnShopImmB},
    {Row::kBonus, ShopWindow::kBootsId, "Buy_14_T", "Buy_14_D", "icon_acc_b.png", "500", "1000",
     &ShopWindow::OnShopAccB},
    {Row::kBonus, ShopWindow::kRingId, "Buy_15_T", "Buy_15_D", "icon_krug_b.png", "500", "-",
     &ShopWindow::OnShopKrugB},
    {Row::kHeader, -1, "BuyGroup_4", "", "", "", "", nullptr},
    {Row::kVideo, ShopWindow::kVideoId, "SaveMeVideo", "Buy_10_D", "icon_coin_0.png", "", str_fb,
     &ShopWindow::OnShopFB},
};

float Dt()
{
    return GameEngine::GetDeltaTime();
}

void Save()
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SaveState();
}

int Coins()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->tcoins : 0;
}

// A quad of the picture over the box from the lower-left to the upper-right
// corner.
void Band(Sprite& picture, const Vector2& min, const Vector2& max, float r, float g, float b, float a)
{
    // Corners and picture coordinates are paired by index, so both arrays must keep the same order
    // around the box.
    const Vector2 corners[4] = {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)};
    const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)};
    picture.DrawQuad(corners, rel, r, g, b, a);
}

} // namespace

ShopWindow::ShopWindow()
{
    Current<ShopWindow>::Set(this);
    whitePicture.Load("white.tga");
    linePicture.Load("shop_line.png.32");
    const float H = DXRenderSystem::screen_size.y;
    Button* back = new Button(Vector2(65.0f, H - 65.0f), "button_back.png.32", "", Vector2(0.0f, 0.0f));
    back->onClick.Add(shopDelegates.NewDelegate(this, &ShopWindow::OnBack));
    back->SetPushSprite("button_hiscore.png");
    back->scale = Vector2(DXRenderSystem::ksr, 0.75f);
    back->key = Button::kKeyD;
    back->focusable = false;
    back->badgeDir = Vector2(1.2163787f, 0.8517175f);
    AddControl(back);
    coinBackPicture.Load("plus_back.png.32");
    // The order of kRows matters beyond looks: FocusOffset has row indices built in, and Draw
    // treats the last row as the video offer.
    for (const RowSpec& spec : kRows) {
        auto row = std::make_unique<ShopItem>(spec.type, spec.title, spec.desc, spec.icon, spec.price, spec.param);
        row->id = spec.id;
        AddRow(std::move(row), spec.handler);
    }
    ShopItem* water = GetPSI(kWaterSlotId);
    // Replaces the default pips that the row's constructor loaded. The pointer is used unchecked,
    // so kRows must keep a row with this id; RefreshSlotRows relies on both slot rows in the same
    // way.
    water->SetH1H2("k1.png", "k2.png");
    RefreshSlotRows();
    scrollPicture.Load("shop_scroll.png");
    lastTouch = Vector2(0.0f, 0.0f);
}

ShopWindow::~ShopWindow()
{
    // The rows' events hold delegates made by shopDelegates for this window, so the rows go first,
    // while both are still whole.
    shopRows.clear();
    Current<ShopWindow>::Clear(this);
}

ShopWindow::ShopItem* ShopWindow::AddRow(std::unique_ptr<ShopItem> row, void (ShopWindow::*handler)(ShopItem*))
{
    if (handler)
        row->onBuy.Add(shopDelegates.NewDelegate(this, handler));
    shopRows.push_back(std::move(row));
    // shopRows owns the row. The pointer stays good when the list grows, because only the owning
    // pointers move.
    return shopRows.back().get();
}

ShopWindow* ShopWindow::Instance()
{
    return Current<ShopWindow>::Get();
}

std::string ShopWindow::GetClassName() const
{
    return "ShopWindow";
}

ShopWindow::ShopItem* ShopWindow::GetPSI(int id) const
{
    // The headers share the id -1, so a search is meaningful only for an offer's id.
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        if (row->id == id)
            return row.get();
    return nullptr;
}

void ShopWindow::Reset()
{
    // This takes the complete mark off slot rows at their top level too; RefreshSlotRows puts it
    // back.
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        row->Reset();
}

float ShopWindow::ScrollLimit() const
{
    float steps = 0.0f;
    // Row 0 is left out because its bottom edge is where the list starts, just as Draw steps down
    // only from the second row on. With the present rows the heights add up to 1240 and the nine
    // gaps to 90, so the limit is 1330 - 260 = 1070.
    for (size_t i = 1; i < shopRows.size(); ++i)
        steps += ShopItem::kGap + shopRows[i]->getYSize();
    return steps - kListView;
}

float ShopWindow::FocusOffset(size_t index) const
{
    // The magnet row at index 4 gets 480 - 40 = 440, and index 7 gets 840 - 40 + 120 = 920.
    float offset = kFocusStep * static_cast<float>(index);
    if (index >= 3)
        offset -= kFocusAfterFirst;
    if (index >= 7)
        offset += kFocusAfterSecond;
    // Update holds the list within this same end. A target well beyond it could not be reached, so
    // the glide would not finish and touches would stay ignored.
    return std::min(offset, ScrollLimit() + kPullPastEnd);
}

void ShopWindow::RefreshSlotRows()
{
    const PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return;
    const IAPManager* prices = IAPManager::Instance();
    struct Slot {
        int id;
        int level;
        std::string price;
    };
    // At level 8 the text is still "50,000", but a complete row does not draw its price.
    const Slot slots[] = {{kHeartSlotId, players->hslots, prices->GetHPriceS(players->hslots)},
                          {kWaterSlotId, players->wslots, prices->GetWPriceS(players->wslots)}};
    for (const Slot& slot : slots) {
        ShopItem* row = GetPSI(slot.id);
        row->maxLevel = kTopSlotLevel;
        row->level = slot.level;
        row->price = slot.price;
        // Silent, because this only shows the stored state and nothing has just been bought.
        if (slot.level >= kTopSlotLevel)
            row->Complete(false);
    }
}

void ShopWindow::OnShowWindow()
{
    // With the focus cleared, the step forward starts from the first buyable row and lands on the
    // second, and the step back returns to the first. With both slots below their top level that
    // means heart, water, heart.
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        row->focused = false;
    OnRD();
    OnLU();
    // Set directly, so the counter does not run up from an old value when the shop opens.
    shownCoins = Coins();
    BeginFly(kFlyFrom);
    listScroll = 0.0f;
    // The list opens at its start, its first heading clear below the bar;
    // it glides only to bring a focused row from further down into view.
    if (FocusShownAtStart())
        scrollTarget = kNoTarget;
    RefreshSlotRows();
}

bool ShopWindow::FocusShownAtStart() const
{
    const float H = DXRenderSystem::screen_size.y;
    // Repeats Draw's layout for a scroll of 0 and without the fly offset, so a change there must
    // be made here too. The heart row runs from H - 446 to H - 286, below the bar's line at H -
    // 151, and fits if the screen is at least 446 high.
    float bottom = H - kListTop;
    for (size_t i = 0; i < shopRows.size(); ++i) {
        const ShopItem* row = shopRows[i].get();
        if (i > 0)
            bottom -= ShopItem::kGap + row->getYSize();
        if (row->focused)
            return bottom >= 0.0f && bottom + row->getYSize() <= H - kTopBarDepth - kLineDepth;
    }
    return true;
}

void ShopWindow::OnBack()
{
    // Only starts the flight out; hiding the window is left to OnEndEndFly.
    EndFly(kFlyFrom);
}

void ShopWindow::OnEndEndFly()
{
    if (Menu* menu = Menu::Instance())
        menu->HideWinodw("ShopWindow");
}

// Buying.

void ShopWindow::BuyWithCoins(int id, int price)
{
    // Having exactly the price is enough. OnPurchaseComplete does not check the coins again, so
    // this test has to come before it.
    if (Coins() >= price) {
        OnPurchaseComplete(id);
        return;
    }
    // The purchase is not taken up again when the coins window closes.
    if (Menu* menu = Menu::Instance())
        menu->ShowWindow("CoinsWindow");
    if (CoinsWindow* coins = CoinsWindow::Instance()) {
        // The coins window is given the whole price, not the shortfall.
        coins->neededCoins = price;
        coins->BeginFly(kFlyFrom);
    }
}

void ShopWindow::OnShopHeartSlot(ShopItem*)
{
    const PlayersManager* players = PlayersManager::Instance();
    // OnPurchaseComplete looks the price up again from the same, still unraised level, so the
    // amount tested here is the amount paid.
    if (players)
        BuyWithCoins(kHeartSlotId, IAPManager::Instance()->GetHPrice(players->hslots));
}

void ShopWindow::OnShopSwSkill(ShopItem*)
{
    const PlayersManager* players = PlayersManager::Instance();
    if (players)
        BuyWithCoins(kWaterSlotId, IAPManager::Instance()->GetWPrice(players->wslots));
}

void ShopWindow::OnShopMagnetB(ShopItem*)
{
    // The offer id stands in for a level: the price table gives ids 12 to 15 the fixed bonus
    // price. The other three bonus handlers do the same.
    BuyWithCoins(kMagnetId, IAPManager::Instance()->GetHPrice(kMagnetId));
}

void ShopWindow::OnShopImmB(ShopItem*)
{
    BuyWithCoins(kImmortalityId, IAPManager::Instance()->GetHPrice(kImmortalityId));
}

void ShopWindow::OnShopAccB(ShopItem*)
{
    BuyWithCoins(kBootsId, IAPManager::Instance()->GetHPrice(kBootsId));
}

void ShopWindow::OnShopKrugB(ShopItem*)
{
    BuyWithCoins(kRingId, IAPManager::Instance()->GetHPrice(kRingId));
}

void ShopWindow::OnShopFB(ShopItem*)
{
    AddToLog("ON SHOW FB");
    PlayInterfaceSound("ButtonClick2");
    JNIMetods::addEvent("earn_money1");
    // No coins are given here; TakeVideoReward adds them once the video is reported as seen.
    JNIMetods::showVideoAD(false);
}

void ShopWindow::RaiseSlot(int& level, ShopItem* row, int price, PriceText nextPrice)
{
    // The price arrives by value, worked out before the level rises, while level refers straight
    // to the player's data. The instance is not checked because OnPurchaseComplete has already
    // done so.
    PlayersManager::Instance()->tcoins -= price;
    // Level 3 becomes 4, and level 8 stays 8.
    level = std::min(level, kTopSlotLevel - 1) + 1;
    row->maxLevel = kTopSlotLevel;
    row->level = level;
    // Read with the new level, so the row shows the next step's price: raising from 3 costs 2000
    // and then shows "5,000".
    row->price = (IAPManager::Instance()->*nextPrice)(level);
    if (row->level == row->maxLevel)
        row->Complete(true);
    PlayInterfaceSound("Crystall");
}

void ShopWindow::OnPurchaseComplete(int id)
{
    ShopItem* row = GetPSI(id);
    AddToLog("OnPurchaseComplete %d", id);
    PlayersManager* players = PlayersManager::Instance();
    if (!players)
        return;
    const IAPManager* prices = IAPManager::Instance();
    switch (id) {
    case kHeartSlotId:
        RaiseSlot(players->hslots, row, prices->GetHPrice(players->hslots), &IAPManager::GetHPriceS);
        break;
    case kWaterSlotId:
        RaiseSlot(players->wslots, row, prices->GetWPrice(players->wslots), &IAPManager::GetWPriceS);
        break;
    case kBootsId:
    case kMagnetId:
    case kImmortalityId:
    case kRingId: {
        players->tcoins -= prices->GetHPrice(id);
        // The order must follow the ids, which have to be consecutive from kBootsId: boots,
        // magnet, immortality, ring. A new bonus needs its place here as well as its case above.
        int32_t* counts[] = {&players->acc_c, &players->magnet_c, &players->imm_c, &players->krug_c};
        ++*counts[id - kBootsId];
        PlayInterfaceSound("Crystall");
        break;
    }
    default:
        break;
    }
    // Saved after both the coins and the goods have changed, so the stored state holds the whole
    // purchase.
    players->SaveState();
}

bool ShopWindow::TakeVideoReward()
{
    // Called from Draw, and a true answer adds 1000 coins each time, so one seen video must be
    // reported only once.
    if (!JNIMetods::isVideoSawn())
        return false;
    PlayInterfaceSound("Crystall");
    if (PlayersManager* players = PlayersManager::Instance())
        players->tcoins += std::atoi(str_fb);
    Save();
    return true;
}

int ShopWindow::StepCoins(int shown, int coins)
{
    const int d = coins - shown;
    // Moves a third of the way per call: from 0 towards 100 it shows 33, then 55. The division
    // drops the remainder, so a difference of 1 or 2 would give a step of 0 and stall; those are
    // closed one coin at a time.
    if (d > kShownCoinsNear || d < -kShownCoinsNear)
        return shown + d / 3;
    if (d >= 1)
        return shown + 1;
    return d < 0 ? shown - 1 : shown;
}

// Touches and the list's motion.

bool ShopWindow::FingerDown() const
{
    return (lastTouch - kNoFinger).Length() > 0.01f;
}

void ShopWindow::OnTouchBeg(const Vector2& p)
{
    Window::OnTouchBeg(p);
    // Returning before lastTouch is set keeps this touch from dragging the list even if the glide
    // ends while the finger is still down.
    if (scrollTarget != kNoTarget)
        return;
    // A touch catches a list that is still flinging.
    scrollSpeed = 0.0f;
    lastTouch = p;
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        row->OnTouchBeg(p);
}

void ShopWindow::OnTouchMove(const Vector2& p)
{
    Window::OnTouchMove(p);
    // A touch that began during a focus glide drags nothing.
    if (scrollTarget != kNoTarget || !FingerDown())
        return;
    const bool pressing = std::any_of(shopRows.begin(), shopRows.end(), [](const std::unique_ptr<ShopItem>& row) {
        return row->buyPressed != 0;
    });
    // While a button is pressed the list stands still, but lastTouch keeps following the finger,
    // so the list does not jump if the press is dropped.
    const float d = pressing ? 0.0f : p.y - lastTouch.y;
    lastTouch = p;
    listScroll += d;
    // Moving 10 units in 0.02 s from rest gives a speed of about 100. The small addend prevents a
    // division by zero when no time has passed.
    scrollSpeed = kSpeedKeep * scrollSpeed + kSpeedNew * d / (Dt() + 0.0001f);
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        row->OnTouchMove(p);
}

void ShopWindow::OnTouchEnd(const Vector2& p)
{
    Window::OnTouchEnd(p);
    // With no finger down, the next Update can carry on with the speed the drag left behind.
    lastTouch = kNoFinger;
    for (const std::unique_ptr<ShopItem>& row : shopRows)
        row->OnTouchEnd(p);
}

void ShopWindow::Fling(float dt)
{
    const float L = ScrollLimit();
    // At 60 frames a second this takes away 5 percent of the speed a frame.
    scrollSpeed -= kFlingDrag * scrollSpeed * dt;
    if (std::fabs(scrollSpeed) < kLeastFling)
        scrollSpeed = 0.0f;
    listScroll += scrollSpeed * dt;
    if (listScroll < -kPullPastStart) {
        // Stops at the pull limit and gives the first tug back in the same frame, as the milder
        // spring branch below is skipped this time.
        listScroll = -kPullPastStart;
        scrollSpeed = 0.0f;
        listScroll += kSpring * dt * std::sqrt(kPullPastStart);
    } else if (listScroll > L + kPullPastEnd) {
        listScroll = L + kPullPastEnd;
        scrollSpeed = 0.0f;
    } else if (listScroll < 0.0f) {
        // The branch guarantees a positive value under the root. At 16 past the start the pull is
        // 25 * 4 = 100 a second.
        listScroll += kSpring * dt * std::sqrt(-listScroll);
    }
    // A separate test rather than another branch, so that it also pulls back a list just stopped
    // at its far limit.
    if (listScroll > L)
        listScroll -= kSpring * dt * std::sqrt(listScroll - L);
}

void ShopWindow::Update()
{
    FlyWindow::Update();
    if (Map* map = Map::Instance())
        map->inputLock = Map::kWindowInputLock;
    const float dt = Dt();
    const float L = ScrollLimit();
    if (!FingerDown() && scrollTarget == kNoTarget)
        Fling(dt);
    // Fling has limits of its own but does not run during a drag, and OnTouchMove adds the
    // finger's movement unchecked, so the range is enforced here for both.
    if (listScroll < -kPullPastStart || listScroll > L + kPullPastEnd) {
        listScroll = std::clamp(listScroll, -kPullPastStart, L + kPullPastEnd);
        scrollSpeed = 0.0f;
    }
    if (scrollTarget != kNoTarget) {
        // A frame of 0.02 s covers a fifth of the remaining distance. The glide ends within 5 of
        // the target without snapping to it, and clearing the target lets the list take touches
        // again.
        listScroll += kGlideRate * dt * (scrollTarget - listScroll);
        if (std::fabs(scrollTarget - listScroll) <= kGlideDone)
            scrollTarget = kNoTarget;
    }
}

// The gamepad focus.

bool ShopWindow::MoveFocus(int step)
{
    // Only a row that can be bought keeps the focus, and only the first.
    ShopItem* focused = nullptr;
    for (const std::unique_ptr<ShopItem>& row : shopRows) {
        if (row->focused && row->TakesPart() && !focused)
            focused = row.get();
        else
            row->focused = false;
    }
    // With nothing focused, the first buyable row serves as the starting point and the step is
    // still taken from it.
    if (!focused) {
        auto first = std::find_if(shopRows.begin(), shopRows.end(),
                                  [](const std::unique_ptr<ShopItem>& row) { return row->TakesPart(); });
        if (first == shopRows.end())
            return false;
        focused = first->get();
        focused->focused = true;
    }
    const int n = static_cast<int>(shopRows.size());
    const auto at = std::find_if(shopRows.begin(), shopRows.end(),
                                 [focused](const std::unique_ptr<ShopItem>& row) { return row.get() == focused; });
    const int from = static_cast<int>(at - shopRows.begin());
    // Running up to n brings the search back to the starting row, so a lone buyable row keeps the
    // focus. From water at index 2, a step forward skips the header and lands on the magnet at 4.
    for (int j = 1; j <= n; ++j) {
        // The remainder of a negative number is negative, hence the second one: with ten rows, two
        // steps back from index 1 give -1, which becomes 9.
        const int index = ((from + step * j) % n + n) % n;
        ShopItem* candidate = shopRows[static_cast<size_t>(index)].get();
        if (!candidate->TakesPart())
            continue;
        focused->focused = false;
        candidate->focused = true;
        scrollTarget = FocusOffset(static_cast<size_t>(index));
        return true;
    }
    return false;
}

bool ShopWindow::OnRD()
{
    return MoveFocus(1);
}

bool ShopWindow::OnLU()
{
    return MoveFocus(-1);
}

void ShopWindow::OnADown()
{
    auto focused = std::find_if(shopRows.begin(), shopRows.end(),
                                [](const std::unique_ptr<ShopItem>& row) { return row->focused; });
    // The row itself ignores the key if it has been bought out since it got the focus.
    if (focused != shopRows.end())
        (*focused)->OnADown();
}

void ShopWindow::OnAUp()
{
    auto focused = std::find_if(shopRows.begin(), shopRows.end(),
                                [](const std::unique_ptr<ShopItem>& row) { return row->focused; });
    if (focused != shopRows.end())
        (*focused)->OnAUp();
}

// Drawing.

void ShopWindow::DrawTopBar(float T)
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    // One unit beyond the screen on the sides and the top, so no gap shows at the edges.
    Band(whitePicture, Vector2(-1.0f, T), Vector2(W + 1.0f, H + 1.0f), 0.0f, 0.0f, 0.0f, kDimAlpha);
    Band(linePicture, Vector2(-1.0f, T - kLineDepth), Vector2(W + 1.0f, T), 1.0f, 1.0f, 1.0f, 1.0f);
    FontHelper::Instance()->PrintC(1, Vector2(W / 2.0f, H - 75.0f) + ofs, TR("Shop"), 1.0f, -1);
}

void ShopWindow::DrawScrollBar(float T)
{
    const float W = DXRenderSystem::screen_size.x;
    const float L = ScrollLimit();
    Band(scrollPicture, Vector2(W - 20.0f, 5.0f), Vector2(W - 4.0f, T - 14.0f), 0.5f, 0.5f, 0.5f, 1.0f);
    // The thumb is 192 high. At the list's start it ends at T - 17 and at its end it begins at 8,
    // 3 units inside the track either way. The clamp keeps it there while the list is pulled past
    // its ends. L must be above 0 for the division.
    const float t = (T - 217.0f) * (1.0f - std::clamp(listScroll, 0.0f, L) / L);
    Band(scrollPicture, Vector2(W - 17.0f, t + 8.0f), Vector2(W - 7.0f, t + 200.0f), 0.0f, 0.0f, 0.0f, 0.5f);
}

void ShopWindow::DrawCoins()
{
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const float k = DXRenderSystem::ksr;
    // Takes one step per drawing, so the counter's pace follows the frame rate.
    shownCoins = StepCoins(shownCoins, Coins());
    coinBackPicture.DrawCR(Vector2(W - 115.0f, H - 65.0f) + ofs, k, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    FontProvider* fonts = FontProvider::Instance();
    if (!fonts)
        return;
    ImgFontMultiline& font = fonts->fonts[kCoinFontSlot];
    // The half-transparent dark copy goes first, 2 units right and down, as a shadow for the white
    // text.
    font.PrintL(0.0f, 0.0f, 0.0f, 0.5f, 0.8f * k, Vector2(W - 163.0f, H - 69.0f) + ofs, kCoinFormat, shownCoins);
    font.PrintL(1.0f, 1.0f, 1.0f, 1.0f, 0.8f * k, Vector2(W - 165.0f, H - 67.0f) + ofs, kCoinFormat, shownCoins);
}

void ShopWindow::Draw(const Vector2& v)
{
    if (skipDraw) {
        skipDraw = false;
        return;
    }
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    // Goes from dimTo at a fly progress of 0 to dimFrom at 1, scaled by the window's alpha.
    const float a = alpha * (dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress));
    if (a != 0.0f)
        Band(whitePicture, Vector2(-1.0f, -1.0f), Vector2(W + 1.0f, H + 1.0f), 0.0f, 0.0f, 0.0f, kDimAlpha * a);
    coinBackPicture.blend = a == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    linePicture.blend = 0;
    const bool video = JNIMetods::canShowVideoAD();
    // A larger listScroll raises the rows and brings later ones into view; ofs carries them along
    // with the flying window.
    float y = ofs.y + H - kListTop + listScroll;
    for (size_t i = 0; i < shopRows.size(); ++i) {
        ShopItem* row = shopRows[i].get();
        if (i > 0)
            y -= ShopItem::kGap + row->getYSize();
        // Without a video to show, the last row is passed 0.5, which its own drawing squares to
        // 0.25.
        const bool dimmed = i + 1 == shopRows.size() && !video;
        row->Draw(Vector2(0.0f, y), dimmed ? 0.5f : a, dimmed ? 0.5f : a);
    }
    const float T = ofs.y + H - kTopBarDepth;
    // The bar is drawn after the rows, so that rows scrolled up pass beneath it.
    DrawTopBar(T);
    DrawScrollBar(T);
    DrawCoins();
    Window::Draw(v);
    // Asked at each drawing that is not skipped, so a seen video pays out only while the shop is
    // being drawn.
    TakeVideoReward();
}
