#include "hero/Hero.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "app/player/JNIMetods.h"
#include "app/engine/MyInput.h"
#include "app/player/PlayersManager.h"
#include "app/loop/TouchInput.h"
#include "audio/SoundManager.h"
#include "effects/Countdown.h"
#include "effects/OrrinParticle.h"
#include "effects/PakoParticle.h"
#include "effects/ParticleEffectsFactory.h"
#include "effects/ParticleManager.h"
#include "effects/ParticleSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "enemies/AbstarctFrag.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "ui/GameInterface.h"
#include "ui/Menu.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/Messager.h"
#include "world/RestoreManager.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTopSpeed = 430.0f;
constexpr float kRunAccel = 2300.0f;
constexpr float kRunBrake = 2500.0f;
constexpr float kAirGravity = 800.0f;
constexpr float kSlopePull = 1930.0f;
constexpr float kBrakeRate = 1500.0f;
constexpr float kGroundJump = 600.0f;
constexpr float kAirJump = 450.0f;
constexpr float kPushSpeed = 300.0f;
constexpr float kZopaSpeed = 430.0f;
// The body between these corners of the picture.
const Vector2 kBodyMin(39.0f, 3.0f);
const Vector2 kBodyMax(89.0f, 117.0f);
constexpr uint32_t kWalls = 0x1 | 0x20;
constexpr uint32_t kEnemies = 0x2;
constexpr uint32_t kOneWay = 0x100000;

const char* const kAniNames[Hero::kAniCount] = {
    "pako_stop.anm", "pako_go.anm",   "pako_stand.anm", "pako_jump.anm", "pako_turn.anm",
    "pako_death.anm", "pako_push.anm", "pako_zopa.anm",  "pako_fly.anm",
};

enum Icon { kIcoFly, kIcoImm, kIcoAcc, kIcoMagnet, kIcoRg, kIcoCd, kIcoKrug, kIconCount };
const char* const kIconNames[kIconCount] = {"ico_fly.png", "ico_imm.png", "ico_acc.png", "ico_magnet.png",
                                            "ico_rg.png",  "cd_ico.png",  "icon_krug.png"};

// Windows over which the bonus column is not drawn.
const char* const kCoveringWindows[] = {"LevelCompleteWindow", "DialogWindow", "GameMenuWindow", "OptionsWindow",
                                        "RestoreWindow",       "ShopWindow",   "CoinsWindow"};

float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

float Clamp(float v, float lo, float hi)
{
    return std::min(std::max(v, lo), hi);
}

bool Runs(float timer)
{
    return timer > 0.0f;
}

void Decrement(int& counter)
{
    if (counter > 0)
        --counter;
}

uint32_t CategoryOf(PhysicsObject* other)
{
    return other->GetObject()->properties.category;
}

bool WorldStopped()
{
    const Game* game = Game::Instance();
    return game && (game->pause || game->freeze);
}

bool TopWindowIs(const char* name)
{
    const Menu* menu = Menu::Instance();
    return menu && menu->IsShow(name);
}

void PlaySur(const std::string& name)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(name, 1.0f, false);
}

void PlayAt(const std::string& name, const Vector2& at, float volume)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayID(name, at, volume);
}

int CurrentLevelNumber()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetCurLevelIndex() : 0;
}

// A random spin in degrees per second, as the dust and sparks turn.
float Spin()
{
    return -100.0f + fRandom(290.0f);
}

void DustPuff(const Vector2& at, int z, const Vector2& velocity, float size, float growth)
{
    ParticleEffectsFactory::Smoke("smoke3.tga.32", at, 1.0f, z, velocity, Vector2(0.0f, 0.0f), 0.55f, size, growth,
                                  Spin(), 0);
}

void ClearJumpCombo()
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->ClearJumpProghres();
}

// Keeps a picture loaded through the texture registry's bulk releases.
void Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

}  // namespace

Hero* Hero::instance = nullptr;
int Hero::jump_sound = 0;
int Hero::attack_sound = 1;
int Hero::land_toggle = 0;
float Hero::spark_timer = 1.0f;

Hero::Hero(File& file, const std::string& key)
    : LoadedGameObject(file, key, false), PhysicsHeroObject(kBodyMin, kBodyMax)
{
    instance = this;
    LoadAnimations();
    z_level = 1;
    SetUpBody();
    Subscribe();
    MoveTo(points.front() + (kBodyMin + kBodyMax) * 0.5f);
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
    SetVelocity(Vector2(0.0f, 0.0f));
    UpdatePosition();
    if (Camera* camera = Camera::Instance()) {
        const Box2 picture = GetSpriteBox();
        camera->SetDownCDPosFast(Vector2(picture.GetCentre().x, picture.min.y));
        camera->SetHeroPos(BodyCentre());
        camera->Update();
    }
    LoadPictures();
    if (RestoreManager* restore = RestoreManager::Instance())
        restore->AddPoint(this, BodyCorner() + Vector2(20.0f, 30.0f));
}

void Hero::LoadAnimations()
{
    for (int id = 0; id < kAniCount; ++id) {
        anis[id].Load(kAniNames[id]);
        for (Sprite* frame : anis[id].frames)
            Keep(*frame);
    }
    SetAni(kStand);
}

void Hero::SetUpBody()
{
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = 0.0f;
    body.bounceVelocity = 0.0f;
    SetFriction(100.0f);
    body.frictionMask = 23;
    RestoreCollisions();
    body.callbackMask = 4;
    SetMass(50.0f);
    maxVelocity = Vector2(4000.0f, 4000.0f);
    brakeRequest = true;
}

void Hero::Subscribe()
{
    downEvent.Add(delegate_provider.NewDelegate(this, &Hero::OnCollistionDown));
    upEvent.Add(delegate_provider.NewDelegate(this, &Hero::OnCollistionUp));
    leftEvent.Add(delegate_provider.NewDelegate(this, &Hero::OnCollistionLeft));
    rightEvent.Add(delegate_provider.NewDelegate(this, &Hero::OnCollistionRight));
    if (Game* game = Game::Instance()) {
        game->explosion.Add(delegate_provider.NewDelegate(this, &Hero::OnExplore));
        game->level_end.Add(delegate_provider.NewDelegate(this, &Hero::StopLoopSound));
    }
}

void Hero::LoadPictures()
{
    for (int i = 0; i < kIconCount; ++i)
        icons[i].Load(kIconNames[i]);
    icons[kIcoMagnet].blend = 3;
    krug.Load("krug.png");
    glow.Load("glow_pako.tga");
    glow.blend = 1;
    angel.Load("pako_angel.anm");
    spark_sprite.Load("star2.tga");
    spark_sprite.blend = 1;
}

Hero::~Hero()
{
    if (instance == this)
        instance = nullptr;
}

Hero* Hero::Instance()
{
    return instance;
}


Box2 Hero::GetCameraBox() const
{
    return GetAABB();
}

void Hero::UpdatePosition()
{
    position = BodyCorner() - kBodyMin;
}

void Hero::Update()
{
    frozen = paused;
    if (hidden || state == kWaitRevival)
        return;
    FineSteps();
    SetAxisAngle(0.0f);
    SetMass(50.0f);
    GetObject()->properties.exclusion &= ~kEnemies;
    if (can_jump != 0)
        Decrement(crusher_block);
    Decrement(in_water);
    Decrement(ring_float);
    PhysicsHeroObject::Update();
    if (Camera* camera = Camera::Instance()) {
        const Box2 box = GetAABB();
        const bool fast = std::fabs(GetVelocity().y) > 1000.0f || state == kFlight || state == kBellySlide;
        camera->SetHeroPos(Vector2(box.GetCentre().x, box.min.y), fast);
    }
    switch (state) {
    case kGo:
        UpdateGo();
        zopa_sound.Stop();
        break;
    case kDying:
        UpdateDeath();
        zopa_sound.Stop();
        break;
    case kFlight:
        UpdateFly();
        break;
    case kBellySlide:
        UpdateZopa();
        break;
    default:
        break;
    }
    if (ParticleSystem* particles = ParticleSystem::Instance())
        for (int id : effects)
            particles->MovePS(id, BodyCentre());
    carrier_velocity = Vector2(0.0f, 0.0f);
    Decrement(left_contact);
    Decrement(right_contact);
    Decrement(up_contact);
    Decrement(no_move);
    Decrement(no_jump);
    if (state != kFlight)
        prop_sound.Stop();
}

void Hero::FineSteps()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    const float speed = GetVelocity().Length();
    if (speed > 2000.0f)
        physics->fineStepA = 2;
    if (speed > 1500.0f)
        physics->fineStepB = 2;
    if (speed > 800.0f)
        physics->fineStepC = 2;
    if (speed > 300.0f && !physics->FindIntersection(GetAABB().GetExtBos(Vector2(64.0f, 64.0f)), kEnemies).empty())
        physics->fineStepC = 2;
}

void Hero::UpdatePaused()
{
    zopa_sound.Stop();
}

void Hero::StopLoopSound()
{
    zopa_sound.Stop();
}

void Hero::ReloadSprites()
{
    for (AnimatedSprite& ani : anis)
        ani.Reload();
}

void Hero::SetAni(int id)
{
    if (id == current_id)
        return;
    current = anis[id];
    current_id = id;
}

// ---- Queries and control operations ----

Vector2 Hero::GetBonusIcoPos(int kind) const
{
    const bool active[] = {fly_flag != 0.0f, Runs(boty_time), Runs(imm_time), Runs(magnit_time), Runs(krug_time)};
    int above = 2;
    for (int k = 0; k < kind && k < 5; ++k)
        above += active[k] ? 1 : 0;
    const Vector2 screen = DXRenderSystem::screen_size;
    return Vector2(screen.x - 26.0f, screen.y - 30.0f - 55.0f * static_cast<float>(above + 1));
}

bool Hero::SetJump(float height, bool own, bool force)
{
    jump = true;
    can_jump = 0;
    post_jump = 7;
    jump_pose_delay = 0.0f;
    MoveOffset(Vector2(0.0f, 2.0f));
    const float gravity = PhysicsSystem::Instance() ? PhysicsSystem::Instance()->gravity : 1500.0f;
    const float v = std::sqrt(2.0f * (height * height * 0.5f / 850.0f) * (gravity + kAirGravity));
    const float vy = force ? v : std::max(v, GetVelocity().y);
    SetVelocityV(vy);
    if (fly_flag != 0.0f) {
        pending_velocity = Vector2(0.0f, vy);
        pending_strength = 1.0f;
    }
    if (!own)
        double_jump = true;
    return vy <= v;
}

void Hero::SetCanJump()
{
    jump = false;
    can_jump = 9;
}

void Hero::UnSetCanJump()
{
    can_jump = 0;
    jump = false;
}

void Hero::AddImpulse(const Vector2& direction, float strength)
{
    impulse = direction;
    impulse_strength = strength;
}

void Hero::Pause()
{
    current.Pause();
    paused = true;
    hurt_cooldown = 0.0f;
}

void Hero::Unpause()
{
    current.UnPause();
    paused = false;
}

void Hero::SetBoty()
{
    if (!Runs(boty_time))
        boty_trail = BodyCentre();
    boty_time += kBonusTime;
    StartEffect();
    zopa_boost = 0.0f;
    push_dir = 0.0f;
}

void Hero::StartEffect()
{
    if (ParticleSystem* particles = ParticleSystem::Instance())
        effects.push_back(particles->PlayPS("fly_bonus_pako_effect.psx", "star2.tga", BodyCentre(), 10, 0.0f));
}

void Hero::ParticleEffectJump(const Vector2& point)
{
    for (int i = 0; i < 40; ++i) {
        const float a = fRandom(2.0f * kPi);
        const float speed = 100.0f + fRandom(200.0f);
        const float life = 0.25f + fRandom(0.25f);
        OrrinParticle* star = ParticleEffectsFactory::Smoke("star1.tga.32", point, life, 8,
                                                            Vector2(std::cos(a), std::sin(a)) * speed,
                                                            Vector2(0.0f, -900.0f), 0.75f, 2.0f, -2.0f / life, Spin(), 1);
        if (!star)
            return;
        star->color[0] = 1.0f;
        star->color[1] = 0.5f;
        star->color[2] = 0.0f;
    }
}

// ---- Side contacts ----

void Hero::OnCollistionLeft(PhysicsObject* other, const Vector2&)
{
    const uint32_t category = CategoryOf(other);
    const float vx = GetVelocity().x;
    if (vx < 0.0f && (category & kWalls)) {
        SetVelocityH(0.0f);
        control_recovery = 0.0f;
        MoveOffset(Vector2(0.5f, 0.0f));
    }
    if (category & (kWalls | kOneWay))
        left_contact = 3;
    if ((other->userFlags & 0x20) && vx < 0.0f && std::fabs(vx) < 400.0f) {
        push_dir = -1.0f;
        other->SetVelocityH(-std::min(std::fabs(vx), 225.0f));
    }
}

void Hero::OnCollistionRight(PhysicsObject* other, const Vector2&)
{
    const uint32_t category = CategoryOf(other);
    const float vx = GetVelocity().x;
    if (vx > 0.0f && (category & kWalls)) {
        SetVelocityH(0.0f);
        control_recovery = 0.0f;
        MoveOffset(Vector2(-0.5f, 0.0f));
    }
    if (category & kWalls)
        right_contact = 3;
    if ((other->userFlags & 0x20) && vx > 0.0f && std::fabs(vx) < 400.0f) {
        push_dir = 1.0f;
        other->SetVelocityH(std::min(std::fabs(vx), 225.0f));
    }
}

// ---- Ground movement and jumping ----

void Hero::ReadRunInput(float& magnitude, bool& left, bool& right) const
{
    const MyInput* input = MyInput::Instance();
    magnitude = 0.0f;
    left = right = false;
    if (!input)
        return;
    const PlayersManager* player = PlayersManager::Instance();
    if (!player || player->control_slider == 0) {
        magnitude = std::fabs(input->LeftFactor() + input->RightFactor());
        left = input->LeftFactor() != 0.0f;
        right = input->RightFactor() != 0.0f;
        return;
    }
    const float x = 2.0f * (input->factor - 0.5f);
    magnitude = Clamp(5.0f * (std::fabs(x) - 0.2f), 0.0f, 1.0f);
    left = Sign(x) * magnitude < 0.0f;
    right = Sign(x) * magnitude > 0.0f;
}

void Hero::UpdateGo()
{
    const float dt = FrameDeltaTime();
    if (can_jump != 0) {
        air_factor -= 3.0f * dt;
    } else {
        push_dir *= 0.5f;
        air_factor += (jump ? 3.0f : -3.0f) * dt;
    }
    air_factor = Clamp(air_factor, 0.0f, 1.0f);

    float magnitude;
    bool left, right;
    ReadRunInput(magnitude, left, right);
    const float target = (kTopSpeed + 20.0f * air_factor) * magnitude;
    control_recovery = std::min(control_recovery + 8.0f * dt, 1.0f);
    const float low = low_speed != 0 ? 0.75f : 1.0f;
    UpdateBonuses();
    const float boots = Runs(boty_time) ? 1.5f : 1.0f;

    SetVelocityH(carrier_velocity.LengthSq() >= 0.0001f ? carrier_velocity.x : 0.0f);
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);

    if ((left || right) && !paused && no_move == 0) {
        RunStep(left, target, low, boots);
    } else {
        const float slowed = run_speed - Sign(run_speed) * kRunBrake * dt;
        run_speed = Sign(slowed) == Sign(run_speed) ? slowed : 0.0f;
        facing = 0.5f * Sign(facing);
    }

    const MyInput* input = MyInput::Instance();
    if (input && input->UpControl() && can_jump != 0)
        OnJumpTouchBeg();
    AnimateGo(boots);
    Decrement(post_jump);
    Decrement(low_speed);
    brakeRate = kBrakeRate;
    brakeRequest = true;

    turn_progress = std::max(turn_progress - 5.0f * dt, 0.0f);
    if (turn_progress > 0.0f && can_jump != 0) {
        SetAni(kTurn);
        const float base = facing < 0.0f ? 0.5f : 0.0f;
        current.SetCurFrame(static_cast<int>((0.5f * turn_progress + base) *
                                             static_cast<float>(current.frames.size() - 1)));
    }
    UpdatePosition();
}

void Hero::RunStep(bool left, float target, float low, float boots)
{
    const float dt = FrameDeltaTime();
    if (GameInterface* hud = GameInterface::Instance())
        hud->Show(true);
    run_speed = left ? std::max(run_speed - kRunAccel * dt, -target) : std::min(run_speed + kRunAccel * dt, target);
    if (carrier_velocity.x + run_speed != 0.0f)
        SetVelocityH(control_recovery * (carrier_velocity.x + low * boots * run_speed));
    const float side = left ? -1.0f : 1.0f;
    if (facing * side < 0.0f)
        turn_progress = turn_progress != 0.0f ? 1.0f - turn_progress : 1.0f;
    facing = side;
    const bool floating = ring_float != 0 && Runs(krug_time);
    if (can_jump != 0 && GetVelocity().y > 0.0f && !(left && floating))
        SetVelocityV(GetVelocity().y - kSlopePull * dt);
}

void Hero::AnimateGo(float boots)
{
    const float dt = FrameDeltaTime();
    const bool turning = turn_progress != 0.0f;
    const float delay = 0.06f / (1.0f + 2.0f * std::fabs(run_speed) / kTopSpeed) / std::sqrt(boots);
    if (std::fabs(facing) == 1.0f && !turning && can_jump != 0) {
        if (push_dir != 0.0f && Sign(push_dir) == Sign(facing)) {
            SetAni(kPush);
            SetVelocityH(kPushSpeed * Sign(GetVelocity().x));
            SetMass(200.0f);
        } else {
            push_dir = 0.0f;
            SetAni(kRun);
        }
        current.SetDelay(delay);
    } else if (can_jump == 0) {
        jump_pose_delay -= 2.0f * dt;
        if (jump_pose_delay < 0.0f) {
            SetAni(kJump);
            const float rise = (Clamp(GetVelocity().y / 500.0f, -1.0f, 1.0f) + 1.0f) / 2.0f;
            current.SetCurFrame(static_cast<int>(rise * static_cast<float>(current.frames.size())));
            current.SetDelay(0.0f);
        }
    }
    if (std::fabs(facing) == 0.5f && !turning && can_jump != 0) {
        SetAni(stop_pose != 0.0f ? kStop : kStand);
        if (!paused && !TopWindowIs("DialogWindow"))
            stop_pose = std::max(stop_pose - 3.0f * dt, 0.0f);
    } else {
        stop_pose = 1.0f;
    }
    if (can_jump != 0) {
        Decrement(can_jump);
        jump_pose_delay = 1.0f;
    }
}

bool Hero::MayJump() const
{
    if (WorldStopped() || state != kGo || hidden || paused || no_jump != 0)
        return false;
    return !TopWindowIs("LevelCompleteWindow") && !TopWindowIs("DialogWindow");
}

void Hero::JumpFeedback()
{
    jump_sound = (jump_sound + 1) % 3;
    PlaySur("HeroJump" + std::to_string(jump_sound + 1));
    MoveOffset(Vector2(0.0f, 2.0f));
    jump_pose_delay = 0.0f;
    can_jump = 0;
    post_jump = 0;
}

void Hero::OnJumpTouchBeg()
{
    if (!MayJump())
        return;
    if (can_jump != 0) {
        AddToLog("JUMP");
        SetJump(kGroundJump, true, false);
        JumpFeedback();
        double_jump = crusher_block == 0;
        return;
    }
    if (!double_jump || GetVelocity().y <= -900.0f || in_water != 0 || !SetJump(kAirJump, true, false))
        return;
    double_jump = false;
    JumpFeedback();
    const Box2 box = GetAABB();
    DustPuffs(Box2(Vector2(box.max.x + 16.0f, box.min.y), Vector2(box.min.x - 16.0f, box.min.y)), 20);
}

void Hero::DustPuffs(const Box2& edge, int count)
{
    for (int i = 0; i < count; ++i) {
        const Vector2 along(edge.min.x + fRandom(edge.GetWidth()), edge.min.y);
        const Vector2 jitter(fRandom(32.0f) - 16.0f, fRandom(32.0f) - 16.0f + 16.0f);
        DustPuff(along + jitter, z_level + 1, Vector2(0.0f, 0.0f), 0.5f, 1.0f);
    }
}

void Hero::OnCollistionDown(PhysicsObject* other, const Vector2& p)
{
    static float last_dust = GameEngine::GetGameTime();
    if (hidden)
        return;
    const uint32_t category = CategoryOf(other);
    const float now = GameEngine::GetGameTime();
    const Vector2 v = GetVelocity();
    if (state == kBellySlide && now - last_dust >= 0.05f && (category & (0x1 | kOneWay)) && std::fabs(v.x) > 100.0f) {
        last_dust = now;
        DustPuff(p, z_level + 1, Vector2(0.0f, 20.0f), 0.1f + v.Length() / 2000.0f, 2.0f);
    }
    if (other->userFlags & 0x80) {
        crusher_block = 20;
        double_jump = false;
    } else {
        crusher_block = 0;
    }
    if (in_water != 0) {
        can_jump = post_jump = 0;
        return;
    }
    if ((category & (0x10 | kEnemies)) || (other->userFlags & 0x1)) {
        if (other->userFlags & 0x1)
            post_jump = 3;
        can_jump = 0;
        return;
    }
    if (!Runs(zopa_boost)) {
        brakeRate = kBrakeRate;
        brakeRequest = true;
    }
    ClearJumpCombo();
    if (can_jump == 0) {
        land_toggle ^= 1;
        const float volume = Clamp(-GetVelocity().y / 500.0f, 0.2f, 1.0f);
        PlayAt(land_toggle == 0 ? "HeroCD1" : "HeroCD2", BodyCentre(), volume);
    }
    jump = false;
    can_jump = 9;
    if (Camera* camera = Camera::Instance())
        camera->SetDownCDPos(BodyCorner());
}

void Hero::OnCollistionUp(PhysicsObject* other, const Vector2&)
{
    static float last_bump = GameEngine::GetGameTime();
    const uint32_t category = CategoryOf(other);
    if (category & kWalls)
        up_contact = 3;
    const float now = GameEngine::GetGameTime();
    const float vy = GetVelocity().y;
    if (now - last_bump >= 0.5f && state != kFlight && vy > 100.0f) {
        const bool boss = category & kEnemies;
        const bool barrel = (category & 0x8) && other->GetObjId() == 2;
        if (boss || barrel) {
            const float limit = boss ? 600.0f : 500.0f;
            other->SetVelocityV(std::min(std::max(other->GetVelocity().y, 3.0f * vy), limit));
            last_bump = now;
            SetVelocityV(vy * (boss ? -0.125f : -0.25f));
            PlayAt("Cask", BodyCentre(), boss ? 0.75f : 0.5f);
            if (!boss) {
                const Box2 box = GetAABB();
                DustPuffs(Box2(Vector2(box.max.x + 16.0f, box.max.y), Vector2(box.min.x - 16.0f, box.max.y)), 10);
            }
        }
    }
    if (other->userFlags & 0x20) {
        const Vector2 d = other->GetAABB().GetCentre() - position;
        if (std::fabs(d.x) > std::fabs(d.y)) {
            const float side = Sign(GetVelocity().x);
            push_dir = side;
            other->SetVelocityH(297.0f * side);
        }
    }
}

// ---- Belly slide and flight ----

void Hero::SetZopa(bool on, float boost, bool push)
{
    if (state == kDying || state == kWaitRevival)
        return;
    const bool sliding = state == kBellySlide;
    push_dir = 0.0f;
    // Either form ends a flight as SetFly(false) would: flag, icon and camera.
    if (state == kFlight) {
        fly_flag = 0.0f;
        RestoreFlyCamera();
    }
    if (!on) {
        zopa_sound.Stop();
        zopa_boost = 0.0f;
        brakeRate = kBrakeRate;
        state = kGo;
        if (sliding)
            SetAni(kStop);
        return;
    }
    zopa_boost = boost;
    brakeRate = 0.0f;
    state = kBellySlide;
    zopa_dir = Sign(GetVelocity().x);
    SetAni(kZopa);
    zopa_end = 1.0f;
    if (sliding)
        return;
    zopa_sound.Play(1.0f, true);
    if (!push)
        return;
    float magnitude;
    bool left, right;
    ReadRunInput(magnitude, left, right);
    const float d = (right ? magnitude : 0.0f) - (left ? magnitude : 0.0f);
    if (d != 0.0f && std::fabs(GetVelocity().x) < kZopaSpeed * std::fabs(d))
        SetVelocityH(kZopaSpeed * d);
}

void Hero::UpdateZopa()
{
    const float dt = FrameDeltaTime();
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);
    const float vx = std::fabs(GetVelocity().x);
    if (vx < 387.0f || can_jump == 0 || WorldStopped()) {
        zopa_sound.Stop();
    } else {
        const float v = Clamp((vx - 300.0f) / 600.0f, 0.0f, 1.0f);
        zopa_sound.Play(v, true);
        zopa_sound.SetVolume(v);
        zopa_sound.SetPinch(0.7f + 0.7f * v);
    }
    GetObject()->properties.exclusion |= kEnemies;
    KickEnemies();
    if (Runs(zopa_boost)) {
        CountDown(zopa_boost, dt);
        brakeRate = 0.0f;
        brakeRequest = false;
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            physics->fineStepA = 2;
    } else {
        brakeRate = 300.0f;
        brakeRequest = true;
    }
    bool goes = true;
    if (GetVelocity().Length() >= 200.0f) {
        zopa_end = 1.0f;
    } else {
        CountDown(zopa_end, 5.0f * dt);
        goes = Runs(zopa_end);
    }
    if (goes) {
        facing = Sign(GetVelocity().x);
        SetAni(kZopa);
        if (facing != zopa_dir) {
            facing = zopa_dir;
            goes = false;
        }
    }
    if (!goes)
        EndZopa();
    Decrement(can_jump);
    Decrement(low_speed);
    UpdatePosition();
}

void Hero::KickEnemies()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    for (PhysicsObject* other : physics->FindIntersectionD(GetAABB(), kEnemies))
        if (auto* frag = dynamic_cast<AbstarctFrag*>(other))
            frag->KillNogi(BodyCentre());
}

void Hero::EndZopa()
{
    SetZopa(false, 3.0f, false);
    if (ComboManager* combos = ComboManager::Instance())
        combos->ClearNogiProghres();
    const MyInput* input = MyInput::Instance();
    const bool running = input && (input->LeftFactor() != 0.0f || input->RightFactor() != 0.0f);
    if (running) {
        SetAni(kRun);
        return;
    }
    SetAni(kStop);
    facing = facing < 0.0f ? -0.5f : 0.5f;
}

void Hero::SetFly(bool on)
{
    fly_control = Vector2(0.0f, 0.0f);
    if (on) {
        if (state == kDying || state == kBellySlide || state == kWaitRevival)
            return;
        zopa_boost = 0.0f;
        fly_blend = 1.0f;
        fly_flag = 1.0f;
        push_dir = 0.0f;
        StartEffect();
        state = kFlight;
        return;
    }
    if (state != kFlight)
        return;
    push_dir = 0.0f;
    fly_blend = 1.0f;
    zopa_boost = 0.0f;
    control_recovery = 1.0f;
    state = kGo;
    fly_flag = 0.0f;
    RestoreFlyCamera();
}

void Hero::RestoreFlyCamera()
{
    if (Camera* camera = Camera::Instance()) {
        camera->SetMinYFly(true);
        camera->SetDownCDPosFast(BodyCorner());
    }
}

void Hero::UpdateFly()
{
    const float dt = FrameDeltaTime();
    if (WorldStopped())
        prop_sound.Stop();
    else
        prop_sound.Play(1.0f, true);
    UpdateBonuses();
    CountDown(pending_strength, 2.0f * dt);
    SetMass(5.0f);
    const Vector2 d = MyInput::Instance() ? MyInput::Instance()->GetFlyDir() : Vector2(0.0f, 0.0f);
    fly_control.x = Clamp(fly_control.x + d.x * 12.0f * dt, -1.0f, 1.0f);
    fly_control.y = Clamp(fly_control.y + 2.0f * d.y * 12.0f * dt - 2.0f * dt, -0.7f, 1.0f);
    SetVelocity(fly_control * 300.0f + pending_velocity * pending_strength);
    brakeRate = kBrakeRate;
    brakeRequest = true;
    ClearJumpCombo();
    if (Camera* camera = Camera::Instance()) {
        const Vector2 view = camera->view_origin + DXRenderSystem::screen_center;
        camera->SetCameraPos(view + (BodyCentre() - view) * (1.0f - std::max(fly_blend, 0.0f)));
    }
    if (Runs(fly_blend)) {
        CountDown(fly_blend, 5.0f * dt);
        SetAni(kTurn);
        current.SetCurFrame(static_cast<int>(fly_blend * static_cast<float>(current.frames.size())));
    } else {
        SetAni(kFly);
    }
    UpdatePosition();
}

// ---- Bonus timers, magnet and the icon column ----

void Hero::UpdateBonuses()
{
    if (paused)
        return;
    const float dt = FrameDeltaTime();
    if (Runs(magnit_time)) {
        // The pull itself comes with the coin and pick-up classes.
        CountDown(magnit_time, dt);
    } else {
        magnit_time = 0.0f;
    }
    if (Runs(imm_time)) {
        CountDown(imm_time, dt);
    } else {
        imm_time = 0.0f;
        PakoParticle::EnableFly(true);
    }
    CountDown(boty_time, dt);
    CountDown(krug_time, dt);
}

void Hero::PostDraw()
{
    if (hidden)
        return;
    for (const char* name : kCoveringWindows)
        if (TopWindowIs(name))
            return;
    GameInterface* hud = GameInterface::Instance();
    if (!hud)
        return;
    int row = 0;
    hud->DrawBonus(icons[kIcoRg], 1.0f, static_cast<float>(row++));
    hud->DrawBonus(icons[kIcoCd], 1.0f, static_cast<float>(row++));
    if (fly_flag != 0.0f)
        hud->DrawBonus(icons[kIcoFly], 1.0f, static_cast<float>(row++));
    const struct {
        float timer;
        int icon;
    } timed[] = {{boty_time, kIcoAcc}, {imm_time, kIcoImm}, {magnit_time, kIcoMagnet}, {krug_time, kIcoKrug}};
    for (const auto& t : timed)
        if (Runs(t.timer))
            hud->DrawBonus(icons[t.icon], std::min(3.0f * t.timer, 1.0f), static_cast<float>(row++));
}

// ---- Damage, death and revival ----

void Hero::Die()
{
    zopa_boost = 0.0f;
    fly_flag = 0.0f;
    state = kDying;
    death_timer = death_wait = 1.0f;
    PlaySur("M_Dead");
    PlaySur("M_PakoAttack1");
}

void Hero::Attack(const Vector2&)
{
    if (immune || Runs(imm_time) || Runs(hurt_cooldown) || paused || state == kDying || state == kWaitRevival)
        return;
    hurt_flash = 1.0f;
    GameInterface* hud = GameInterface::Instance();
    if (hud && hud->DelEnergy(false)) {
        const bool flying = state == kFlight;
        Die();
        if (flying)
            RestoreFlyCamera();
        AddToLog("Dead A");
    }
    const std::string name = "M_PakoAttack" + std::to_string(attack_sound);
    attack_sound = attack_sound % 3 + 1;
    if (state != kDying)
        PlayAt(name, BodyCentre(), 1.0f);
    hurt_cooldown = 0.7f;
}

void Hero::Kill()
{
    if (immune || state == kDying || state == kWaitRevival)
        return;
    if (GameInterface* hud = GameInterface::Instance())
        hud->DelEnergy(true);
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
    Attack(box.GetCentre());
    if (fly_flag == 0.0f)
        return;
    const Vector2 away = box.GetCentre() - centre;
    Vector2 push = away.Normalized() * (90000.0f / (away.Length() + 1.0f));
    if (push.Length() > 600.0f)
        push = push.Normalized() * 600.0f;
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
    current.SetCurFrame(static_cast<int>((1.0f - death_timer) * static_cast<float>(current.frames.size() - 1)));
    if (GameInterface* hud = GameInterface::Instance())
        hud->dying = 1;
    const bool waiting = death_wait != 0.0f;
    CountDown(death_wait, 0.3f * dt);
    if (can_jump == 0)
        SetVelocityV(GetVelocity().y - kAirGravity * dt);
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
    angel_start = BodyCentre();
    restore_point = RestoreManager::Instance() ? RestoreManager::Instance()->GetRestorePoint() : angel_start;
    restore_progress = 1.0f;
    arrived = false;
    state = kWaitRevival;
    restore_speed = 1.0f / ((restore_point - angel_start).Length() / 900.0f + 0.5f);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.group = 0;
    body.exclusion = 0xFFFFFFFFu;
    if (Camera* camera = Camera::Instance())
        camera->EnableCameraPlus();
    PlaySur("Angel");
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("");
    Game* game = Game::Instance();
    if (game && game->explosion.Count() > 0)
        for (float dy : {30.0f, -30.0f})
            game->explosion.Raise(this, restore_point + Vector2(0.0f, dy), 30.0f);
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
    if (finish)
        for (GameObject* object : all)
            object->FinishRestore();
}

void Hero::UpdateWaitRestore()
{
    if (state != kWaitRevival)
        return;
    const float dt = GameEngine::GetDeltaTime();
    if (!arrived)
        RestoreObjects(restore_progress, false);
    if (restore_progress >= 1.0f)
        restore_progress = 0.9999f;
    CountDown(restore_progress, restore_speed * dt);
    const float e = 1.0f - (0.5f * std::sin(kPi * restore_progress - kPi / 2.0f) + 0.5f);
    angel_pos = angel_start + (restore_point - angel_start) * e;
    MoveTo(angel_pos);
    if (Camera* camera = Camera::Instance()) {
        camera->y_offset_target = 180.0f;
        camera->SetDownCDPos(BodyCorner());
        camera->SetHeroPos(BodyCentre(), true);
    }
    if (restore_progress == 0.0f && !arrived) {
        RestoreObjects(0.0f, true);
        arrived = true;
        MoveTo(restore_point);
        if (Menu* menu = Menu::Instance()) {
            menu->ShowWindow("RestoreWindow");
            menu->active = true;
        }
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlayBackground("Menu");
        JNIMetods::addEvent("dead_in_level_" + std::to_string(CurrentLevelNumber()));
    }
    UpdateSparks(dt);
}

void Hero::UpdateSparks(float dt)
{
    if (Runs(spark_timer))
        CountDown(spark_timer, 60.0f * dt);
    if (spark_timer == 0.0f && arrived) {
        spark_timer = 1.0f;
        Spark s;
        const float a = fRandom(360.0f) * kPi / 180.0f;
        s.pos = restore_point + Vector2(std::cos(a), std::sin(a)) * 3.0f;
        const float speed = 220.0f + fRandom(20.0f);
        s.vel = Vector2(0.75f * speed * std::cos(a), speed * std::sin(a));
        s.alpha = 0.5f;
        s.alpha_speed = -0.25f;
        s.size = 2.0f;
        s.size_speed = -2.0f;
        s.angle = fRandom(360.0f);
        s.life = 3.0f;
        s.spin = (fRandom(2.0f) - 1.0f) * 200.0f;
        sparks.push_back(s);
    }
    for (Spark& s : sparks) {
        CountDown(s.life, dt);
        s.alpha = Clamp(s.alpha + s.alpha_speed * dt, 0.0f, 1.0f);
        s.size = Clamp(s.size + s.size_speed * dt, 0.0f, 10.0f);
        s.angle += s.spin * dt;
        s.vel = s.vel * (1.0f - dt);
        s.pos = s.pos + s.vel * dt;
    }
    sparks.erase(std::remove_if(sparks.begin(), sparks.end(), [](const Spark& s) { return s.life == 0.0f; }),
                 sparks.end());
}

void Hero::DrawWaitRestore()
{
    for (const Spark& s : sparks)
        spark_sprite.DrawCR(s.pos, s.size, s.angle, 1.0f, 1.0f, 1.0f, s.alpha);
    angel.UpdateGE();
    if (arrived)
        angel.DrawCR(restore_point, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    else
        angel.DrawCR(angel_pos, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.5f + 0.5f * std::pow(1.0f - restore_progress, 9.0f));
}

void Hero::RestoreCollisions()
{
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.group = 31;
    body.category = 4;
    body.exclusion = 4;
}

void Hero::SaveMe()
{
    if (state != kWaitRevival)
        return;
    facing = 1.0f;
    can_jump = 3;
    post_jump = 0;
    jump_pose_delay = push_dir = turn_progress = 0.0f;
    stop_pose = control_recovery = 1.0f;
    z_level = 1;
    fly_flag = imm_time = boty_time = magnit_time = krug_time = 0.0f;
    death_timer = death_wait = hurt_flash = zopa_boost = 0.0f;
    state = kGo;
    low_speed = 0;
    run_speed = 0.0f;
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
    hurt_cooldown = 2.0f;
    MoveTo(restore_point);
    UpdatePosition();
    RestoreCollisions();
    if (Messager* messages = Messager::Instance())
        messages->ShowMessage("LG", false, 0, 1.0f);
    PlaySur("M_LetsGo");
    PlaySur("CheckPoint");
    mClearTouch();
    JNIMetods::addEvent("start_level_" + std::to_string(CurrentLevelNumber()));
    if (Camera* camera = Camera::Instance())
        camera->SetDefYOfs();
    sparks.clear();
}

// ---- Drawing ----

void Hero::MirrorCurrent()
{
    if (current_id == kTurn) {
        current.SetFlip(false, false);
        return;
    }
    if (facing < 0.0f)
        current.SetFlip(true, false);
    else if (facing > 0.0f)
        current.SetFlip(false, false);
}

void Hero::Draw(int z)
{
    if (hidden || state == kWaitRevival)
        return;
    const float dt = FrameDeltaTime();
    const float blink = std::cos(hurt_cooldown * 30.0f * kPi) >= 0.0f ? 1.0f : 0.2f;
    MirrorCurrent();
    const bool own = z == z_level;
    if (own) {
        current.Draw(position, colour[0], colour[1], colour[2], colour[3] * blink);
        if (hurt_flash > 0.0f) {
            hurt_flash = std::max(hurt_flash - 3.0f * dt, 0.0f);
            Sprite frame = current.GetCurFrame();
            frame.Draw(position, 1.0f, 1.0f, 1.0f, 1.0f);
            const float red = std::pow(std::sin(kPi * hurt_flash), 2.0f);
            for (int i = 0; i < 4; ++i)
                frame.Draw(position, 1.0f, 0.0f, 0.0f, red);
        }
        hurt_cooldown = std::max(hurt_cooldown - 0.5f * dt, 0.0f);
        DrawGhost();
    }
    const bool ringed = Runs(krug_time) && (ring_float != 0 || in_water != 0);
    ring_alpha = Clamp(ring_alpha + (ringed ? 3.0f : -3.0f) * dt, 0.0f, 1.0f);
    if (ringed && Camera::Instance())
        Camera::Instance()->SetDownCDPos(BodyCorner());
    if (own && ring_alpha > 0.0f && state == kGo) {
        const float lag = Clamp(GetVelocity().y / -60.0f, -5.0f, 5.0f) - 15.0f;
        krug.DrawCR(BodyCentre() + Vector2(0.0f, lag), DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f, ring_alpha);
    }
    if (own)
        DrawGlow();
}

void Hero::DrawGhost()
{
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !Runs(boty_time) || (BodyCentre() - boty_trail).Length() <= 10.0f)
        return;
    boty_trail = BodyCentre();
    OrrinParticle* ghost = OrrinParticle::Alloc();
    ghost->InitVel("blur_pako.tga", BodyCentre() + Vector2(0.0f, 5.0f), Vector2(0.0f, 0.0f), 0.2f, 0.5f, -1.0f,
                   state == kBellySlide ? 0.7f : 1.0f, 0.0f);
    ghost->sprite = current.GetCurFrame();
    ghost->sprite.Load("blur_pako.tga");
    ghost->sprite.SetFlip(facing > 0.0f, false);
    ghost->z = z_level - 1;
    particles->Add(ghost);
}

void Hero::DrawGlow()
{
    if (!Runs(imm_time))
        return;
    const float strength = std::min(5.0f * imm_time, 1.0f);
    const float pulse = 0.5f + 0.1f * std::sin(8.0f * GameEngine::GetGameTime());
    const Vector2 centre = BodyCentre();
    if (current_id == kZopa)
        glow.DrawCRS(centre + Vector2(Sign(facing), -20.0f), 1.5f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, strength * pulse);
    else
        glow.DrawCR(centre, 1.2f, 0.0f, 1.0f, 1.0f, 1.0f, strength * pulse);
}

void Hero::DrawShadow()
{
    if (hidden)
        return;
    MirrorCurrent();
    current.Draw(position + Vector2(10.0f, -5.0f), 0.0f, 0.0f, 0.0f, 0.5f);
}
