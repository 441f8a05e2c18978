#pragma once

#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/core/Vector2.h"

// Decides which part of the level is on screen. A per-level manager: the
// world makes it first when a level loads and deletes it with the level.
class Camera : public BaseManager {
public:
    enum Mode { kFollow = 0, kScriptedMove = 1, kFlyBack = 2 };

    explicit Camera(const Box2& levelBox);
    ~Camera() override;

    // The current camera; null while no level is loaded.
    static Camera* Instance();
    std::string GetClassName() const override;

    void Update();
    // The follow step alone, on the engine's frame time.
    void UpdateGE();

    // The hero's feet point, every frame.
    void SetHeroPos(const Vector2& feet, bool = false);
    // Ground contacts under the hero aim the follow line.
    void SetDownCDPos(const Vector2& ground);
    void SetDownCDPosTimed(float y);
    void SetDownCDPosFast(const Vector2& ground);
    void SetDefYOfs();
    void SetMinYFly(bool = false);
    void SetDownMinFast(float x);
    void EnableJolting(float strength, float time);
    void EnableCameraPlus();
    void EnableCameraMinus();

    // Centres the view on the point, kept inside the level.
    void SetCameraPos(const Vector2& centre);
    void Scale(float zoom, const Vector2& centre);

    // A scripted move: false when one is already running.
    bool MoveCameraBegin();
    void MoveCameraLoop(const Vector2& origin);
    void MoveCameraEnd();
    bool isMove() const;
    void MoveScaled(const Vector2& point, float factor);
    void ResetCamera();

    // The visible area; while zoomed out it grows about its centre by 1/zoom.
    Box2 GetBox() const;
    // The world area that BeginDraw puts on the screen, zoomed in or out
    // (the shake left aside).
    Box2 GetShownBox() const;

    void BeginDraw() const;
    void EndDraw() const;
    void BeginDrawNoScaled() const;
    void EndDrawNoScaled() const;
    void BeginPostDraw() const;
    void EndPostDraw() const;

    Vector2 view_origin;  // world position of the view's bottom-left corner
    float follow_line = 0.0f;
    float settled_follow_line = 0.0f;
    float follow_target = 0.0f;
    Vector2 level_min;
    Vector2 level_max;
    float zoom = 1.0f;
    Vector2 zoom_centre;
    float held_ground = 0.0f;
    int hold_counter = 0;
    float zoom_value = 1.0f;
    float zoom_target = 1.0f;
    float y_offset;
    float y_offset_target;
    float shake_time = 0.0f;
    float shake_strength = 0.0f;
    int fast_follow = 0;
    Vector2 move_target;
    Vector2 move_point;
    Vector2 fly_back_target;
    int mode = kFollow;
    Vector2 scaled_move_point;
    float scaled_move_factor = 1.0f;

private:
    // The move BeginDraw adds before the view's origin for the zoom.
    Vector2 ZoomShift() const;
    static float DefaultYOffset();
    void EaseYOffset(float dt);
    void FollowStep(float dt);
    void MoveStep(float dt);
    void FlyBackStep(float dt);
    float HeldHeight(float groundY);
    void ClampOrigin();
    void PlaceViewBox();
    float Shake() const;

    Box2 view_box;
    // The last feet point the hero reported; the fly-back aims at it.
    Vector2 hero_feet;
};
