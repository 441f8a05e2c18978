// Damage, death and revival: the hurt and the kill, the angel that carries
// the hero back to its restore point while the world rewinds, and the revival.

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/engine/TouchPads.h"
#include "player/JNIMetods.h"
#include "app/core/Countdown.h"
#include "hero/Hero.h"
#include "hero/HeroShared.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/LevelManager.h"
#include "world/Messager.h"
#include "world/RestoreManager.h"
#include "world/DisplayEvents.h"

using namespace HeroShared;

namespace {

// The sounds are numbered from 1, so attack_sound runs 1, 2, 3 and back to 1.
constexpr int kAttackSounds = 3;
// Hurt: the time the hero cannot be hurt again, and the longer one after a
// revival.
constexpr float kHurtCooldown = 0.7f;
constexpr float kRevivalCooldown = 2.0f;
// An explosion pushes a flying hero away, harder the nearer, up to a limit.
constexpr float kBlastPush = 90000.0f;
constexpr float kBlastPushLimit = 600.0f;
// How fast the wait after the death animation runs out.
constexpr float kDeathWaitRate = 0.3f;

// The angel's flight to the restore point: its speed and the least time it
// takes; it starts just short of the full count, so that the count runs.
constexpr float kAngelSpeed = 900.0f;
constexpr float kAngelLeastTime = 0.5f;
constexpr float kRestoreStart = 0.9999f;
// The angel's alpha rises sharply as it arrives.
constexpr float kAngelFadeSharpness = 9.0f;
// Two blasts above and below the restore point clear it for the hero.
constexpr float kRestoreBlastOffset = 30.0f;
// Equal to the offset, so the two circles meet at the restore point and together cover 60 above
// and 60 below it.
constexpr float kRestoreBlastRadius = 30.0f;
// The camera looks this far above the hero while it waits.
constexpr float kWaitCameraOffset = 180.0f;

// The stars around the restore point: one each frame at 60 frames a second;
// where they start, their speeds (flattened sideways), alpha, size, life and
// spin, and the largest size.
constexpr float kSparkRate = 60.0f;
constexpr float kSparkStartRadius = 3.0f;
constexpr float kSparkSpeed = 220.0f;
constexpr float kSparkSpeedSpread = 20.0f;
constexpr float kSparkFlattening = 0.75f;
constexpr float kSparkAlpha = 0.5f;
constexpr float kSparkFade = -0.25f;
constexpr float kSparkSize = 2.0f;
// At this rate a star of size 2 has shrunk to nothing after one second.
constexpr float kSparkShrink = -2.0f;
constexpr float kSparkLife = 3.0f;
constexpr float kSparkSpin = 200.0f;
constexpr float kSparkLargest = 10.0f;

// The body's collision masks while the hero lives.
constexpr uint32_t kHeroGroups = 31;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kHeroExclusion = 4;
// The can-jump counter a revived hero starts with.
constexpr int kRevivedCanJump = 3;

// Used in event names; without a level manager the number is 0.
int CurrentLevelNumber()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetCurLevelIndex() : 0;
}

}  // namespace

// ---- Damage, death and revival ----

void Hero::Die()
{
    zopa_boost = 0.0f;
    fly_flag = 0.0f;
    state = kDying;
    // Both counts start at 1 but run at different rates: the death animation takes one second, and
    // the wait at 0.3 a second takes about 3.3.
    death_timer = death_wait = 1.0f;
    PlaySur("M_Dead");
    PlaySur("M_PakoAttack1");
}

void Hero::Attack(const Vector2&)
{
    // Besides the bonus and the cooldown, this keeps a dying or waiting hero from dying a second
    // time.
    if (immune || Runs(imm_time) || Runs(hurt_cooldown) || paused || state == kDying || state == kWaitRevival)
        return;
    hurt_flash = 1.0f;
    DisplayEvents* display = DisplayEvents::Current();
    // Raise answers whether the loss was fatal. With no display present the hero is hurt but does
    // not die here.
    if (display && display->energy_lost.Raise(false)) {
        const bool flying = state == kFlight;
        Die();
        if (flying)
            RestoreFlyCamera();
        AddToLog("Dead A");
    }
    const std::string name = "M_PakoAttack" + std::to_string(attack_sound);
    attack_sound = attack_sound % kAttackSounds + 1;
    // Die has already played its own sounds, so the hurt sound is left out after a fatal hit.
    if (state != kDying)
        PlayAt(name, BodyCentre(), 1.0f);
    hurt_cooldown = kHurtCooldown;
}

// Stronger than Attack: the immunity bonus, the hurt cooldown and a pause do not stop it, only the
// immune flag and a death already under way. The answer to the energy event is ignored.
void Hero::Kill()
{
    if (immune || state == kDying || state == kWaitRevival)
        return;
    if (DisplayEvents* display = DisplayEvents::Current())
        display->energy_lost.Raise(true);
    // Done before Die, which replaces the flight state tested here.
    if (state == kFlight)
        RestoreFlyCamera();
    Die();
    hurt_flash = 1.0f;
    z_level = 0;
    AddToLog("Dead K");
}

void Hero::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const Box2 box = GetAABB();
    if (!Circle2(centre, radius).TestIntersection(box))
        return;
    // A fatal hit clears the flight flag in Die, so no push follows. A flying hero protected from
    // the damage is still pushed.
    Attack(box.GetCentre());
    if (fly_flag == 0.0f)
        return;
    const Vector2 away = box.GetCentre() - centre;
    // The added 1 keeps the divisor above zero at the blast's centre. At a distance of 299 the
    // push is 300; at 89 it would be 1000 and is cut to 600.
    Vector2 push = away.Normalized() * (kBlastPush / (away.Length() + 1.0f));
    if (push.Length() > kBlastPushLimit)
        push = push.Normalized() * kBlastPushLimit;
    pending_velocity = push;
    pending_strength = 1.0f;
}

void Hero::UpdateDeath()
{
    const float dt = FrameDeltaTime();
    brakeRate = kBrakeRate;
    brakeRequest = true;
    CountDown(death_timer, dt);
    SetAni(kDeath);
    // Maps the timer from 1 to 0 onto the first to the last frame: with 11 frames, 0.45 left gives
    // 5.5 and so frame 5. The last frame then stays until the wait ends.
    current.SetCurFrame(static_cast<int>((1.0f - death_timer) * static_cast<float>(current.frames.size() - 1)));
    if (DisplayEvents* display = DisplayEvents::Current())
        display->dying.Raise();
    // Noted before the countdown, so the revival wait begins once, on the update in which the
    // count reaches zero.
    const bool waiting = death_wait != 0.0f;
    CountDown(death_wait, kDeathWaitRate * dt);
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);
    // Runs before Update reaches ApplyImpulse, so a requested impulse cannot move a dying hero.
    impulse_strength = 0.0f;
    boty_time = magnit_time = imm_time = 0.0f;
    fly_flag = 0.0f;
    UpdatePosition();
    if (waiting && death_wait == 0.0f)
        SetWaitRestoreBeg();
}

void Hero::SetWaitRestoreBeg()
{
    JNIMetods::showAdDown();
    // Taken before anything moves the body; it also serves as the restore point when there is no
    // manager.
    angel_start = BodyCentre();
    restore_point = RestoreManager::Instance() ? RestoreManager::Instance()->GetRestorePoint() : angel_start;
    restore_progress = 1.0f;
    arrived = false;
    state = kWaitRevival;
    // The flight time is the distance over 900 plus half a second: 900 away takes 1.5 s. The added
    // half also keeps the divisor above zero when the hero died right on the point.
    restore_speed = 1.0f / ((restore_point - angel_start).Length() / kAngelSpeed + kAngelLeastTime);
    Flatland::ObjectProperties& body = GetObject()->properties;
    // Takes the body out of collisions, so the angel can carry it through walls; SaveMe puts the
    // masks back.
    body.group = 0;
    body.exclusion = 0xFFFFFFFFu;
    if (Camera* camera = Camera::Instance())
        camera->EnableCameraPlus();
    PlaySur("Angel");
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("");
    // The hero hears these blasts too. The state is already the waiting one and the flight flag is
    // clear, so it takes neither damage nor push.
    Game* game = Game::Instance();
    if (game && game->explosion.Count() > 0)
        for (float dy : {kRestoreBlastOffset, -kRestoreBlastOffset})
            game->explosion.Raise(this, restore_point + Vector2(0.0f, dy), kRestoreBlastRadius);
}

void Hero::RestoreObjects(float progress, bool finish)
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    // A snapshot: an object's hook may add objects to the world.
    const std::deque<GameObject*> all = game->GetAllObjects();
    for (GameObject* object : all)
        object->UpdateRestore(progress);
    // A second pass, so all objects have received the last progress before the first one finishes.
    if (finish)
        for (GameObject* object : all)
            object->FinishRestore();
}

void Hero::UpdateWaitRestore()
{
    if (state != kWaitRevival)
        return;
    const float dt = GameEngine::GetDeltaTime();
    // The world gets the value from before this update's countdown, so its first call sees exactly
    // 1.
    if (!arrived)
        RestoreObjects(restore_progress, false);
    if (restore_progress >= 1.0f)
        restore_progress = kRestoreStart;
    CountDown(restore_progress, restore_speed * dt);
    // Eases the flight in and out: progress 1 gives 0, 0.75 gives about 0.15, 0.5 gives 0.5, and 0
    // gives 1.
    const float e = 1.0f - (0.5f * std::sin(kPi * restore_progress - kPi / 2.0f) + 0.5f);
    angel_pos = angel_start + (restore_point - angel_start) * e;
    // The body travels with the angel, and the camera below follows the body.
    MoveTo(angel_pos);
    if (Camera* camera = Camera::Instance()) {
        camera->y_offset_target = kWaitCameraOffset;
        camera->SetDownCDPos(BodyCorner());
        camera->SetHeroPos(BodyCentre(), true);
    }
    // The arrived flag makes this happen once. The rewind above never passes on the final zero, so
    // it is sent here along with the finish.
    if (restore_progress == 0.0f && !arrived) {
        RestoreObjects(0.0f, true);
        arrived = true;
        MoveTo(restore_point);
        LevelWindows::ShowWindow("RestoreWindow");
        LevelWindows::Activate();
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlayBackground("Menu");
        JNIMetods::addEvent("dead_in_level_" + std::to_string(CurrentLevelNumber()));
    }
    UpdateSparks(dt);
}

void Hero::UpdateSparks(float dt)
{
    // At 60 frames a second the count of 1 is used up in one frame, giving a star per frame.
    // Slower frames still give at most one per update.
    if (Runs(spark_timer))
        CountDown(spark_timer, kSparkRate * dt);
    if (spark_timer == 0.0f && arrived) {
        spark_timer = 1.0f;
        Spark s;
        const float a = fRandom(360.0f) * kPi / 180.0f;
        s.pos = restore_point + Vector2(std::cos(a), std::sin(a)) * kSparkStartRadius;
        const float speed = kSparkSpeed + fRandom(kSparkSpeedSpread);
        s.vel = Vector2(kSparkFlattening * speed * std::cos(a), speed * std::sin(a));
        s.alpha = kSparkAlpha;
        s.alpha_speed = kSparkFade;
        s.size = kSparkSize;
        s.size_speed = kSparkShrink;
        s.angle = fRandom(360.0f);
        s.life = kSparkLife;
        s.spin = (fRandom(2.0f) - 1.0f) * kSparkSpin;
        sparks.push_back(s);
    }
    for (Spark& s : sparks) {
        CountDown(s.life, dt);
        s.alpha = Clamp(s.alpha + s.alpha_speed * dt, 0.0f, 1.0f);
        s.size = Clamp(s.size + s.size_speed * dt, 0.0f, kSparkLargest);
        s.angle += s.spin * dt;
        // A drag that takes about a sixtieth of the speed per frame at 60 frames a second, so
        // stars slow down as they spread.
        s.vel = s.vel * (1.0f - dt);
        s.pos = s.pos + s.vel * dt;
    }
    // The test for exactly zero relies on CountDown stopping there.
    sparks.erase(std::remove_if(sparks.begin(), sparks.end(), [](const Spark& s) { return s.life == 0.0f; }),
                 sparks.end());
}

void Hero::DrawWaitRestore()
{
    for (const Spark& s : sparks)
        spark_sprite.DrawCR(s.pos, s.size, s.angle, 1.0f, 1.0f, 1.0f, s.alpha);
    angel.UpdateGE();
    // On the way the alpha stays near one half, about 0.69 with a tenth of the count left, and
    // reaches 1 at zero, so the switch to the fixed picture shows no jump.
    if (arrived)
        angel.DrawCR(restore_point, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    else
        angel.DrawCR(angel_pos, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                     0.5f + 0.5f * std::pow(1.0f - restore_progress, kAngelFadeSharpness));
}

// Overwrites the whole masks, so exclusions added during play or for the angel's flight are gone
// afterwards.
void Hero::RestoreCollisions()
{
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.group = kHeroGroups;
    body.category = kHeroCategory;
    body.exclusion = kHeroExclusion;
}

void Hero::SaveMe()
{
    // A call at another time would move a living hero and wipe its bonuses.
    if (state != kWaitRevival)
        return;
    // The same object lives on, so leftovers of the last life are cleared by hand here; a new
    // field that describes a single life needs its reset here too.
    facing = 1.0f;
    can_jump = kRevivedCanJump;
    post_jump = 0;
    jump_pose_delay = push_dir = turn_progress = 0.0f;
    stop_pose = control_recovery = 1.0f;
    z_level = 1;
    fly_flag = imm_time = boty_time = magnit_time = krug_time = 0.0f;
    death_timer = death_wait = hurt_flash = zopa_boost = 0.0f;
    state = kGo;
    low_speed = 0;
    run_speed = 0.0f;
    // Pushes and launches still stored would otherwise act on the revived hero.
    pending_velocity = Vector2(0.0f, 0.0f);
    pending_strength = 0.0f;
    immune = hidden = false;
    fly_blend = -1.0f;
    SetAni(kStand);
    impulse = Vector2(0.0f, 0.0f);
    impulse_strength = 0.0f;
    paused = false;
    carrier_velocity = Vector2(0.0f, 0.0f);
    left_contact = right_contact = up_contact = 0;
    SetVelocity(Vector2(0.0f, 0.0f));
    double_jump = false;
    no_move = no_jump = 0;
    jump = false;
    air_factor = 0.0f;
    crusher_block = in_water = ring_float = 0;
    hurt_cooldown = kRevivalCooldown;
    // The body moves first, because the picture's position is derived from it, and collisions
    // return only once it is in place.
    MoveTo(restore_point);
    UpdatePosition();
    RestoreCollisions();
    if (Messager* messages = Messager::Instance())
        messages->ShowMessage("LG", false, 0, 1.0f);
    PlaySur("M_LetsGo");
    PlaySur("CheckPoint");
    // Drops touches from the wait, so they do not steer the revived hero.
    mClearTouch();
    JNIMetods::addEvent("start_level_" + std::to_string(CurrentLevelNumber()));
    // Undoes the raised view that UpdateWaitRestore asked for.
    if (Camera* camera = Camera::Instance())
        camera->SetDefYOfs();
    sparks.clear();
}
