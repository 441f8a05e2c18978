#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "ui/controls/Button.h"

// A push button that also holds the shop's round picture; it draws as a
// plain button.
class ShopButton : public Button {
public:
    ShopButton(const Vector2& p, const std::string& pictureName, const std::string& key);
    ~ShopButton() override;

    Sprite circle;
};
