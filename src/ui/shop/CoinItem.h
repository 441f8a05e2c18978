#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/shop/CoinsWindow.h"

// One offer row of the not-enough-coins window: a bar with the offer's
// icon, title, description, price text and a button. It keeps the button's
// touch area from its last drawing and turns a touch that begins and ends on
// the button (or key A on the focused row) into its click event. Rows are
// kept by value: a copy shares the click event's delegates.
class CoinsWindow::CoinItem {
public:
    CoinItem(const std::string& titleKey, const std::string& descKey, const std::string& price,
             const std::string& icon, int id);

    // The row centred at pos.
    void Draw(const Vector2& pos, float alpha);
    // The price text.
    void DrawNoM(const Vector2& pos, float alpha);
    void OnTouchBeg(const Vector2& p);
    void OnTouchMove(const Vector2&) {}
    void OnTouchEnd(const Vector2& p);
    void OnADown() { keyDown = true; }
    void OnAUp();
    // A title longer than a line breaks before each " (".
    static std::string BreakTitle(const std::string& title);

    Box2 hitBox;
    std::string titleKey;
    std::string descKey;
    // A text key.
    std::string price;
    int id = 0;
    Sprite iconPicture;
    Sprite buyPicture;
    Sprite backPicture;
    float pressAnim = 0.0f;
    int buyPressed = 0;
    Sprite keyPicture;
    bool focused = false;
    bool keyDown = false;
    std::string buyCaption;
    // Put at the description's marks.
    std::string param;
    CDelegate1<void, CoinsWindow::CoinItem*> onBuy;

private:
    void Click();
};
