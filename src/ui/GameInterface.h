#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "app/core/Vector2.h"
#include "app/events/BaseManager.h"
#include "app/events/DelegateProvider.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/Sprite.h"
#include "world/DisplayEvents.h"

class GameInterfaceFlyObject;

// The head-up display of a running level, a per-level manager: the hearts
// over their bar, the coin total and the score, the movement and jump pads,
// the pause button, the column of stored-bonus buttons and the icons flying
// into the counters. It keeps the level's life, heart and money counters,
// regenerates hearts, beats the last one, and slides out of view whenever a
// window, a story dialog, a pause or the hero's death takes the screen. The
// hero and the bosses draw their indicators through it.
class GameInterface : public BaseManager {
public:
    static constexpr int kMaxHeartSlots = 10;
    static constexpr int kBonusButtons = 4;
    static constexpr int kMaxLives = 99;
    // Stored-bonus buttons, in column order.
    enum BonusButton { kBoots = 0, kImmortality = 1, kMagnet = 2, kRing = 3 };

    GameInterface();
    ~GameInterface() override;
    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

    // Null while no level exists.
    static GameInterface* Instance();
    std::string GetClassName() const override;

    // At the start of every frame, paused or not.
    void Update();
    // In the world's screen-space pass, over the level.
    void Draw();
    // The stored-bonus buttons' touches, in virtual-screen units.
    bool OnTouchBeg(const Vector2& point);
    bool OnTouchMove(const Vector2& point);
    bool OnTouchEnd(const Vector2& point);
    // The gamepad keys B, C, R and L: a tap on the first to fourth shown
    // stored-bonus button.
    void OnB();
    void OnC();
    void OnR();
    void OnL();

    // Slides the display in (true) or out, unless something else hides it.
    void Show(bool shown);
    bool IsShown() const { return showTarget == 0.0f; }

    void SetLivesCount(int n);
    // Refills the hearts to the player's heart slots; the count is not used.
    void SetEnergyCount(int);
    void SetMoneyCount(int n) { money = n; }
    // Arrival handlers of the flying icons; the life and heart arguments
    // are not used.
    void IncLife(int);
    void IncEnergy(int);
    void IncMoney(int value) { money += value; }
    // n hearts at once, up to the heart slots, each marked by an effect.
    void AddEnergy2(int n);
    // One heart less; a life is lost when none is left or when killed, and
    // the hearts are refilled. Answers whether a life was lost.
    bool DelEnergy(bool killed);
    void DelLife();
    // The screen point of heart slot i (beyond the last slot, the last one),
    // before the slide.
    Vector2 GetEnegryPos(int i) const;
    // The same point as the last update laid it out.
    Vector2 HeartSlotPos(int i) const;

    // A taken pick-up's icon flies from its world point to its counter,
    // which rises when it arrives. A coin also adds two coins to the
    // player's money at once.
    void AddEnergy(const Vector2& worldPos, AnimatedSprite& picture);
    void AddLife(const Vector2& worldPos, AnimatedSprite& picture);
    // A life that flies as a trail of stars.
    void AddLife(const Vector2& worldPos);
    void AddCoin(const Vector2& worldPos, AnimatedSprite& picture, int value);

    // One active-bonus indicator of the column under the hearts; t in 0..1
    // slides it in.
    void DrawBonus(Sprite& icon, float t, float row);
    // The boss's portrait and hearts under the display; t 0 shown, 1 out.
    void DrawBoss(Sprite& portrait, int lives, int maxLives, float t);

    // What the display answers the level through its events.
    void OnDying() { dyingFlag = 1; }
    void OnBossDrawn(const BossBar& bar);
    std::optional<int32_t> OnLivesAsked() { return lives; }
    int32_t OnHeartsAsked() { return hearts; }

    // The coin total as printed, and the width the layout gives it.
    static std::string MoneyText(int coins);
    static float MoneyTextWidth(const std::string& text);
    static int HeartSlots();

    // 1 while the hero plays its death (it sets it every frame); every
    // heart is drawn empty.
    int32_t dyingFlag = 0;
    int32_t lives = 0;
    int32_t hearts = 8;
    // Counted by the coin icons' arrivals; not drawn.
    int32_t money = 0;
    std::deque<GameInterfaceFlyObject*> flyIcons;
    // 0 in view, 1 out.
    float slide = 1.0f;
    float showTarget = 0.0f;
    // The last heart's beat phase, 1 falling to 0.
    float heartbeatTimer = 0.0f;
    // Owns the icons' arrival handlers.
    DelegateProvider delegates;
    // Progress toward the next regenerated heart, 0..1.
    float regenTimer = 0.0f;
    float gamepadTimer = 0.0f;
    Vector2 heartSlotPos[kMaxHeartSlots];
    Vector2 lifePoint;
    Vector2 coinPoint;
    // Where each stored-bonus button was last drawn; far off-screen while
    // hidden.
    Vector2 bonusPos[kBonusButtons];
    float bonusGlow[kBonusButtons] = {};
    float bonusCooldown[kBonusButtons] = {};
    int bonusPressed[kBonusButtons] = {};

    // Drawing state kept from level to level.
    static float moneyWidth;
    static float leftPress;
    static float rightPress;
    static float jumpPress;
    static float knobPress;
    static float hintAlpha;

private:
    // 1 while anything takes the screen from the display, else showTarget.
    float HideTarget() const;
    void Regenerate(float hide, float dt);
    void Slide(float hide, float dt);
    void Beat(float hide, float dt);
    void LayOut();
    void UpdateIcons();
    void Launch(GameInterfaceFlyObject* icon, void (GameInterface::*handler)(int));
    // The world point shown at a screen point while the camera is not zoomed.
    static Vector2 ScreenPoint(const Vector2& worldPos);

    void DrawBars();
    void DrawHearts();
    void DrawTexts(const std::string& moneyText);
    void EasePresses();
    void DrawControls();
    void ClearControls();

    // Subscribes to the display events of the world being built.
    void Subscribe();
    void LoadBonusPictures();
    void CoolDownBonuses();
    void DrawBonusColumn();
    bool BonusEnabled(int i) const;
    void Release(int i);
    // A tap on the k-th shown button.
    void TapShown(int k);

    Sprite line;
    Sprite heartFull;
    Sprite heartEmpty;
    Sprite pauseButton;
    AnimatedSprite coinAnimation;
    Sprite leftPad;
    Sprite rightPad;
    Sprite jumpButton;
    Sprite keyLetters[kBonusButtons];
    Sprite pauseKey;
    Sprite sliderTrack;
    Sprite sliderKnob;
    Sprite coinIcon;
    Sprite bonusBack;
    Sprite bonusBackDisabled;
    Sprite bonusIcons[kBonusButtons];
};

// One stored-bonus button's touch handling; centre is where it was drawn.
bool TouchBeg(const Vector2& centre, const Vector2& point, int& pressed, float& glow);
void TouchMove(const Vector2& centre, const Vector2& point, int& pressed, float& glow);
bool TouchEnd(const Vector2& centre, const Vector2& point, int& pressed, float& glow);
// The press glow rises while pressed and falls otherwise, in a tenth of a second.
void UpdateICOS(int pressed, float& glow);
