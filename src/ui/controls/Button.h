#pragma once

#include <deque>
#include <string>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// The push button of every window: a picture with a drop shadow that grows
// while pressed, an optional text label, a click event bound to the window's
// handler, and the gamepad focus with its key badges.
class Button : public Control {
public:
    // key values: the gamepad key that clicks the button.
    static constexpr int kNoKey = 0;
    static constexpr int kKeyA = 1;
    static constexpr int kKeyB = 2;
    static constexpr int kKeyD = 3;
    static constexpr int kKeyC = 4;

    // The hit box is the picture's unscaled size, centred at p + boxOffset.
    Button(const Vector2& p, const std::string& pictureName, const std::string& key,
           const Vector2& boxOffset);
    ~Button() override;

    void Draw(const Vector2& v, float alpha) override;
    bool isFocus() const override { return focused; }
    // A button parked off-screen to the left cannot take the focus.
    bool canFocus() const override;
    void setFocus() override;
    void unsetFocus() override { focused = false; }
    void onA() override;
    void onB() override;
    void onC() override;
    void onD() override;
    void onAUp() override;
    void onBUp() override;
    void onCUp() override;
    void onDUp() override;
    void SetOfs(const Vector2& o) override;
    void SetPos(const Vector2& p) override { basePos = p; }
    void OnClick() override;
    bool TestInsersection(const Vector2& p) const override;
    // The release test forgives a finger that drifted a little.
    bool TestInsersection2(const Vector2& p) const override;
    void Move(const Vector2& d) override;
    std::string GetClassName() const override;

    // The hit box is kept.
    void SetTexture(const std::string& name);
    void SetText(const char* key, const std::string& arg);
    // A button has no pushed picture: pressing scales it up.
    void SetPushSprite(const std::string&) {}
    void UpdateOfsList(float a);

    Sprite picture;
    std::string textKey;
    std::string caption;
    std::string textArg;
    std::deque<Vector2> offsetList;
    float offsetPhase = 0.0f;
    Box2 hitBox;
    float alphaMul = 1.0f;
    bool noShadow = false;
    // Text key printed over the button; empty for none.
    std::string label;
    int labelFont = 0;
    float labelDy = 0.0f;
    bool focusable = true;
    int key = kNoKey;
    Sprite keyPictures[4];
    Vector2 badgeDir = Vector2(1.0f, 1.0f);
    // Only x is used.
    Vector2 scale = Vector2(1.0f, 1.0f);
    Vector2 boxOfs;
    CDelegate0<void> onClick;

protected:
    // Whether the button answers the key, by focus or by its own key.
    bool AnswersA() const { return focused || key == kKeyA; }
    void KeyDown();
    void KeyUp();
    // The picture's half size, unscaled.
    Vector2 HalfSize() const;
};
