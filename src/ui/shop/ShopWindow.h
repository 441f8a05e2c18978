#pragma once

#include <deque>
#include <memory>
#include <string>

#include "app/core/Vector2.h"
#include "app/events/DelegateProvider.h"
#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

class IAPManager;

// The coins one watched reward video gives, as the shop shows it.
extern const char* const str_fb;

// The coin shop: a list of offer rows scrolled by touch under a fixed top
// bar with the title, the player's coins and the back button. It sells the
// slot upgrades and the stored bonuses for coins, opens the not-enough-coins
// window for a buy the coins do not pay, and pays out watched reward
// videos. It owns its rows and keeps their states between showings.
class ShopWindow : public FlyWindow {
public:
    class ShopItem;

    // Offer ids of the rows.
    static constexpr int kHeartSlotId = 7;
    static constexpr int kWaterSlotId = 8;
    static constexpr int kVideoId = 10;
    static constexpr int kBootsId = 12;
    static constexpr int kMagnetId = 13;
    static constexpr int kImmortalityId = 14;
    static constexpr int kRingId = 15;
    // The list rests between 0 and the limit, and never goes further than
    // these past them.
    static constexpr float kPullPastStart = 50.0f;
    static constexpr float kPullPastEnd = 20.0f;
    // scrollTarget while no focus glide runs.
    static constexpr float kNoTarget = -1.0f;

    ShopWindow();
    ~ShopWindow() override;

    // Null until the window stack has made it.
    static ShopWindow* Instance();
    std::string GetClassName() const override;

    // The flight, the map's input lock, the fling, the springs at both ends
    // and the focus glide.
    void Update() override;
    void Draw(const Vector2& v) override;
    // The back button first; then a touch drags the list and presses rows,
    // unless a focus glide runs.
    void OnTouchBeg(const Vector2& p) override;
    void OnTouchMove(const Vector2& p) override;
    // A buy fires here, from the row released on its button.
    void OnTouchEnd(const Vector2& p) override;
    // The focus to the next and previous row that can be bought.
    bool OnRD() override;
    bool OnLU() override;
    void OnADown() override;
    void OnAUp() override;
    // Focus on the first offer, the coins shown as they are, the upgrade
    // rows from the player data, and the flight in.
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    // The buy handlers of the rows: a buy the coins pay is carried out,
    // otherwise the not-enough-coins window opens for the price.
    void OnShopHeartSlot(ShopItem* row);
    void OnShopSwSkill(ShopItem* row);
    void OnShopMagnetB(ShopItem* row);
    void OnShopImmB(ShopItem* row);
    void OnShopAccB(ShopItem* row);
    void OnShopKrugB(ShopItem* row);
    // Starts a reward video; its coins come when a Draw learns it was watched.
    void OnShopFB(ShopItem* row);
    // Takes the price of the offer and gives what it sells, then saves.
    void OnPurchaseComplete(int id);
    void OnBack();

    // The first row of the id; null when none has it.
    ShopItem* GetPSI(int id) const;
    // Every row buyable again.
    void Reset();
    void DrawNoM() {}

    // The shown coin count's step toward the player's coins: a third of the
    // way while far, then one coin a frame.
    static int StepCoins(int shown, int coins);
    // Asks whether a reward video was watched; if so pays its coins, with
    // the sound, and saves. Answers whether it paid.
    static bool TakeVideoReward();

    // The scroll offset at which the last row shows at the bottom.
    float ScrollLimit() const;
    // Where the list glides when the row at the index gets the focus.
    float FocusOffset(size_t index) const;
    // Whether the focused row stands whole between the top bar and the
    // screen's bottom while the list is at its start.
    bool FocusShownAtStart() const;

    Sprite whitePicture;
    Sprite scrollPicture;
    Sprite coinBackPicture;
    std::deque<std::unique_ptr<ShopItem>> shopRows;
    Sprite linePicture;
    DelegateProvider shopDelegates;
    // 0 shows the first row at the top.
    float listScroll = 0.0f;
    float scrollTarget = kNoTarget;
    // kNoFinger while no finger is down.
    Vector2 lastTouch;
    // Units per second.
    float scrollSpeed = 0.0f;
    int shownCoins = 0;
    // The next Draw draws nothing.
    bool skipDraw = false;

    static const Vector2 kNoFinger;

private:
    // Adds a row with its handler.
    ShopItem* AddRow(std::unique_ptr<ShopItem> row, void (ShopWindow::*handler)(ShopItem*));
    // Pays the price with coins, or asks for the coins that are missing.
    void BuyWithCoins(int id, int price);
    using PriceText = std::string (IAPManager::*)(int) const;
    // One upgrade level bought: the level, the row and the next price.
    void RaiseSlot(int& level, ShopItem* row, int price, PriceText nextPrice);
    // The upgrade rows as the player data stands.
    void RefreshSlotRows();
    bool MoveFocus(int step);
    bool FingerDown() const;
    void Fling(float dt);
    void DrawTopBar(float T);
    void DrawScrollBar(float T);
    void DrawCoins();
};
