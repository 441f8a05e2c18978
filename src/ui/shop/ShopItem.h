#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/shop/ShopWindow.h"

// One row of the shop's list: a group header, or an offer with its icon,
// title, description, price and buy button. It draws itself where the shop
// puts it, keeps the buy button's touch area from its last drawing, turns a
// touch that begins and ends on the button (or key A on the focused row)
// into its buy event, and shows a bought-out offer with the complete mark.
class ShopWindow::ShopItem {
public:
    // Row kinds.
    static constexpr int kHeader = 1;
    static constexpr int kUpgrade = 2;
    static constexpr int kVideo = 3;
    static constexpr int kBonus = 4;
    // The rows' bottom edges are this far apart beyond their heights.
    static constexpr float kGap = 10.0f;

    ShopItem(int type, std::string titleKey, std::string descKey, std::string icon, std::string price,
             std::string param);
    ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    float getYSize() const;
    // The level pips.
    void SetH1H2(const std::string& on, const std::string& off);
    // Bought out: the complete mark instead of the button.
    void Complete(bool withSound);
    // Buyable again; the level and the price stay.
    void Reset();
    // A header or a bought-out row takes no touch, key or focus.
    bool TakesPart() const { return type != kHeader && !complete; }

    // The row with its bottom edge at pos.y; the buy box follows it even
    // when the row is off-screen.
    void Draw(const Vector2& pos, float a1, float a2);
    // The background pattern over the band, its ends kept and its middle
    // stretched, with an alpha at the bottom and one at the top.
    void DrawBack(const Vector2& pos, float height, float alphaBottom, float alphaTop);
    void DrawNoM(const Vector2&, float, float) {}

    void OnTouchBeg(const Vector2& p);
    void OnTouchMove(const Vector2& p);
    void OnTouchEnd(const Vector2& p);
    void OnADown();
    void OnAUp();

    Sprite iconPicture;
    Sprite pattern;
    Sprite buyPicture;
    Sprite buyDonePicture;
    Sprite coinPicture;
    Sprite completePicture;
    Sprite levelOnPicture;
    Sprite levelOffPicture;
    Sprite keyPicture;
    std::string buyCaption;
    // Shown as it stands, not a text key.
    std::string price;
    std::string titleKey;
    std::string descKey;
    // Put at the title's and the description's marks.
    std::string param;
    int type = kHeader;
    // 0 to 1.
    float pressAnim = 0.0f;
    // 1 while a touch that began on the button is held.
    int buyPressed = 0;
    bool complete = false;
    // The buy box as it was when the press began.
    Box2 pressBox;
    Box2 buyBox;
    int maxLevel = 8;
    int level = 3;
    int id = -1;
    bool focused = false;
    bool keyDown = false;
    CDelegate1<void, ShopWindow::ShopItem*> onBuy;

private:
    void Buy();
    // The caption of the kind's button.
    const char* Caption() const;
    void DrawButton(float x, float y, float h, float a);
    void DrawTexts(float x, float y, float h, float a);
    void DrawLevels(float x, float y, float h, float a);
    void DrawPrice(float x, float y, float h, float a);
    // Blend mode 3 at full alpha, else 0.
    void SetBlend(float a);
};
