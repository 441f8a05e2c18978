#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "ui/controls/Control.h"

// A row of three pictures, one of them selected by a press on it; the
// others are drawn darkened.
class ComboBox3 : public Control {
public:
    ComboBox3(const std::string& picture0, const std::string& picture1, const std::string& picture2,
              const Vector2& p, const Vector2& step);
    ~ComboBox3() override;

    void Draw(const Vector2& v, float alpha) override;
    // Where the boxes overlap the later picture wins.
    void OnMouseDown(const Vector2& p) override;

    Sprite pictures[3];
    int selected = 0;
    // The first picture's centre.
    Vector2 origin;
    // From one picture's centre to the next.
    Vector2 step;
    float scale = 1.0f;
};
