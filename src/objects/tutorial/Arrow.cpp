#include "objects/tutorial/Arrow.h"

#include <algorithm>
#include <cmath>

#include "app/engine/MyInput.h"
#include "app/log/Globals.h"
#include "graphics/SimpleSprite.h"
#include "hero/Hero.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/LevelWindows.h"

namespace {

constexpr size_t kPoints = 3;
constexpr float kViewGrowth = 128.0f;
constexpr float kFadeRate = 2.0f;
// It sways 10 units along its direction, about 1.3 times a second.
constexpr float kSway = 10.0f;
constexpr float kSwayRate = 8.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr const char* kControlsHint = "HELP_CONTROL";

bool IntroDialogInUse()
{
    return LevelWindows::IntroDialogPending();
}

// Whether a help point of the controls tutorial is active. Found once a
// world pass for all the arrows: each looking through the active objects
// itself would cost the arrows times the objects.
bool ControlsTutorialActive()
{
    static uint64_t pass = 0;
    static const Game* world = nullptr;
    static bool active = false;
    const Game* game = Game::Instance();
    if (game == world && Game::PassCount() == pass && pass != 0)
        return active;
    pass = Game::PassCount();
    world = game;
    active = false;
    for (GameObject* object : game ? game->GetObjectsView("HelpPoint") : std::deque<GameObject*>()) {
        const auto* help = dynamic_cast<LoadedGameObject*>(object);
        active = active || (help && help->tag == kControlsHint);
    }
    return active;
}

}  // namespace

Arrow::Arrow(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (points.size() != kPoints)
        AppError("Arrow frames size != 3");
    view_box.Set4(points, Vector2(kViewGrowth, kViewGrowth));
    trigger_box.Set3(points[0], points[1]);
    z_level = kZLevel;
    arrow_position = points[2] + Vector2(static_cast<float>(sprite.GetXSize()), static_cast<float>(sprite.GetYSize())) * 0.5f;
    if (sprite.texture)
        sprite.texture->keep = true;
}

// Outside the controls tutorial of the first level an arrow may always
// show; in it, once the player has steered left.
bool Arrow::MayShow()
{
    const LevelManager* levels = LevelManager::Instance();
    if ((levels && levels->GetCurLevelIndex() != 0) || controls_tried || IntroDialogInUse())
        return true;
    if (!ControlsTutorialActive())
        return true;
    const MyInput* input = MyInput::Instance();
    controls_tried = input && input->left;
    return controls_tried;
}

void Arrow::Update()
{
    const float dt = FrameDeltaTime();
    const Hero* hero = Hero::Instance();
    const bool inside = hero && hero->GetAABB().TestIntersection(trigger_box);
    const bool show = MayShow() && !IntroDialogInUse() && inside;
    alpha = std::clamp(alpha + (show ? kFadeRate : -kFadeRate) * dt, 0.0f, 1.0f);
}

void Arrow::Draw()
{
    if (IntroDialogInUse())
        return;
    const Game* game = Game::Instance();
    const float clock = game ? game->level_time : 0.0f;
    const float theta = rotation * kDegrees;
    const Vector2 sway = Vector2(std::cos(theta), std::sin(theta)) * (kSway * std::sin(kSwayRate * clock));
    sprite.SetFlip(flip_x, flip_y);
    sprite.DrawCR(arrow_position + sway, 1.0f, rotation, 1.0f, 1.0f, 1.0f, alpha);
}
