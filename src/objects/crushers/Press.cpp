/*
 * Runs a vertical crusher as a three-state cycle driven from Update, on a physics body that the
 * constructor builds at the rest position and then moves to the start. Contacts arrive through
 * OnCollision, which deals out blasts and kills and raises hit; Update reads that flag last, makes
 * the dust and turns the press back, so the two methods work through hit and state. Drawing takes
 * both the tile counts and the place from the body's box, not from the record.
 */
#include "objects/crushers/Press.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <ode/ode.h>

#include "app/core/Countdown.h"
#include "app/core/Line2.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleEffectsFactory.h"
#include "hero/Hero.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/AbstarctFrag.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"

namespace {

// Indexed by Press::Frame, so the order has to match that enum: kTopLeft picks "ul" and loads
// press1_ul.tga.
const char* const kFrameSuffixes[Press::kFrames] = {"u", "d", "ul", "ur", "l", "r", "dl", "dr", "c"};

// The body is narrower than its tiles by this much on each side.
constexpr float kSideInset = 5.0f;
constexpr float kMass = 200.0f;
constexpr float kFriction = 10000.0f;
constexpr uint32_t kGroup = 0x8040000eu;
constexpr uint32_t kFrictionMask = 0xeu;
constexpr uint32_t kCategory = 0x100001u;
constexpr uint32_t kExclusion = 0x7fbffff1u;
constexpr float kSpeedLimit = 400.0f;
// Presses side by side start out of step by up to two seconds.
constexpr float kStaggerPeriod = 400.0f;
constexpr float kStaggerScale = 200.0f;
// More tiles than this on a side is a broken record.
constexpr float kMaxTiles = 1000.0f;
// Share of the body's height used when the record gives no travel: three tiles, 192 units high,
// give 144.
constexpr float kDefaultTravel = 0.5f * 1.5f;
constexpr float kUpStrikeSpeed = 400.0f;
constexpr float kReturnSpeed = 200.0f;
constexpr float kReturnBraking = 400.0f;
// A strike ends this close to the rest position.
constexpr float kArrival = 4.0f;
// An enemy is crushed only this close to the striking side.
constexpr float kCrushReach = 50.0f;
const Vector2 kCrushVelocity(0.0f, -200.0f);
// The hero under a downward strike dies only while the press is this far up.
constexpr float kKillHeight = 10.0f;
constexpr float kHeavyBlastRadius = 20.0f;
constexpr float kEnemyBlastRadius = 10.0f;
constexpr float kBlastInterval = 0.2f;
constexpr uint32_t kHeavy = 0x8;
constexpr uint32_t kEnemies = 0x2;
// What the dust probes meet: ground, enemies, heavy bodies, platforms.
constexpr uint32_t kDustMeets = 0x2b;
constexpr float kDustStep = 10.0f;
constexpr int kDustZ = 12;
constexpr float kJoltStrength = 5.0f;
constexpr float kJoltTime = 1.0f;

// Whole tiles over the span plus the picture, rounded; 0 when the record's
// points give no sane count.
int TileCount(float span, float picture)
{
    // A span of 128 with a 64-unit picture gives 3.5, which the cast cuts to 3 tiles.
    const float n = (span + picture) / Press::kTile + 0.5f;
    // The range is tested before the cast, because converting a float that int cannot hold is
    // undefined. A NaN fails the comparison and gives 0 as well.
    return n >= 1.0f && n <= kMaxTiles ? static_cast<int>(n) : 0;
}

// Columns count from the left and rows from the bottom up. The order of the tests settles thin
// presses: in a single row the ends become bottom corners with kBottom between them, and in a
// single column the top tile is kTopRight, since that corner is tested before kTopLeft.
Press::Frame FrameOf(int i, int k, int cols, int rows)
{
    const bool innerRow = k > 0 && k < rows - 1;
    const bool innerCol = i > 0 && i < cols - 1;
    if (i == 0 && innerRow)
        return Press::kLeft;
    if (i == cols - 1 && innerRow)
        return Press::kRight;
    if (innerCol && k == 0)
        return Press::kBottom;
    if (innerCol && k == rows - 1)
        return Press::kTop;
    if (i == 0 && k == 0)
        return Press::kBottomLeft;
    if (i == cols - 1 && k == 0)
        return Press::kBottomRight;
    if (i == cols - 1 && k == rows - 1)
        return Press::kTopRight;
    if (i == 0 && k == rows - 1)
        return Press::kTopLeft;
    return Press::kCentre;
}

}  // namespace

// Minus infinity makes the first difference from the game time infinite, which exceeds any
// interval.
float Press::last_blast = -std::numeric_limits<float>::infinity();

Press::Press(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (points.size() != 2)
        AppError("Press frames size != 2");
    LoadFrames("press1_");
    // Travel either way within a screen's reach many times over; the wait
    // (a speed for the moving blocks) up to far beyond any level's own.
    travel = RecordFloat(*this, 0, {-10000.0f, 10000.0f});
    wait = RecordFloat(*this, 1, {0.0f, 10000.0f});

    const Vector2 lo(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y));
    const Vector2 hi(std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y));
    tiles_x = TileCount(hi.x - lo.x, sprite.width);
    tiles_y = TileCount(hi.y - lo.y, sprite.height);
    // A body without a whole tile would have no extent, or a negative one.
    if (tiles_x < 1 || tiles_y < 1)
        AppError("Press %s: its points span no whole tile", key.c_str());
    // Only the width is inset: three tiles by one give a body 182 wide and 64 high.
    body = new PhysicsBoxObject(Vector2(lo.x + kSideInset, lo.y),
                                Vector2(lo.x + kTile * static_cast<float>(tiles_x) - kSideInset,
                                        lo.y + kTile * static_cast<float>(tiles_y)));
    body->SetMass(kMass);
    body->SetFriction(kFriction);
    Flatland::Object* object = body->GetObject();
    object->properties.group = kGroup;
    object->properties.frictionMask = kFrictionMask;
    object->properties.category = kCategory;
    object->properties.exclusion = kExclusion;
    object->testAll = true;
    body->maxVelocity = Vector2(kSpeedLimit, kSpeedLimit);
    body->collisionEvent.Add(delegate_provider.NewDelegate(this, &Press::OnCollision));
    body->hideEvent.Add(delegate_provider.NewDelegate(this, &Press::OnHideObject));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    axis = physics->world.AnchorAxis(object, Flatland::vec2(0.0f, 1.0f));
    physics->Add(body);

    state = kWaiting;
    // The remainder of the whole part keeps the sign of x: a press left of 0 strikes at once.
    timer = std::fmod(std::trunc(position.x), kStaggerPeriod) / kStaggerScale;
    // Zero travel would leave start on top of rest, so this has to be settled before start is
    // computed.
    if (travel == 0.0f)
        travel = body->GetAABB().GetHeight() * kDefaultTravel;
    // Read while the body still stands where it was built. The sign of travel is needed for start:
    // -100 puts it 100 below rest, and only after that is it split into direction -1 and travel
    // 100.
    rest = body->GetAABB().GetCentre();
    start = rest + Vector2(0.0f, travel);
    // A wake-up that comes before any sleep then leaves the body at its start.
    saved = start;
    SetGravity(false);
    body->MoveTo(start);
    hit = false;
    direction = 1.0f;
    if (travel < 0.0f) {
        direction = -1.0f;
        travel = -travel;
    }
    BuildShadow();
    portal = true;
}

Press::~Press()
{
    // Runs before the members are destroyed, so delegate_provider still exists while the body and
    // its events go.
    delete body;
}

void Press::LoadFrames(const std::string& stem)
{
    for (int i = 0; i < kFrames; ++i)
        frames[i].Load(stem + kFrameSuffixes[i] + ".tga");
}

void Press::SetGravity(bool on)
{
    dBodySetGravityMode(body->GetObject()->GetBody(), on ? 1 : 0);
}

Vector2 Press::NearHero() const
{
    const Box2 box = body->GetAABB();
    Hero* hero = Hero::Instance();
    // Without a hero the sound comes from the middle of the box.
    return hero ? box.FindNearPoint(hero->GetAABB().GetCentre()) : box.GetCentre();
}

void Press::Update()
{
    const float y = body->GetAABB().GetCentre().y;
    switch (state) {
    case kWaiting:
        SetGravity(false);
        body->MoveTo(start);
        body->SetVelocity(Vector2(0.0f, 0.0f));
        CountDown(timer, FrameDeltaTime());
        if (IsFinished(timer)) {
            state = kStriking;
            PlayAt("PressUpEnd", NearHero(), 1.0f);
            timer = 1.0f;
        }
        break;
    case kStriking:
        SetGravity(true);
        // A downward strike is left to gravity; an upward one has gravity against it, so its speed
        // is set again on each frame.
        if (direction < 0.0f)
            body->SetVelocityV(kUpStrikeSpeed);
        // A moving body seldom lands exactly on rest, so a band ends the strike: with rest at 100,
        // below 104 going down or above 96 going up. MoveTo then removes the difference.
        if ((direction > 0.0f && y < rest.y + kArrival) || (direction < 0.0f && y > rest.y - kArrival)) {
            body->MoveTo(rest);
            state = kReturning;
            timer = 1.0f;
            hit = true;
            PlayAt("PressHit", NearHero(), 1.0f);
        }
        break;
    default:
        SetGravity(false);
        body->UpdateBreakingLinear(kReturnBraking);
        body->SetVelocityV(kReturnSpeed * direction);
        // The return ends on the first frame past start; the waiting state then moves the body
        // back onto it, so the overshoot does not build up over the cycles.
        if ((direction > 0.0f && y > start.y) || (direction < 0.0f && y < start.y)) {
            state = kWaiting;
            timer = wait;
        }
        break;
    }
    // Whatever ended the strike sends the press back at once.
    if (hit) {
        // The flag comes from the arrival above or from a contact since the last Update, whatever
        // the state was. A contact during the wait therefore also raises dust, and the wait begins
        // again in full after the return.
        BuildDownParicles();
        hit = false;
        state = kReturning;
    }
}

void Press::Draw()
{
    DrawPress(body->GetAABB().GetCentre());
}

void Press::DrawPress(const Vector2& centre)
{
    const Box2 box = body->GetAABB();
    // Rounding makes up for the side inset: 182 / 64 + 0.5 is 3.34, so three columns come back.
    const int cols = static_cast<int>(box.GetWidth() / kTile + 0.5f);
    const int rows = static_cast<int>(box.GetHeight() / kTile + 0.5f);
    if (cols < 1 || rows < 1)
        return;
    Vector2 offset = GetXOfs();
    offset.AttachToCell();
    // Offsets are taken from the middle tile: three columns sit at -64, 0 and 64, two at -32 and
    // 32.
    const float midCol = static_cast<float>(cols - 1) * 0.5f;
    const float midRow = static_cast<float>(rows - 1) * 0.5f;
    for (int k = 0; k < rows; ++k) {
        for (int i = 0; i < cols; ++i) {
            const Vector2 at = centre + Vector2((static_cast<float>(i) - midCol) * kTile,
                                                (static_cast<float>(k) - midRow) * kTile);
            frames[FrameOf(i, k, cols, rows)].DrawC(at + offset, colour[0], colour[1], colour[2], colour[3]);
        }
    }
}

void Press::OnCollision(PhysicsObject* other, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    if (category & kHeavy) {
        const float now = GameEngine::GetGameTime();
        // last_blast is shared by all presses, so a heavy body resting against one, or touching
        // two at once, does not blast on every contact. Inside the interval the contact does
        // nothing, not even turn the press back.
        if (now - last_blast > kBlastInterval) {
            const Vector2 centre = other->GetAABB().GetCentre();
            hit = true;
            RaiseBlast(this, centre, kHeavyBlastRadius);
            PlayAt("PressHit", centre, 1.0f);
            last_blast = now;
        }
        return;
    }
    const Box2 box = body->GetAABB();
    if (AbstarctFrag* frag = dynamic_cast<AbstarctFrag*>(other)) {
        // The striking side is the bottom for a downward press and the top for an upward one.
        // Contacts further from it than kCrushReach leave the enemy alone.
        const float side = direction > 0.0f ? box.min.y : box.max.y;
        if (std::fabs(point.y - side) < kCrushReach) {
            PlayAt("PressHit", other->GetAABB().GetCentre(), 1.0f);
            frag->KillMass(point, kCrushVelocity);
            hit = true;
        }
    } else if (category & kEnemies) {
        RaiseBlast(this, other->GetAABB().GetCentre(), kEnemyBlastRadius);
    }
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    // Testing hit keeps a second contact, arriving before Update clears the flag, from killing
    // again. A press that is waiting or returning does not kill.
    if (state == kStriking && !hit && hero->CanJump()) {
        const bool crushed = direction > 0.0f
                                 ? box.GetCentre().y > rest.y + kKillHeight && hero->TestUpIntersectionMin(point)
                                 : hero->UpContact() != 0;
        if (crushed) {
            PlayAt("PressHit", hero->GetAABB().GetCentre(), 1.0f);
            hit = true;
            hero->Kill();
            state = kReturning;
        }
    }
    // Done for each contact with the hero in every state, so he moves with the press while it
    // returns as well.
    hero->carrier_velocity = body->GetVelocity();
}

void Press::OnHideObject(bool hidden)
{
    dBodyID solver = body->GetObject()->GetBody();
    if (!hidden) {
        // Only the place is restored. state and timer are untouched by sleep, so the cycle goes on
        // where it stopped, and the next Update sets gravity to suit the state.
        body->MoveTo(saved);
        return;
    }
    // Asleep, the body's own setters no longer act: the solver is told directly.
    SetGravity(false);
    dBodySetLinearVel(solver, 0.0f, 0.0f, 0.0f);
    dBodySetAngularVel(solver, 0.0f, 0.0f, 0.0f);
    saved = body->GetAABB().GetCentre();
}

void Press::BuildDownParicles()
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // Out of the active set, so that the probes do not meet the press itself.
    physics->DelFast(body);
    const Box2 box = body->GetAABB();
    // One probe every 10 units along the striking side, each reaching from 20 below it to 15
    // above: a body 182 wide gets 19. Only probes that meet something leave smoke.
    for (float offset = 0.0f; offset < box.GetWidth(); offset += kDustStep) {
        const Vector2 p(box.min.x + offset, direction > 0.0f ? box.min.y : box.max.y);
        const Line2 probe(Vector2(p.x - 1.0f, p.y - 20.0f), Vector2(p.x + 1.0f, p.y + 15.0f));
        if (physics->TestIntersection(probe, kDustMeets))
            ParticleEffectsFactory::Smoke("smoke1.tga", p, 0.5f + fRandom(1.0f), kDustZ, Vector2(0.0f, 0.0f),
                                          Vector2(0.0f, 0.0f), 1.0f, 0.8f, 0.5f, fRandom(200.0f) - 100.0f, 0);
    }
    // Pairs with DelFast above; a return between the two would leave the press out of the active
    // set.
    physics->AddFast(body);
    // The name is virtual, so a derived block answers with its own; one named DropBlock raises
    // dust without the shake.
    if (GetClassName() != "DropBlock")
        if (Camera* camera = Camera::Instance())
            camera->EnableJolting(kJoltStrength, kJoltTime);
}

void Press::BuildShadow()
{
    // Copies the pictures as they are now, so the frames must be loaded first.
    for (int i = 0; i < kFrames; ++i) {
        shadows[i] = frames[i];
        shadows[i].blend = 2;
        shadows[i].BuildCountur(1.0f);
    }
}

void Press::SwapShadowSprite()
{
    // A second call puts the original pictures back, so calls have to come in pairs.
    for (int i = 0; i < kFrames; ++i)
        std::swap(frames[i], shadows[i]);
}

Box2 Press::GetCameraBox() const
{
    // The body waits a full travel away from its rest position, so that distance goes into the
    // vertical extent.
    return LoadedGameObject::GetCameraBox().GetExtBos(Vector2(1.0f, std::fabs(travel)));
}
