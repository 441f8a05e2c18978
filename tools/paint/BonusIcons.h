#pragma once

#include <string>

#include "Colour.h"

// The pick-ups and the bonus icons that stand for them, drawn centred in a
// circle of radius r: each reads as what it gives. t (0..1) turns or
// pulses it for animation frames.
namespace BonusIcons {

// The t of a still picture: a coin face on.
constexpr double kRest = 0.5;

enum class Icon { Coin, SmallCoin, SilverCoin, Heart, HeartPlus, DoubleCoin, Wings, Boots, Shield, Magnet, Ring, Doughnut,
                  Balloon, Bag, Nut, Star, Gem, Swim, Gift };

// The icon a name speaks of; Gift when none.
Icon Of(const std::string& lowerName);
// The name tells a crystal's colour.
void Draw(cairo_t* cr, Icon icon, double cx, double cy, double r, double t, const std::string& name = std::string());
// A gold coin seen turned by t (0 and 1 face on, 0.5 edge on).
void Coin(cairo_t* cr, double cx, double cy, double r, double t, bool silver);

} // namespace BonusIcons
