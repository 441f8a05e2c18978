#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/core/Vector2.h"
#include "graphics/Sprite.h"
#include "ui/FlyWindow.h"

class Button;

// Comes up when a purchase needs more coins than the player has: it first
// asks whether the player wants more coins, then offers a reward video for
// them with the coins and the amount still missing. It flies out by itself
// once the coins reach the amount its opener needs, and otherwise by its
// back button or No; the purchase that opened it is not taken up again.
class CoinsWindow : public FlyWindow {
public:
    class CoinItem;

    static constexpr int kVideoId = 10;

    CoinsWindow();
    ~CoinsWindow() override;

    // Null until the window stack has made it.
    static CoinsWindow* Instance();
    std::string GetClassName() const override;

    // Flies out once the needed coins are there, then the flight; the world
    // map stays inert while the window is open.
    void Update() override;
    // The question, or the offer with its reward-video check.
    void Draw(const Vector2& v) override;
    // The buttons; the offer's row only while the offer shows.
    void OnTouchBeg(const Vector2& p) override;
    void OnTouchMove(const Vector2& p) override;
    void OnTouchEnd(const Vector2& p) override;
    bool OnRD() override;
    bool OnLU() override;
    void OnADown() override;
    void OnAUp() override;
    // The coins as they are, the question first, the focus on the first row.
    void OnShowWindow() override;
    // The flight out has ended: the window leaves the stack.
    void OnEndEndFly() override;

    void OnYes();
    void OnNo();
    void OnBack();
    // Starts a reward video; its coins come when a Draw learns it was watched.
    void OnShopFB(CoinItem* row);
    void DrawAgree(const Vector2& v);
    void DrawNoM() {}
    void OnFB() {}
    void OnTW() {}

    Sprite whitePicture;
    Sprite coinBackPicture;
    Sprite linePicture;
    int shownCoins = 0;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Button* backButton = nullptr;
    std::deque<CoinItem> coinRows;
    // What the opener needs; 0 for nothing.
    int neededCoins = 0;
    // false while the question shows, true for the offer.
    bool agreed = false;

private:
    void DrawOffer(const Vector2& v);
    Box2 QuestionPanel() const;
    void DrawCoins(float a);
    // Which buttons of the two states take input, and how they show.
    void ShowButtons(bool offer, float alpha);
    bool MoveFocus(int step);
    CoinItem* FocusedRow();
};
