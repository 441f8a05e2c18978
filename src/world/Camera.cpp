#include "world/Camera.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "graphics/DXRenderSystem.h"
#include "world/LevelHero.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;

// The camera's answer to the engine's view-box query, installed only while
// the camera is the current one.
Box2 CurrentViewBox()
{
    return Camera::Instance()->GetBox();
}

// The screen height the level views are laid out for; taller screens centre it.
constexpr float kDesignHeight = 600.0f;
// How far above the view's top edge the hero's feet sit, by default and in
// flight.
constexpr float kDefaultFeetOffset = 120.0f;
constexpr float kFlightFeetOffset = 240.0f;
// The feet offset eases towards its target: its speed per distance, over
// which distance, and its fastest multiple.
constexpr float kOffsetEaseSpeed = 100.0f;
constexpr float kOffsetEaseDistance = 150.0f;
constexpr float kOffsetEaseMost = 2.0f;
// The follow line eases towards the ground: its speed, over which distance it
// reaches it, and how much faster after a fast call.
constexpr float kFollowSpeed = 250.0f;
constexpr float kFollowDistance = 100.0f;
constexpr float kFastFollow = 1.5f;
// The hero may drop this far below the follow line before the view follows.
constexpr float kFallLead = 150.0f;
// How many frames a timed ground height holds.
constexpr int kHoldFrames = 3;
// Zoom: how fast it eases, and the zoomed-out value.
constexpr float kZoomRate = 0.1f;
constexpr float kZoomedOut = 0.7f;
// A scripted move: its speed and the distance over which it slows down.
constexpr float kMoveSpeed = 1300.0f;
constexpr float kMoveSlowing = 400.0f;
// The flight back to the hero: its speed, the part of the way between which
// its speed curve runs (it never stands still at either end), and how close
// counts as arrived.
constexpr float kFlyBackSpeed = 1200.0f;
constexpr float kFlyBackCurveFrom = 0.1f;
constexpr float kFlyBackCurveTo = 0.9f;
constexpr float kFlyBackArrived = 0.5f;
// A move has passed its target once the direction turned this much (squared).
constexpr float kOvershootSq = 1e-4f;
// The shake: how fast it runs out and its frequency.
constexpr float kShakeDecay = 2.0f;
constexpr float kShakeFrequency = 5.0f;

float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

Vector2 Unit(const Vector2& v, float length)
{
    return v / (length + 1e-7f);
}

void SetHeroPaused(bool paused)
{
    if (LevelHero* hero = LevelHero::Instance())
        hero->paused = paused;
}

}  // namespace

Camera::Camera(const Box2& levelBox)
    : level_min(levelBox.min), level_max(levelBox.max), y_offset(DefaultYOffset()),
      y_offset_target(DefaultYOffset()),
      view_box(Vector2(DXRenderSystem::screen_size.x, kDesignHeight), Vector2(0.0f, 0.0f))
{
    Current<Camera>::Set(this);
    GameEngine::SetViewBoxQuery(CurrentViewBox);
}

Camera::~Camera()
{
    if (Current<Camera>::Get() == this) {
        Current<Camera>::Set(nullptr);
        GameEngine::SetViewBoxQuery(nullptr);
    }
}

Camera* Camera::Instance()
{
    return Current<Camera>::Get();
}

std::string Camera::GetClassName() const
{
    return "Camera";
}

float Camera::DefaultYOffset()
{
    return (DXRenderSystem::screen_size.y - kDesignHeight) * 0.5f + kDefaultFeetOffset;
}

void Camera::Update()
{
    if (fast_follow != 0)
        --fast_follow;
    const float dt = FrameDeltaTime();
    view_box.Set1(view_box.GetCentre(), DXRenderSystem::screen_size * 0.5f);
    if (shake_time > 1e-6f) {
        shake_time -= kShakeDecay * dt;
        if (shake_time <= 0.0f)
            shake_time = 1e-8f;  // reads 0 the frame after
    } else {
        shake_time = 0.0f;
    }
    EaseYOffset(dt);
    if (mode == kFollow)
        FollowStep(dt);
    else if (mode == kScriptedMove)
        MoveStep(dt);
    else if (mode == kFlyBack)
        FlyBackStep(dt);
}

void Camera::UpdateGE()
{
    mode = kFollow;
    view_box.Set1(view_box.GetCentre(), DXRenderSystem::screen_size * 0.5f);
    const float dt = GameEngine::GetDeltaTime();
    EaseYOffset(dt);
    FollowStep(dt);
}

void Camera::EaseYOffset(float dt)
{
    if (y_offset == y_offset_target)
        return;
    const float s = Sign(y_offset_target - y_offset);
    const float ease = std::min(std::fabs(y_offset_target - y_offset) / kOffsetEaseDistance, kOffsetEaseMost);
    y_offset += s * kOffsetEaseSpeed * ease * dt;
    if (Sign(y_offset_target - y_offset) != s)
        y_offset = y_offset_target;
}

void Camera::FollowStep(float dt)
{
    const float d = follow_target - settled_follow_line;
    const float s = Sign(d);
    float step = s * kFollowSpeed * dt * std::min(std::fabs(d) / kFollowDistance, 1.0f);
    if (fast_follow != 0)
        step *= kFastFollow;
    follow_line = settled_follow_line = follow_line + step;
    if (Sign(follow_target - follow_line) != s)
        follow_line = settled_follow_line = follow_target;

    const bool settledAtOne = zoom_value == zoom_target && zoom_target == 1.0f;
    if (!settledAtOne) {
        if (zoom_value < zoom_target)
            zoom_value = std::min(zoom_value + kZoomRate * dt, zoom_target);
        else if (zoom_value > zoom_target)
            zoom_value = std::max(zoom_value - kZoomRate * dt, zoom_target);
        zoom = zoom_value;
        zoom_centre = GetBox().GetCentre();
    }
    if (hold_counter != 0)
        --hold_counter;
}

void Camera::MoveStep(float dt)
{
    const Vector2 d = move_target - move_point;
    const float length = d.Length();
    const Vector2 u = Unit(d, length);
    const float f = std::clamp(length / kMoveSlowing, 0.0f, 1.0f);
    move_point += u * kMoveSpeed * dt * f;
    const Vector2 rest = move_target - move_point;
    if ((Unit(rest, rest.Length()) - u).LengthSq() >= kOvershootSq)
        move_point = move_target;
    view_origin = move_point;
    PlaceViewBox();
}

void Camera::FlyBackStep(float dt)
{
    const Vector2 half = DXRenderSystem::screen_size * 0.5f;
    follow_line = settled_follow_line = follow_target = hero_feet.y;
    fly_back_target = Vector2(hero_feet.x - half.x, hero_feet.y - y_offset);
    const Vector2 d = fly_back_target - move_point;
    const float r = d.Length();
    const float t = (fly_back_target - move_target).Length() + 0.01f;
    const float k = std::sqrt(std::fabs(std::sin(kPi * std::clamp(r / t, kFlyBackCurveFrom, kFlyBackCurveTo))));
    const Vector2 u = Unit(d, r);
    move_point += u * kFlyBackSpeed * dt * k;
    const Vector2 rest = fly_back_target - move_point;
    // Also ends once close: a target that moves with the hero could otherwise
    // keep the overshoot test from ever firing.
    if ((Unit(rest, rest.Length()) - u).LengthSq() >= kOvershootSq || rest.Length() < kFlyBackArrived) {
        move_point = fly_back_target;
        mode = kFollow;
        SetHeroPaused(false);
    }
    view_origin = move_point;
    PlaceViewBox();
}

void Camera::SetHeroPos(const Vector2& feet, bool)
{
    hero_feet = feet;
    if (mode != kFollow)
        return;
    const Vector2 size = DXRenderSystem::screen_size;
    view_origin.x = feet.x - size.x * 0.5f;
    if (feet.y < follow_line + y_offset) {
        follow_line = settled_follow_line = view_origin.y = feet.y - y_offset;
    } else {
        if (feet.y - size.y * 0.5f > follow_line + kFallLead)
            follow_line = feet.y - size.y * 0.5f - kFallLead;
        view_origin.y = follow_line;
    }
    ClampOrigin();
    PlaceViewBox();
}

float Camera::HeldHeight(float groundY)
{
    if (hold_counter != 0)
        return held_ground;
    held_ground = groundY;
    return groundY;
}

void Camera::SetDownCDPos(const Vector2& ground)
{
    if (mode == kFollow) {
        follow_target = HeldHeight(ground.y) - y_offset;
        return;
    }
    fly_back_target = Vector2(hero_feet.x - DXRenderSystem::screen_size.x * 0.5f, ground.y - y_offset);
}

void Camera::SetDownCDPosTimed(float y)
{
    if (mode != kFollow)
        return;
    hold_counter = kHoldFrames;
    held_ground = std::min(held_ground, y);
}

void Camera::SetDownCDPosFast(const Vector2& ground)
{
    if (mode != kFollow)
        return;
    follow_line = settled_follow_line = follow_target = HeldHeight(ground.y) - y_offset;
}

void Camera::SetDefYOfs()
{
    y_offset = y_offset_target = DefaultYOffset();
}

void Camera::SetMinYFly(bool)
{
    y_offset_target = y_offset;
    y_offset = (DXRenderSystem::screen_size.y - kDesignHeight) * 0.5f + kFlightFeetOffset;
}

void Camera::SetDownMinFast(float x)
{
    follow_line = y_offset = y_offset_target = (DXRenderSystem::screen_size.y - kDesignHeight) * 0.5f + x;
}

void Camera::EnableJolting(float strength, float time)
{
    shake_strength = strength;
    shake_time = time;
}

void Camera::EnableCameraPlus()
{
    zoom_target = 1.0f;
}

void Camera::EnableCameraMinus()
{
    zoom_target = kZoomedOut;
}

void Camera::SetCameraPos(const Vector2& centre)
{
    view_origin = centre - view_box.GetHalfSize();
    ClampOrigin();
    PlaceViewBox();
}

void Camera::Scale(float zoom_, const Vector2& centre)
{
    zoom = zoom_;
    zoom_centre = centre;
}

bool Camera::MoveCameraBegin()
{
    if (mode != kFollow)
        return false;
    mode = kScriptedMove;
    move_target = move_point = fly_back_target = view_origin;
    SetHeroPaused(true);
    return true;
}

void Camera::MoveCameraLoop(const Vector2& origin)
{
    if (mode == kScriptedMove)
        move_target = origin;
}

void Camera::MoveCameraEnd()
{
    if (mode == kScriptedMove)
        mode = kFlyBack;
}

bool Camera::isMove() const
{
    return mode == kScriptedMove || mode == kFlyBack;
}

void Camera::MoveScaled(const Vector2& point, float factor)
{
    scaled_move_point = point;
    scaled_move_factor = factor;
}

void Camera::ResetCamera()
{
    zoom = zoom_value = zoom_target = 1.0f;
    zoom_centre = Vector2(0.0f, 0.0f);
    held_ground = 0.0f;
    hold_counter = 0;
    shake_time = shake_strength = 0.0f;
    move_target = move_point = fly_back_target = Vector2(0.0f, 0.0f);
    mode = kFollow;
    SetDefYOfs();
}

Box2 Camera::GetBox() const
{
    if (zoom >= 1.0f)
        return view_box;
    Box2 box;
    box.Set1(view_box.GetCentre(), view_box.GetHalfSize() / zoom);
    return box;
}

float Camera::Shake() const
{
    return shake_time * shake_strength * std::sin(kShakeFrequency * kPi * shake_time);
}

Vector2 Camera::ZoomShift() const
{
    if (zoom == 1.0f)
        return Vector2(0.0f, 0.0f);
    const Vector2 b = GetBox().GetCentre();
    return -(DXRenderSystem::screen_size * 0.5f - (b - zoom_centre) * 0.5f) * (1.0f - 1.0f / zoom);
}

void Camera::BeginDraw() const
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    if (zoom != 1.0f)
        GameEngine::Scale(zoom, zoom);
    const Vector2 k = ZoomShift();
    GameEngine::Translate(k.x - view_origin.x, k.y + Shake() - view_origin.y);
}

Box2 Camera::GetShownBox() const
{
    const Vector2 min = view_origin - ZoomShift();
    return Box2(min + DXRenderSystem::screen_size * (1.0f / zoom), min);
}

void Camera::EndDraw() const
{
    GameEngine::PopMatrix();
}

void Camera::BeginDrawNoScaled() const
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
    GameEngine::Translate(-view_origin.x, Shake() - view_origin.y);
}

void Camera::EndDrawNoScaled() const
{
    GameEngine::PopMatrix();
}

void Camera::BeginPostDraw() const
{
    GameEngine::PushMatrix();
    GameEngine::LoadIdentity();
}

void Camera::EndPostDraw() const
{
    GameEngine::PopMatrix();
}

// When the level is smaller than the screen the upper limit wins.
void Camera::ClampOrigin()
{
    const Vector2 size = DXRenderSystem::screen_size;
    view_origin.x = std::max(view_origin.x, level_min.x);
    view_origin.y = std::max(view_origin.y, level_min.y);
    if (view_origin.x + size.x > level_max.x)
        view_origin.x = level_max.x - size.x;
    if (view_origin.y + size.y > level_max.y)
        view_origin.y = level_max.y - size.y;
}

void Camera::PlaceViewBox()
{
    const Vector2 half = DXRenderSystem::screen_size * 0.5f;
    view_box.Set1(view_origin + half, half);
}
