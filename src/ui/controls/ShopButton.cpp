/*
 * Builds a Button with no hit box offset and loads one extra sprite beside it.
 */
#include "ui/controls/ShopButton.h"

ShopButton::ShopButton(const Vector2& p, const std::string& pictureName, const std::string& key)
    : Button(p, pictureName, key, Vector2(0.0f, 0.0f))
{
    circle.Load("shop_circle.png.32");
}

ShopButton::~ShopButton() = default;
