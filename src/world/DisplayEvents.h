#pragma once

#include <cstdint>
#include <optional>

#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"

class AnimatedSprite;
class Sprite;

// The boss's bar under the display: portrait, hearts and slide (0 shown,
// 1 out).
struct BossBar {
    Sprite* portrait = nullptr;
    int lives = 0;
    int maxLives = 0;
    float slide = 0.0f;
};

// What the level tells the head-up display and asks of it. The level code
// raises these on the world it lives in; the display of that world
// subscribes when it is made. Without a display nothing is shown and every
// question answers its default, so no level class needs the display itself.
struct DisplayEvents {
    // The events of the current world, or null while none exists.
    static DisplayEvents* Current();

    // Slides the display in (true) or out.
    CDelegate1<void, bool> show;
    CDelegate1<void, int> lives_set;
    // Refills the hearts; the count is not used.
    CDelegate1<void, int> energy_set;
    CDelegate1<void, int> money_set;
    // n hearts at once.
    CDelegate1<void, int> energy_given;
    // One heart less, or a life when killed; answers whether a life was lost.
    CDelegate1<bool, bool> energy_lost;
    // The hero plays its death this frame.
    CDelegate0<void> dying;
    // A taken pick-up's icon flies from its world point to its counter.
    CDelegate2<void, const Vector2&, AnimatedSprite&> heart_taken;
    CDelegate2<void, const Vector2&, AnimatedSprite&> life_taken;
    CDelegate3<void, const Vector2&, AnimatedSprite&, int> coin_taken;
    // An active-bonus indicator: icon, slide-in 0..1 and row.
    CDelegate3<void, Sprite&, float, float> bonus_drawn;
    CDelegate1<void, const BossBar&> boss_drawn;
    // The display's own frame: its update at the start of the world's frame,
    // its drawing in the screen-space pass.
    CDelegate0<void> update;
    CDelegate0<void> draw;
    // The display's lives (none without a display) and hearts (0 without).
    CDelegate0<std::optional<int32_t>> lives_asked;
    CDelegate0<int32_t> hearts_asked;

    // Forgets every subscriber.
    void Clear();
};
