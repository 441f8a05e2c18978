/*
 * Builds the level's hero, runs its update each frame, and offers the operations other objects use
 * to launch, push, pause or reward it. Those operations mostly store requests in fields such as
 * the pending velocity, the impulse and the bonus timers, and a later update acts on them. Update
 * lets the base class move the body first, then steers by the current state, then applies the
 * stored impulse, and counts the short contact counters down last. The physics body holds the true
 * place, and the picture's position is derived from it. Pausing, hiding or waiting for revival
 * cuts parts of this short.
 */
#include "hero/Hero.h"

#include <algorithm>
#include <cmath>

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/PakoParticle.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "hero/pickups/BaseBonus.h"
#include "hero/HeroShared.h"
#include "hero/pickups/Meshok.h"
#include "hero/pickups/Monetka.h"
#include "hero/pickups/PhysicsMonetka.h"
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
// With kBodyMin this gives a body 50 wide and 114 high, centred at (64, 60) in the picture.
// Placement and UpdatePosition both use these corners, so changing one shifts the picture against
// the body.
const Vector2 kBodyMax(89.0f, 117.0f);
// The level's first restore point, from the body's corner.
const Vector2 kFirstRestoreOffset(20.0f, 30.0f);

// The body's physics settings.
constexpr float kFriction = 100.0f;
constexpr uint32_t kFrictionMask = 23;
constexpr uint32_t kCallbackMask = 4;
constexpr float kMass = 50.0f;
constexpr float kMaxVelocity = 4000.0f;

// The camera follows quickly once the body falls or rises faster than this.
constexpr float kFastCameraSpeed = 1000.0f;

// Fine physics steps: the speeds above which each finer step runs, and the
// reach within which a near enemy asks for the finest one.
constexpr float kFineStepASpeed = 2000.0f;
constexpr float kFineStepBSpeed = 1500.0f;
constexpr float kFineStepCSpeed = 800.0f;
constexpr float kNearEnemySpeed = 300.0f;
const Vector2 kNearEnemyReach(64.0f, 64.0f);

// The jump: the post-jump counter after a launch, the world's gravity when
// no physics runs, and the scale that turns a height into a launch speed.
constexpr int kLaunchPostJump = 7;
constexpr float kFallbackGravity = 1500.0f;
constexpr float kJumpHeightScale = 850.0f;

// The bonus icon column at the screen's right edge: the two icons always
// shown above the bonuses, its margins and the spacing of its slots.
constexpr int kFixedIcons = 2;
// Must equal the number of entries in the active list of GetBonusIcoPos, because it bounds the
// loop over them.
constexpr int kBonusKinds = 5;
constexpr float kIconColumnRight = 26.0f;
constexpr float kIconColumnTop = 30.0f;
constexpr float kIconSpacing = 55.0f;
constexpr int kMagnetIconBlend = 3;

// The flight effect's particle layer.
constexpr int kFlyEffectZ = 10;

// The star burst at a bounce: its count, speeds, lives, layer, gravity,
// alpha, size and orange colour.
constexpr int kBurstStars = 40;
constexpr float kBurstSpeed = 100.0f;
constexpr float kBurstSpeedSpread = 200.0f;
constexpr float kBurstLife = 0.25f;
constexpr float kBurstLifeSpread = 0.25f;
constexpr int kBurstZ = 8;
constexpr float kBurstGravity = -900.0f;
constexpr float kBurstAlpha = 0.75f;
constexpr float kBurstSize = 2.0f;
constexpr float kBurstGreen = 0.5f;

// Indexed by the Ani enum, so the order here has to follow the enum's order.
const char* const kAniNames[Hero::kAniCount] = {
    "pako_stop.anm", "pako_go.anm",   "pako_stand.anm", "pako_jump.anm", "pako_turn.anm",
    "pako_death.anm", "pako_push.anm", "pako_zopa.anm",  "pako_fly.anm",
};

// The place in this list is the slot in the icons array, which holds seven sprites; a new name
// needs a larger array too.
const char* const kIconNames[kIconCount] = {"ico_fly.png", "ico_imm.png", "ico_acc.png", "ico_magnet.png",
                                            "ico_rg.png",  "cd_ico.png",  "icon_krug.png"};

// Keeps a picture loaded through the texture registry's bulk releases.
void Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

}  // namespace

// These statics outlive a single hero, so the sound rotation and the spark timer carry on from one
// level's hero to the next.
int Hero::jump_sound = 0;
int Hero::attack_sound = 1;
int Hero::land_toggle = 0;
float Hero::spark_timer = 1.0f;

// The steps depend on each other: the animations must be loaded before a pose is chosen, and the
// body must be moved before the picture, the camera and the first restore point are worked out
// from it.
Hero::Hero(File& file, const std::string& key)
    : LevelHero(file, key, kBodyMin, kBodyMax)
{
    Current<Hero>::Set(this);
    Current<LevelHero>::Set(this);
    LoadAnimations();
    z_level = 1;
    SetUpBody();
    Subscribe();
    // The level file's first point is the picture's corner, while the body is moved by its centre.
    // A point at (100, 200) puts the centre at (164, 260), and UpdatePosition then gets (100, 200)
    // back from the body's corner.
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
    // Without a restore manager no point is stored, and a dead hero is then revived where it died.
    if (RestoreManager* restore = RestoreManager::Instance())
        restore->AddPoint(this, BodyCorner() + kFirstRestoreOffset);
}

void Hero::LoadAnimations()
{
    for (int id = 0; id < kAniCount; ++id) {
        anis[id].Load(kAniNames[id]);
        for (Sprite* frame : anis[id].frames)
            Keep(*frame);
    }
    // current_id starts at -1, so this first request cannot be mistaken for a repeat and does fill
    // current.
    SetAni(kStand);
}

void Hero::SetUpBody()
{
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = 0.0f;
    body.bounceVelocity = 0.0f;
    SetFriction(kFriction);
    body.frictionMask = kFrictionMask;
    // The same masks are needed again after a revival, so they are set in one shared method.
    RestoreCollisions();
    body.callbackMask = kCallbackMask;
    SetMass(kMass);
    maxVelocity = Vector2(kMaxVelocity, kMaxVelocity);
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
    icons[kIcoMagnet].blend = kMagnetIconBlend;
    krug.Load("krug.png");
    glow.Load("glow_pako.tga");
    glow.blend = 1;
    angel.Load("pako_angel.anm");
    spark_sprite.Load("star2.tga");
    spark_sprite.blend = 1;
}

Hero::~Hero()
{
    Current<Hero>::Clear(this);
    Current<LevelHero>::Clear(this);
}

Hero* Hero::Instance()
{
    return Current<Hero>::Get();
}

// The id is tested before the cast, which spares other bodies the dynamic_cast. A null body, or
// another class that shares the id, gives null.
Hero* HeroOf(PhysicsObject* body)
{
    if (!body || body->GetObjId() != 1)
        return nullptr;
    return dynamic_cast<Hero*>(body);
}

Box2 Hero::GetCameraBox() const
{
    return GetAABB();
}

// The inverse of the placement in the constructor; call it after moving the body, or the picture
// is left behind.
void Hero::UpdatePosition()
{
    position = BodyCorner() - kBodyMin;
}

void Hero::Update()
{
    // Copied before the early return, so a pause is passed on even while the hero is hidden or
    // waiting.
    frozen = paused;
    // The wait for revival is driven by UpdateWaitRestore instead, which moves the body itself.
    if (hidden || state == kWaitRevival)
        return;
    FineSteps();
    // Angle, mass and the enemy exclusion bit are put back on each update, so code that wants
    // other values has to set them again every frame.
    SetAxisAngle(0.0f);
    SetMass(kMass);
    GetObject()->properties.exclusion &= ~kEnemies;
    // Counts down only while the hero can jump; in the air the value holds, so the memory of a
    // falling block lasts until the next footing.
    if (can_jump != 0)
        Decrement(crusher_block);
    Decrement(in_water);
    Decrement(ring_float);
    PhysicsHeroObject::Update();
    if (Camera* camera = Camera::Instance()) {
        const Box2 box = GetAABB();
        const bool fast = std::fabs(GetVelocity().y) > kFastCameraSpeed || state == kFlight || state == kBellySlide;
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
    ApplyImpulse();
    if (ParticleSystem* particles = ParticleSystem::Instance())
        for (int id : effects)
            particles->MovePS(id, BodyCentre());
    carrier_velocity = Vector2(0.0f, 0.0f);
    // Counted down at the end, so the state code above still sees the values set since the last
    // update. The 3 from SetNoMove thus covers three updates.
    Decrement(left_contact);
    Decrement(right_contact);
    Decrement(up_contact);
    Decrement(no_move);
    Decrement(no_jump);
    if (state != kFlight)
        prop_sound.Stop();
}

// The thresholds add up: a speed of 1600 refines steps B and C but not A, and 900 refines C alone.
// At 400 step C is refined only with an enemy close by.
void Hero::FineSteps()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return;
    const float speed = GetVelocity().Length();
    if (speed > kFineStepASpeed)
        physics->fineStepA = kFineStep;
    if (speed > kFineStepBSpeed)
        physics->fineStepB = kFineStep;
    if (speed > kFineStepCSpeed)
        physics->fineStepC = kFineStep;
    // The speed test comes first, so a slow hero costs no search for enemies.
    if (speed > kNearEnemySpeed && !physics->FindIntersection(GetAABB().GetExtBos(kNearEnemyReach), kEnemies).empty())
        physics->fineStepC = kFineStep;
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
    // A repeated request changes nothing, so a state may ask for its animation on each frame
    // without restarting it.
    if (id == current_id)
        return;
    current = anis[id];
    current_id = id;
}

// ---- Queries and control operations ----

Vector2 Hero::GetBonusIcoPos(int kind) const
{
    // The order must follow BonusKind, since kind is used as a limit into this list. For kind 2
    // with flight and boots active, above is 2 + 1 + 1 = 4, and the icon sits 30 + 55 * 5 = 305
    // below the screen's top.
    const bool active[] = {fly_flag != 0.0f, Runs(boty_time), Runs(imm_time), Runs(magnit_time), Runs(krug_time)};
    int above = kFixedIcons;
    for (int k = 0; k < kind && k < kBonusKinds; ++k)
        above += active[k] ? 1 : 0;
    const Vector2 screen = DXRenderSystem::screen_size;
    return Vector2(screen.x - kIconColumnRight,
                   screen.y - kIconColumnTop - kIconSpacing * static_cast<float>(above + 1));
}

bool Hero::SetJump(float height, bool own, bool force)
{
    jump = true;
    // Clearing the counter ends the footing, so another ground jump needs a new contact.
    can_jump = 0;
    post_jump = kLaunchPostJump;
    jump_pose_delay = 0.0f;
    MoveOffset(Vector2(0.0f, kLiftOff));
    const float gravity = PhysicsSystem::Instance() ? PhysicsSystem::Instance()->gravity : kFallbackGravity;
    // The rise aimed at is height * height / 1700, so a height of 340 aims at 68, and twice the
    // height doubles the speed. The extra air gravity is included because it also pulls on the
    // rising body.
    const float v = std::sqrt(2.0f * (height * height * 0.5f / kJumpHeightScale) * (gravity + kAirGravity));
    // Unless forced, a launch never slows a hero that is already rising faster.
    const float vy = force ? v : std::max(v, GetVelocity().y);
    SetVelocityV(vy);
    // In flight the launch is also stored as a pending velocity, the same route an explosion's
    // push takes.
    if (fly_flag != 0.0f) {
        pending_velocity = Vector2(0.0f, vy);
        pending_strength = 1.0f;
    }
    if (!own)
        double_jump = true;
    // True when the launch itself set the speed, false when a faster rise was kept; a forced
    // launch gives true.
    return vy <= v;
}

void Hero::SetCanJump()
{
    jump = false;
    can_jump = kGroundFrames;
}

// Unlike SetJump this leaves the hero neither standing nor in a jump.
void Hero::UnSetCanJump()
{
    can_jump = 0;
    jump = false;
}

// Holds a single request: a second call before the next update replaces the first. The direction
// is not normalized, so its length multiplies the strength.
void Hero::AddImpulse(const Vector2& direction, float strength)
{
    impulse = direction;
    impulse_strength = strength;
}

// After the state's own steering, which would overwrite it.
void Hero::ApplyImpulse()
{
    if (impulse_strength == 0.0f)
        return;
    SetVelocity(GetVelocity() + impulse * impulse_strength);
    impulse = Vector2(0.0f, 0.0f);
    impulse_strength = 0.0f;
}

void Hero::Pause()
{
    current.Pause();
    paused = true;
    // The paused flag already blocks Attack; with the cooldown cleared, the hero can be hurt as
    // soon as play resumes.
    hurt_cooldown = 0.0f;
}

void Hero::Unpause()
{
    current.UnPause();
    paused = false;
}

void Hero::SetBoty()
{
    // Only a fresh bonus starts the trail at the body. Taking another while 4 s remain makes it 19
    // s and keeps the trail going.
    if (!Runs(boty_time))
        boty_trail = BodyCentre();
    boty_time += kBonusTime;
    StartEffect();
    zopa_boost = 0.0f;
    push_dir = 0.0f;
}

void Hero::StartEffect()
{
    // The returned id is kept so that Update can move the effect along with the body.
    if (ParticleSystem* particles = ParticleSystem::Instance())
        effects.push_back(particles->PlayPS("fly_bonus_pako_effect.psx", "star2.tga", BodyCentre(), kFlyEffectZ, 0.0f));
}

void Hero::ParticleEffectJump(const Vector2& point)
{
    for (int i = 0; i < kBurstStars; ++i) {
        const float a = fRandom(2.0f * kPi);
        const float speed = kBurstSpeed + fRandom(kBurstSpeedSpread);
        // The life also sets the shrinking rate, so each star reaches size zero just as it ends: a
        // life of 0.4 s shrinks by 5 a second.
        const float life = kBurstLife + fRandom(kBurstLifeSpread);
        OrrinParticle* star = ParticleEffectsFactory::Smoke("star1.tga.32", point, life, kBurstZ,
                                                            Vector2(std::cos(a), std::sin(a)) * speed,
                                                            Vector2(0.0f, kBurstGravity), kBurstAlpha, kBurstSize,
                                                            -kBurstSize / life, Spin(), 1);
        // One star refused ends the whole burst; the remaining ones are not tried.
        if (!star)
            return;
        star->color[0] = 1.0f;
        star->color[1] = kBurstGreen;
        star->color[2] = 0.0f;
    }
}

// ---- Bonus timers and magnet ----

void Hero::UpdateBonuses()
{
    // Timers stand still during a pause, so no bonus time is lost.
    if (paused)
        return;
    const float dt = FrameDeltaTime();
    if (Runs(magnit_time)) {
        CountDown(magnit_time, dt);
        // Every coin and pick-up in play is pulled, in the timer's last
        // update too.
        const Vector2 target = BodyCentre();
        const Game* game = Game::Instance();
        // Without a game the list is empty. The conditional yields a temporary copy, so the loop
        // does not walk the game's own container.
        for (GameObject* object : game ? game->GetUPDObjects() : std::deque<GameObject*>()) {
            const std::string name = object->GetClassName();
            if (name == "Monetka") {
                if (auto* coin = dynamic_cast<Monetka*>(object))
                    coin->EnableMoveCenter(target);
            } else if (name == "PhysicsMonetka" && object->GetObjId() == PhysicsMonetka::kObjId) {
                if (auto* coin = dynamic_cast<PhysicsMonetka*>(object))
                    coin->EnableMoveCenter(target);
            } else if (name == "Meshok" && object->GetObjId() == Meshok::kObjId) {
                if (auto* sack = dynamic_cast<Meshok*>(object))
                    sack->EnableMoveCenter(target);
            } else if (object->GetObjId() == BaseBonus::kObjId) {
                // Bonuses are matched by id alone, so their class names need no entry here.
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
        // Repeated on each update without immunity, so the end of the bonus needs no event of its
        // own.
        PakoParticle::EnableFly(true);
    }
    CountDown(boty_time, dt);
    CountDown(krug_time, dt);
}

