#pragma once

// What the head-up display covers of an arena's 600-unit view on the
// 1280 x 720 window, in the view's units (1.2 pixels each): the status panel
// and the boss bar along the top end 135 pixels down; the shop's buttons
// down the right edge, 170 pixels wide, end 225 pixels down.
namespace HeadUpDisplay {
constexpr float kBand = 112.5f;
constexpr float kButtonsWidth = 141.7f;
constexpr float kButtonsDepth = 187.5f;
}  // namespace HeadUpDisplay
