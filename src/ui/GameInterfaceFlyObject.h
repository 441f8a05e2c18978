#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "app/events/CDelegate.h"
#include "graphics/AnimatedSprite.h"

// One icon flying from a pick-up's place on the screen into its counter of
// the head-up display in a third of a second; on arrival it raises its event
// with its value and marks the spot with a particle effect. The display
// launches, owns, updates, draws and deletes the icons.
class GameInterfaceFlyObject final {
public:
    static constexpr int kHeart = 0;
    static constexpr int kLife = 1;
    static constexpr int kCoin = 2;
    // A life without a picture: a trail of stars instead.
    static constexpr int kLifeTrail = 3;

    GameInterfaceFlyObject(int kind, const Vector2& start, const Vector2& target, AnimatedSprite& picture);
    GameInterfaceFlyObject(int kind, const Vector2& start, const Vector2& target);
    GameInterfaceFlyObject(const GameInterfaceFlyObject&) = delete;
    GameInterfaceFlyObject& operator=(const GameInterfaceFlyObject&) = delete;

    // One frame of flight; the arrival fires in the frame the icon reaches
    // its target.
    void Update();
    void Draw();
    // At the target, to be deleted.
    bool IsArrived() const;
    virtual std::string GetClassName() const;

    AnimatedSprite picture;
    Vector2 start;
    Vector2 target;
    Vector2 pos;
    // 1 at launch, falling to 0.
    float flight = 1.0f;
    int kind = kHeart;
    float scale = 1.0f;
    CDelegate1<void, int> onArrive;
    int value = 0;

private:
    void Arrive();
    void LeaveStar();
};
