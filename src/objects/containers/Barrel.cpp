/*
 * Runs a barrel from its hanging or resting start to the moment it breaks and scatters its
 * pick-ups. Contacts and blasts arrive through delegates and do not break it on the spot: they arm
 * a countdown through BreakIn, and Update calls Destruct when that runs out. Destruct and
 * SetDestruct are virtual, so a derived barrel can change what a break or a stomp does while
 * keeping the same triggers. The intact flag guards against a second break, and the time of the
 * last dust puff is shared by all barrels.
 */
#include "objects/containers/Barrel.h"

#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include <ode/ode.h>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "player/PlayersManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "hero/pickups/BaseBonus.h"
#include "hero/pickups/HeartBonus.h"
#include "hero/Hero.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "hero/pickups/PonchikBonus.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelManager.h"

namespace {

// How long the camera follows the barrel, in seconds.
constexpr FloatRange kFollowSeconds{0.0f, 600.0f};

constexpr float kDegrees = 3.14159265f / 180.0f;
// The body is this much narrower than the picture on each side.
constexpr float kSideInset = 5.0f;
constexpr float kMass = 800.0f;
constexpr float kFriction = 150000.0f;
// Bits 0 to 3, 5 and 16. Bit 3 is the barrel's own category, so barrels meet each other.
constexpr uint32_t kMeets = 0x1002F;
constexpr uint32_t kCategory = 0x8;
// The hero pushes it sideways; water carries it.
constexpr uint32_t kPushable = 0x20;
constexpr uint32_t kFloats = 0x02;
// Set on a stomped barrel: the hero's landing does not count it as ground.
constexpr uint32_t kNotGround = 0x01;
// Bodies whose flag word has it never break a crashing barrel.
constexpr uint32_t kCushion = 0x10;
// A body with this top bit is dropped at the start of OnCollisionUp, before any rule is tried.
constexpr uint32_t kIgnored = 0x80000000u;
constexpr uint32_t kGround = 0x100001;
constexpr float kDefaultFollow = 3.0f;
constexpr float kHangingSpeedLimit = 700.0f;
constexpr float kStompSpeed = -200.0f;
constexpr float kBounce = 300.0f;
constexpr float kLoadSpeed = -450.0f;
constexpr float kCrash = 400.0f;
// Used in place of kCrash when the name holds "[Exp]".
constexpr float kTenderCrash = 200.0f;
// Only fast barrels report contacts to every body.
constexpr float kFastSpeed = 200.0f;
constexpr uint32_t kSlowCallbacks = 0x4;
// A blast d units away breaks the barrel d / 200 seconds later.
constexpr float kBlastSpeed = 200.0f;
constexpr float kDustInterval = 0.05f;
constexpr float kDustSpeed = 100.0f;
constexpr float kCameraMargin = 256.0f;
// The pieces and the pick-ups.
constexpr float kShatterSpeed = 180.0f;
const Vector2 kShatterLift(0.0f, 50.0f);
constexpr int kPiecesZ = 12;
constexpr float kSmokeArea = 10.0f;
constexpr float kThrowReach = 10.0f;
constexpr float kThrowSpeed = 100.0f;
constexpr float kThrowSpread = 300.0f;
constexpr uint32_t kThrownExclusion = 0x4;
const char* const kStingyLevels[] = {"water03.bin", "water09.bin", "winter01.bin", "helowin03.bin"};

int Money()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->tcoins : 0;
}

// The count is asked for by raising an event on the display. Without a display it is 0, and if the
// slots are 0 as well, the heart rules take the hearts as full.
int HeartsShown()
{
    DisplayEvents* display = DisplayEvents::Current();
    return display ? display->hearts_asked.Raise() : 0;
}

int HeartSlots()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->hslots : 0;
}

int LevelIndex()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->GetCurLevelIndex() : 0;
}

// The name must match exactly; without a game no level counts as stingy.
bool StingyLevel()
{
    const Game* game = Game::Instance();
    if (!game)
        return false;
    for (const char* name : kStingyLevels)
        if (game->reload_file_name == name)
            return true;
    return false;
}

int HeartsInView()
{
    const Game* game = Game::Instance();
    return game ? static_cast<int>(game->GetObjectsView("HeartBonus").size()) : 0;
}

// The ground rule shared by the heart rules nothing asks: false when the
// hearts are full, and, unless one heart is left, on a coin flip.
bool MayGiveHeart()
{
    // With one heart left the coin is not flipped, so the answer is then yes unless there is just
    // one slot.
    const int hearts = HeartsShown();
    if (hearts == HeartSlots())
        return false;
    return hearts == 1 || (rand2() & 1) == 0;
}

// Turns counter-clockwise with y pointing up: (0, 1) by 90 degrees becomes (-1, 0).
Vector2 Turned(const Vector2& v, float degrees)
{
    const float a = degrees * kDegrees;
    return Vector2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

}  // namespace

// With minus infinity here the first difference from the current time is infinite, so the first
// puff passes the interval test even at time zero.
float Barrel::last_dust = -std::numeric_limits<float>::infinity();

// LoadedGameObject is the first base and so is built first, which lets the body's box be computed
// from GetSpriteBox in the next initialiser.
Barrel::Barrel(File& file, const std::string& key, const TiXmlElement*)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObject(Vector2(GetSpriteBox().min.x + kSideInset, GetSpriteBox().min.y),
                       Vector2(GetSpriteBox().max.x - kSideInset, GetSpriteBox().max.y)),
      outline("barrel.ai", key, 1.0f)
{
    SetMass(kMass);
    SetFriction(kFriction);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = 0.0f;
    body.bounceVelocity = 0.0f;
    body.group = kMeets;
    body.frictionMask = kMeets;
    body.category = kCategory;
    userFlags |= kPushable | kFloats;
    MoveTo(GetSpriteBox().GetCentre());
    SetPass(2);
    collisionEvent.Add(delegate_provider.NewDelegate(this, &Barrel::OnCollisionUp));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
    SetVelocity(Vector2(0.0f, 0.0f));
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &Barrel::OnExplore));
    // A key with "bomb" in it leaves the contents empty, so ThrowContents has nothing to loop
    // over. The five-coin default applies only to other barrels.
    contents = key.find("bomb") != std::string::npos ? std::string() : ContentsOf(tag);
    // EnableCamera later reads parameter 0 without naming a default, so the 3 seconds have to be
    // supplied here.
    RecordFloatOr(*this, 0, kDefaultFollow, kFollowSeconds);
    if (sprite.texture)
        sprite.texture->keep = true;
    // Hang moves the barrel back to this point, so it must be recorded before the first call to
    // Hang below.
    start = GetAABB().GetCentre();
    camera_tag = tag.find("[Camera]") != std::string::npos || tag2.find("[Camera]") != std::string::npos;
    portal = camera_tag;
    // Until it is first on screen it gets no update: it hangs from the start.
    if (camera_tag)
        Hang();
}

// A barrel destroyed while being followed still ends the camera move it began.
Barrel::~Barrel()
{
    if (follow)
        if (Camera* camera = Camera::Instance())
            camera->MoveCameraEnd();
}

// Jumps from an opening bracket to its closing one, so "[Exp]PHC" gives "PHC" and "[Camera]" alone
// gives "CCCCC". A bracket that is never closed is kept as an ordinary letter and so yields a
// coin.
std::string Barrel::ContentsOf(const std::string& name)
{
    std::string letters;
    for (size_t i = 0; i < name.size(); ++i) {
        const size_t close = name[i] == '[' ? name.find(']', i) : std::string::npos;
        if (close != std::string::npos)
            i = close;
        else
            letters += name[i];
    }
    return letters.empty() ? "CCCCC" : letters;
}

// Called on every update until the barrel is seen, so whatever moved or turned it in between is
// undone. Gravity stays off until Update turns it on again.
void Barrel::Hang()
{
    dBodySetGravityMode(GetObject()->GetBody(), 0);
    SetVelocity(Vector2(0.0f, 0.0f));
    SetVelocityAng(0.0f);
    SetAxisAngle(0.0f);
    MoveTo(start);
    maxVelocity = Vector2(kHangingSpeedLimit, kHangingSpeedLimit);
}

void Barrel::Update()
{
    PushObject::Update();
    if (camera_tag && !seen) {
        Hang();
        return;
    }
    // Reached only when the barrel is not hanging; it undoes the gravity switch made by Hang.
    dBodySetGravityMode(GetObject()->GetBody(), 1);
    if (break_pending) {
        break_delay -= FrameDeltaTime();
        // The test is strict, so a delay of 0 breaks the barrel at the first update with a frame
        // time above zero.
        if (break_delay < 0.0f) {
            Destruct();
            break_pending = false;
        }
    }
    const ABox2 body = GetABox();
    // The body knows its centre while the picture is placed by its corner, hence the half size
    // taken off.
    position = body.centre - Vector2(sprite.width, sprite.height) * 0.5f;
    rotation = body.GetAngle();
    if (follow)
        Follow();
    // Both crash thresholds need a speed above 200, so a slower barrel could not break by crashing
    // and can do with the narrow mask.
    GetObject()->properties.callbackMask = GetVelocity().Length() < kFastSpeed ? kSlowCallbacks : 0xFFFFFFFFu;
}

// The camera keeps the barrel in the middle of the screen until the
// follow time runs out.
void Barrel::Follow()
{
    CountDown(follow_timer, FrameDeltaTime());
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    // The camera is moved before the timer is checked, so the last frame of the follow is still
    // centred on the barrel.
    camera->MoveCameraLoop(GetAABB().GetCentre() - DXRenderSystem::screen_center);
    if (follow_timer == 0.0f) {
        camera->MoveCameraEnd();
        follow = false;
    }
}

// Turning the follow on needs a camera that accepts the move; otherwise follow stays false and
// nothing is left to end.
void Barrel::EnableCamera(bool on)
{
    Camera* camera = Camera::Instance();
    if (on) {
        // A move someone else began is theirs to end.
        if (!follow)
            follow = camera && camera->MoveCameraBegin();
        // A second start during a follow begins no new camera move and just sets the timer back to
        // the full time.
        if (follow)
            follow_timer = RecordFloat(*this, 0, kFollowSeconds);
        return;
    }
    if (follow && camera)
        camera->MoveCameraEnd();
    follow = false;
}

// A later call replaces the delay, so a stomp or crash cuts short the wait set by a distant blast.
void Barrel::BreakIn(float seconds)
{
    break_pending = true;
    break_delay = seconds;
}

// Tries the causes in order: a stomp by the hero, a load falling on the barrel, then its own
// crash. The first two return early, while a crash still goes on to the scraping sound and dust
// below.
void Barrel::OnCollisionUp(PhysicsObject* other, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    if (!intact || (camera_tag && !seen) || (category & kIgnored))
        return;
    Hero* hero = HeroOf(other);
    // Up is positive, so the hero has to be coming down faster than 200 with the contact at his
    // feet.
    if (hero && hero->TestDownIntersection2(point) && hero->GetVelocity().y < kStompSpeed) {
        userFlags |= kNotGround;
        SetDestruct();
        return;
    }
    // The other body must share the barrel's category and fall faster than 450. Barrels are exempt
    // from the crash rule below, so this is how one breaks another by contact.
    if ((category & kCategory) && other->GetVelocity().y < kLoadSpeed && GetAABB().GetPartOfBox(point) == 0) {
        BreakIn(0.0f);
        return;
    }
    const Vector2 v = GetVelocity();
    if (!hero) {
        const float threshold = tag.find("[Exp]") != std::string::npos ? kTenderCrash : kCrash;
        // Here d points from the centre to the contact and u along the motion. Falling at 500 onto
        // the floor, both are (0, -1): the first measure is 500 and the impact 1000, so the barrel
        // breaks. Sliding at 500 over the floor gives a first measure of 0. Moving up at 500 with
        // the contact below, d and u cancel and the impact is 0, so a contact behind the motion
        // does not count.
        const Vector2 d = (point - GetAABB().GetCentre()).Normalized();
        const Vector2 u = v.Normalized();
        const Vector2 impact((d.x + u.x) * v.x, (d.y + u.y) * v.y);
        if (v.Length() * std::fabs(Dot(d, u)) > threshold && impact.Length() > threshold &&
            !(other->userFlags & kCushion) && other->GetObjId() != kObjId)
            BreakIn(0.0f);
    }
    // Either bit is enough.
    if (category & kGround) {
        PlayPush(std::fabs(v.x));
        if (isHQ())
            Dust(point, v.Length());
    }
}

// A puff where the barrel scrapes over the ground, at most one of all
// barrels every 0.05 s.
void Barrel::Dust(const Vector2& point, float speed)
{
    const float now = GameEngine::GetGameTime();
    if (now - last_dust <= kDustInterval || std::fabs(GetVelocity().x) <= kDustSpeed)
        return;
    last_dust = now;
    const float h = GetAABB().GetHalfSize().Length();
    ParticleEffectsFactory::Smoke("smoke3.tga.32", point, 1.0f, z_level + 1, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f),
                                  0.55f, h / 600.0f + speed / 1000.0f, 1.0f, 290.0f * fRandom(1.0f) - 100.0f, 0);
}

// A barrel 100 units from the centre breaks after 0.5 s, so a row of them goes off one after
// another. One already waiting to break keeps its delay.
void Barrel::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    const float d = (GetAABB().GetCentre() - centre).Length();
    if (intact && alive && !break_pending && d < radius)
        BreakIn(d / kBlastSpeed);
}

// The hero is bounced up at once, while the barrel itself goes at a following update.
void Barrel::SetDestruct()
{
    if (Hero* hero = Hero::Instance())
        hero->SetJump(kBounce, false, false);
    BreakIn(0.0f);
}

// An undrawn barrel skips only the flying pieces; smoke, sound and contents come all the same. The
// outline must be moved to the body's place and angle before it is shattered.
void Barrel::Destruct()
{
    if (!intact)
        return;
    const Vector2 centre = GetAABB().GetCentre();
    if (drawn) {
        outline.MoveRotate(centre, GetAxisAngle());
        outline.Explore(centre, kShatterSpeed, kShatterLift, 3.0f, 5.0f, 4.0f, true, kPiecesZ, true, false, 0);
    }
    if (ParticleSystem* effects = ParticleSystem::Instance())
        effects->PlayPS("barrel_smoke.psx", "smoke1.tga", GetPos(), z_level - 1, kSmokeArea);
    OnJumpSnd(centre);
    ThrowContents(centre);
    alive = false;
    intact = false;
}

// Works in three passes: create the pick-ups, take them all out of the physics, then place and
// launch them one by one.
void Barrel::ThrowContents(const Vector2& centre)
{
    // Rolled once for the whole barrel, so one result governs all its doughnuts and hearts.
    bool withhold = IsIgnoreHeart(false);
    std::deque<std::pair<PhysicsObject*, GameObject*>> thrown;
    for (size_t i = 0; i < contents.size() && i < kMaxContents; ++i) {
        const char letter = contents[i];
        GameObject* pickup = nullptr;
        PhysicsObject* body = nullptr;
        if (letter == 'P' && !withhold) {
            PonchikBonus* doughnut = new PonchikBonus(centre, Vector2(0.0f, 0.0f), 0);
            doughnut->pick_delay = 0.0f;
            pickup = doughnut;
            body = doughnut;
        } else if (letter == 'H' && !withhold) {
            HeartBonus* heart = new HeartBonus(centre, Vector2(0.0f, 0.0f), 0);
            heart->pick_delay = 0.0f;
            pickup = heart;
            body = heart;
            // After one heart, later P and H letters turn into coins: "PHHP" gives a doughnut, a
            // heart and two coins when nothing is withheld.
            withhold = true;
        } else {
            PhysicsMonetka* coin = new PhysicsMonetka(static_cast<int>(rand2() % 3 + 1), centre, Vector2(0.0f, 0.0f), 0,
                                                      false);
            pickup = coin;
            body = coin;
        }
        // Numbers follow on from the barrel's own: barrel 40 gives its first three pick-ups 41, 42
        // and 43.
        pickup->SetObjNum(obj_num + static_cast<int>(i) + 1);
        thrown.emplace_back(body, pickup);
    }
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // The pick-ups were all created at the same point, so each is disabled and excluded from
    // everything before the first one is moved.
    for (auto& item : thrown) {
        physics->Del(item.first);
        item.first->DisableBody();
        item.first->GetObject()->properties.exclusion = 0xFFFFFFFFu;
    }
    Game* game = Game::Instance();
    for (auto& item : thrown) {
        const Vector2 direction = Turned(Vector2(0.0f, 1.0f), fRandom(360.0f) + GetAxisAngle());
        item.first->MoveTo(centre + direction * kThrowReach);
        physics->Add(item.first);
        item.first->SetVelocity(direction * (kThrowSpeed + fRandom(kThrowSpread)));
        game->Add(item.second);
        item.first->EnableBody();
        // Set last, once the pick-up is in place with its speed; until here it was excluded from
        // all contacts.
        item.first->GetObject()->properties.exclusion = kThrownExclusion;
    }
}

Box2 Barrel::GetCameraBox() const
{
    const Box2 body = GetAABB();
    return camera_tag ? body.GetExtBos(Vector2(kCameraMargin, 0.0f)) : body;
}

bool Barrel::IsIgnoreHeart(bool)
{
    const int money = Money();
    const int level = LevelIndex();
    // With 600 coins and one heart a player is well supplied at level index 18 but not at 17. With
    // two hearts, index 6 is enough.
    const bool supplied = ((money > 1000 || HeartsShown() > 1) && level > 5) || (money > 500 && level > 17);
    const unsigned r = supplied || StingyLevel() ? rand2() % 10 : rand2() % 5;
    if (r == 0)
        return false;
    AddToLog("Ignore Heart");
    return true;
}

// The answer is partly random, so two calls in a row can differ.
bool Barrel::IsFullHearts()
{
    const int hearts = HeartsShown();
    if (hearts == HeartSlots())
        return true;
    if (hearts == 1)
        return false;
    return (rand2() & 1) != 0;
}

bool Barrel::IsNeedHeart()
{
    // Hearts lying in view count as if already collected: with 5 slots and 3 hearts shown, one in
    // view still allows another, two do not.
    return MayGiveHeart() && HeartsInView() + HeartsShown() < HeartSlots();
}

bool Barrel::IsNeedAddHeart()
{
    if (!MayGiveHeart() || LevelIndex() >= 4 || HeartsInView() > 0)
        return false;
    AddToLog("Help Heart");
    return true;
}
