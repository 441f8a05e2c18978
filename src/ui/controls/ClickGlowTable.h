#pragma once

#include <string>

#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// An on/off toggle: a tap flips it and tells the window the new state.
// Setting isOn directly, as a window does from the saved settings, tells
// nobody.
class ClickGlowTable : public Control {
public:
    // The third name is not used; the hit box is the on picture's size at
    // the scale.
    ClickGlowTable(const Vector2& p, const std::string& offPictureName,
                   const std::string& onPictureName, const std::string& unused, float scale);
    ~ClickGlowTable() override;

    void Update() override;
    void Draw(const Vector2& v, float alpha) override;
    void OnMouseMove(const Vector2&) override {}
    void OnMouseDown(const Vector2&) override {}
    bool isFocus() const override { return focused; }
    bool canFocus() const override { return focusable; }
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
    void OnClick() override;
    // Both tests take the box as it is: no margin for the release.
    bool TestInsersection(const Vector2& p) const override;
    bool TestInsersection2(const Vector2& p) const override;
    void Move(const Vector2& d) override;

    Sprite onPicture;
    Sprite offPicture;
    bool isOn = false;
    Box2 hitBox;
    float scale = 1.0f;
    // Text keys; an empty onLabel shows no label at all.
    std::string onLabel;
    std::string offLabel;
    int labelFont = 0;
    float labelDy = 0.0f;
    bool focusable = true;
    // 0 none, 1 A, 2 B, 3 D, 4 C.
    int key = 0;
    Sprite keyPictures[4];
    Vector2 badgeDir = Vector2(1.0f, 1.0f);
    CDelegate1<void, bool> onToggle;

private:
    void Recentre();
    // A key press starts a press from rest.
    void Arm();
    // A key release of a key the toggle answers: a press becomes a click,
    // anything else is dropped.
    void Release();
};
