#include "hero/Hero.h"

#include <algorithm>
#include <cmath>

#include "app/log/Globals.h"
#include "effects/Countdown.h"
#include "effects/OrrinParticle.h"
#include "effects/PakoParticle.h"
#include "effects/ParticleEffectsFactory.h"
#include "effects/ParticleSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "hero/BaseBonus.h"
#include "hero/HeroShared.h"
#include "hero/Monetka.h"
#include "hero/PhysicsMonetka.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/RestoreManager.h"

using namespace HeroShared;

namespace {

// The body between these corners of the picture.
const Vector2 kBodyMin(39.0f, 3.0f);
const Vector2 kBodyMax(89.0f, 117.0f);

const char* const kAniNames[Hero::kAniCount] = {
    "pako_stop.anm", "pako_go.anm",   "pako_stand.anm", "pako_jump.anm", "pako_turn.anm",
    "pako_death.anm", "pako_push.anm", "pako_zopa.anm",  "pako_fly.anm",
};

const char* const kIconNames[kIconCount] = {"ico_fly.png", "ico_imm.png", "ico_acc.png", "ico_magnet.png",
                                            "ico_rg.png",  "cd_ico.png",  "icon_krug.png"};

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

// ---- Bonus timers and magnet ----

void Hero::UpdateBonuses()
{
    if (paused)
        return;
    const float dt = FrameDeltaTime();
    if (Runs(magnit_time)) {
        CountDown(magnit_time, dt);
        // Every coin and pick-up in play is pulled, in the timer's last
        // update too.
        const Vector2 target = BodyCentre();
        const Game* game = Game::Instance();
        for (GameObject* object : game ? game->GetUPDObjects() : std::deque<GameObject*>()) {
            const std::string name = object->GetClassName();
            if (name == "Monetka") {
                if (auto* coin = dynamic_cast<Monetka*>(object))
                    coin->EnableMoveCenter(target);
            } else if (name == "PhysicsMonetka" && object->GetObjId() == PhysicsMonetka::kObjId) {
                if (auto* coin = dynamic_cast<PhysicsMonetka*>(object))
                    coin->EnableMoveCenter(target);
            } else if (object->GetObjId() == BaseBonus::kObjId) {
                if (auto* bonus = dynamic_cast<BaseBonus*>(object))
                    bonus->EnableMoveCenter(target);
            }
        }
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

