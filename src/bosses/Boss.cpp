/*
 * Supplies the steps that concrete bosses call from their constructors, Update and contact
 * handlers. A hit goes through DecLife, which lowers lives; PostDraw reads that count each frame
 * to slide the health bar and hand it to the display's listeners, and OnDead closes the level. The
 * introduction and the dying run on a timer that the caller owns and passes by reference. The
 * static helpers keep nothing between calls.
 */
#include "bosses/Boss.h"

#include <ode/objects.h>

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "bosses/UprightMotor.h"
#include "app/core/Countdown.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/Sprite.h"
#include "hero/Hero.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelWindows.h"

namespace {

constexpr int32_t kStartLives = 7;
constexpr float kCameraOffset = 180.0f;
// The introduction's camera glide, in engine time.
constexpr float kIntroRate = 2.0f;
// Just under 1, so that the exact test for 1 in Introduce opens the dialog once and the following
// frames count down.
constexpr float kFirstIntroFrame = 0.999f;
constexpr float kPi = 3.14159265f;
constexpr float kBlinkFrequency = 15.0f * kPi;

// The dying bosses' last cry, this long before their timer runs out.
constexpr float kDeadSound = 3.0f;

// A floating boss's body.
constexpr float kAfloatMass = 400.0f;
constexpr float kAfloatFriction = 1.0f;
constexpr uint32_t kAfloatMask = 911;
constexpr uint32_t kAfloatCategory = 2;
constexpr uint32_t kAfloatExclusion = 3;

// A fresh fight is written with these values.
constexpr float kRecordInt1 = 5.0f;

}  // namespace

Boss::Boss(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    lives = maxLives = kStartLives;
    barHide = 1.0f;
    completed = false;
    if (Camera* camera = Camera::Instance())
        camera->SetDownMinFast(kCameraOffset);
    if (Game* game = Game::Instance()) {
        game->boss_level = true;
        if (game->loading)
            ++game->enemies_total;
    }
}

Boss::~Boss()
{
    DXRenderSystem::clearCache();
}

void Boss::PostDraw()
{
    const bool away = LevelWindows::DialogShown() || lives == 0;
    const float dt = Game::IsSet() ? Game::Instance()->GetDeltaTime() : GameEngine::GetDeltaTime();
    // At 2 a second the full slide takes half a second; the clamp lets it rest at either end.
    barHide = std::clamp(barHide + (away ? kBarRate : -kBarRate) * dt, 0.0f, 1.0f);
    portrait.Update();
    if (lives == 0)
        portrait.SetCurFrame(0);
    DisplayEvents* display = DisplayEvents::Current();
    if (display && display->boss_drawn.Count() > 0) {
        // The bar carries the address of this local copy, so a listener may use the picture only
        // while Raise runs.
        Sprite frame = portrait.GetCurFrame();
        display->boss_drawn.Raise(BossBar{&frame, lives, maxLives, barHide});
    }
}

bool Boss::DecLife()
{
    --lives;
    if (lives == 0) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlayBackground("");
    } else {
        OnChangeLives();
    }
    // Read again after OnChangeLives, so a count changed by an override decides the answer. Only
    // exactly 0 is the last life, so a caller must stop calling once this has returned true.
    if (lives != 0)
        return false;
    if (Hero* hero = Hero::Instance())
        hero->SetImm2();
    return true;
}

void Boss::OnDead()
{
    if (completed)
        return;
    // Set before the rest, so repeated calls from a dying state neither count the kill nor open
    // the results twice.
    completed = true;
    if (Game* game = Game::Instance())
        game->IncCFR(obj_num);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->show.Raise(false);
    if (Hero* hero = Hero::Instance())
        hero->Pause();
    LevelWindows::ShowResults();
}

void Boss::NeedFrames(size_t count) const
{
    if (points.size() < count)
        AppError("%s frames size < %d", GetClassName().c_str(), static_cast<int>(count));
}

bool Boss::ResumesFight() const
{
    const PlayersManager* players = PlayersManager::Instance();
    // GetClassName is virtual and answers for the class under construction, so a derived
    // constructor gets its own name here, while Boss's constructor would get "Boss".
    return players && players->GetString1() == GetClassName();
}

void Boss::RecordFight() const
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SetExtData(0.0f, 0.0f, kRecordInt1, 0.0f, GetClassName(), "");
}

void Boss::GlideCamera(float timer, const Box2& body, float lift)
{
    Camera* camera = Camera::Instance();
    Hero* hero = Hero::Instance();
    if (!camera || !hero)
        return;
    if (introCamera.LengthSq() < 0.0001f)
        introCamera = camera->GetBox().GetCentre();
    const Vector2 target = (hero->GetAABB().GetCentre() + body.GetCentre()) * 0.5f + Vector2(0.0f, lift);
    // With the timer at 1 the camera sits on target, at 0.25 it is three quarters of the way back
    // to introCamera, and at 0 it has arrived.
    camera->SetCameraPos(target + (introCamera - target) * (1.0f - timer));
}

void Boss::StartBossDialog(const Vector2& heroAnchor, const Vector2& bossAnchor)
{
    LevelWindows::ShowBossDialog(heroAnchor, bossAnchor);
    if (Hero* hero = Hero::Instance())
        hero->Pause();
}

bool Boss::Introduce(float& timer, const Box2& body, float lift, const Vector2& heroOffset, const Vector2& bossOffset)
{
    GlideCamera(timer, body, lift);
    Hero* hero = Hero::Instance();
    // The caller must start the timer at exactly 1.0f, or no dialog opens. From 0.999 the glide
    // then lasts about half a second of engine time.
    if (timer == 1.0f) {
        const Box2 heroBox = hero ? hero->GetAABB() : body;
        StartBossDialog(Vector2(heroBox.min.x, heroBox.max.y) + heroOffset,
                        Vector2(body.min.x, body.max.y) + bossOffset);
        timer = kFirstIntroFrame;
        return false;
    }
    CountDown(timer, kIntroRate * GameEngine::GetDeltaTime());
    if (timer != 0.0f)
        return false;
    if (hero)
        hero->Unpause();
    return true;
}

float Boss::Blink(float cooldown)
{
    // The sine of 0 is not above 0, so without the first test a boss with no cooldown would stay
    // invisible.
    return cooldown == 0.0f || std::sin(cooldown * kBlinkFrequency) > 0.0f ? 1.0f : 0.0f;
}

void Boss::DrawFlash(Sprite frame, const Vector2& corner, float flashTimer)
{
    if (flashTimer == 0.0f || !frame.texture)
        return;
    const float s = std::sin(flashTimer * kPi);
    const unsigned blend = frame.blend;
    frame.blend = DXRenderSystem::kBlendAdditive;
    frame.Draw(corner, 1.0f, 0.0f, 0.0f, s);
    frame.Draw(corner, 1.0f, 0.5f, 0.5f, s);
    frame.Draw(corner, 1.0f, 0.5f, 0.5f, s);
    frame.blend = blend;
}

bool Boss::TouchHurts(Hero& hero, const Box2& body, const Vector2& point)
{
    return hero.GetVelocity().y < 0.0f || hero.GetAABB().GetCentre().y < body.GetCentre().y || hero.CanJump() ||
           hero.TestUpIntersection(point);
}

bool Boss::RunDown(float& timer, float rate)
{
    CountDown(timer, rate * FrameDeltaTime());
    // Stays true on later calls until the caller sets the timer again.
    return timer == 0.0f;
}

float Boss::DyingStep(float& timer)
{
    const float before = timer;
    CountDown(timer, FrameDeltaTime());
    if (Passes(before, timer, kDeadSound))
        PlayEverywhere("BossDead");
    return before;
}

void Boss::JoinAfloat(PhysicsObject& body, UprightMotor& upright)
{
    body.SetFriction(kAfloatFriction);
    body.SetContactMasks(0.0f, kAfloatMask, kAfloatMask, kAfloatCategory, kAfloatExclusion);
    body.GetObject()->properties.mass = 0.0f;
    body.SetMass(kAfloatMass);
    PhysicsSystem::Instance()->Add(&body);
    upright.Lock(body);
    dBodySetGravityMode(body.GetObject()->GetBody(), 0);
}

void Boss::TurnAtWall(float& direction, float& turnTimer, int& left, int& right)
{
    if (turnTimer != 0.0f)
        return;
    // Only the side it runs toward is looked at: direction -1 with left at 2 gives left 0,
    // direction 1 and turnTimer 1. Clearing the counter keeps this contact from causing another
    // turn, and none starts until the caller has run turnTimer down to 0.
    if (direction < 0.0f && left != 0) {
        left = 0;
        direction = 1.0f;
        turnTimer = 1.0f;
    } else if (direction > 0.0f && right != 0) {
        right = 0;
        direction = -1.0f;
        turnTimer = 1.0f;
    }
}

void Boss::Exclude(PhysicsObject& body, uint32_t bits, bool on)
{
    uint32_t& exclusion = body.GetObject()->properties.exclusion;
    // Other bits stay as they are: 0x80000001 with bits 4 becomes 0x80000005, and taking 4 away
    // gives 0x80000001 back.
    exclusion = on ? exclusion | bits : exclusion & ~bits;
}

void Boss::Play(const std::string& id, const Vector2& at)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(id, at, 1.0f);
}

void Boss::PlayEverywhere(const std::string& id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(id, 1.0f, false);
}
