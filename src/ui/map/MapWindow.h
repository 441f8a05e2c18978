#pragma once

#include <string>

#include "ui/Window.h"

class Button;
class ShopButton;

// The buttons over the world map: Menu, back to the title, in the lower
// left corner and Buy, the coin shop, in the lower right.
class MapWindow : public Window {
public:
    MapWindow();
    ~MapWindow() override;

    static MapWindow* Instance();

    // The buttons, with the Menu button held in its corner.
    void Update() override;
    // The back key does what Menu does.
    void OnBackButton() override;
    std::string GetClassName() const override;

    void OnMenuClick();
    void OnBuyClick();
    // Puts the Menu button back in its corner; the argument is not used.
    void SetOfs(float);

    Button* menuButton = nullptr;
    ShopButton* buyButton = nullptr;

};
