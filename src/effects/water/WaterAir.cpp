/*
 * Runs the hero's breath and swimming in a body of water and draws the row of air rings above him.
 * Update tests a head point and a feet point against the surface, then applies breathing,
 * swimming, refilling and the swim ring in that order, each step working on the speed and rings
 * left by the one before. Time under water and rising strokes both use up air_rings. UpdateFade
 * and Draw turn the result into the meter, whose ring fills are one static array shared by all
 * waters.
 */
#include "effects/water/WaterAir.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "world/FrameStep.h"
#include "effects/water/SplineWater.h"
#include "graphics/DXRenderSystem.h"
#include "world/LevelHero.h"

// Each entry needs its own 1 here, because array elements without an initialiser would start at 0.
float WaterAir::fills[WaterAir::kRings] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

namespace {

// Both offsets are measured from the body's centre, with y growing upward.
constexpr float kHeadAbove = 40.0f;
constexpr float kFeetBelow = 20.0f;
constexpr float kSkimSpeed = 490.0f;
constexpr float kSkimInterval = 0.3f;
// Rings whose fill fades once lost: the first eight.
constexpr int kFadingRings = 8;

// One time for every water, set at the first skim check.
float last_skim = -1.0f;

void Sound(const char* id)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayIDSur(id, 1.0f, false);
}

void LowMusic(int frames)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->low_music_frames = frames;
}

float Vy(LevelHero& hero)
{
    return hero.GetHeroPhysics()->GetVelocity().y;
}

void SetVy(LevelHero& hero, float vy)
{
    hero.GetHeroPhysics()->SetVelocityV(vy);
}

}  // namespace

void WaterAir::LoadPictures()
{
    full_ring.Load("krug_e.png");
    empty_ring.Load("krug_d.png");
}

// A missing manager or a negative count gives 0, which leaves the meter undrawn and makes the
// first stroke fatal.
int WaterAir::WaterSlots()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? std::max(players->wslots, 0) : 0;
}

bool WaterAir::Stands(const LevelHero& hero)
{
    return hero.CanJump() || hero.post_jump != 0;
}

void WaterAir::Update(const SplineWater& water)
{
    LevelHero* hero = LevelHero::Instance();
    if (!hero)
        return;
    PhysicsHeroObject* body = hero->GetHeroPhysics();
    if (hero->IsDead() || hero->IsRestore()) {
        fade_target = 0.0f;
        body->SetVelocity(Vector2(0.0f, 0.0f));
        air_rings = 0;
        return;
    }
    const int slots = WaterSlots();
    const float dt = FrameDeltaTime();
    // Breathe sets was_in when the head first goes under, so until then every call starts again
    // with full air. The first dive therefore counts from 1 and lasts as many seconds as there are
    // slots.
    if (!was_in) {
        air_rings = slots;
        swim_state = kNormal;
        stroke_timer = 1.0f;
        under_time = 1.0f;
    }
    Skim(*hero, water);
    const Vector2 centre = body->GetPos();
    const bool headUnder = water.TestIntersection(centre + Vector2(0.0f, kHeadAbove));
    const bool feetIn = water.TestIntersection(centre - Vector2(0.0f, kFeetBelow));
    if (feetIn && hero->krug_time != 0.0f) {
        hero->ring_float = 10;
        hero->double_jump = true;
        hero->can_jump = 3;
    }
    // Breathing comes before swimming because it may drown the hero; Swim does nothing in the
    // drowned state.
    Breathe(*hero, headUnder, slots, dt);
    if (hero->krug_time == 0.0f)
        Swim(*hero, headUnder, slots, dt);
    if (Stands(*hero) && !hero->IsDead() && hero->krug_time == 0.0f)
        Refill(*hero, headUnder, slots);
    // Float must follow Breathe, as it overrides the ring count and the fade target set there.
    if (hero->krug_time != 0.0f && feetIn && !hero->IsZopa())
        Float(*hero, headUnder, slots, dt);
    // Handles a death caused earlier in this same call; later calls leave through the check at the
    // top.
    if (hero->IsDead()) {
        fade_target = 0.0f;
        stroke_timer = 0.0f;
        air_rings = 0;
        swim_state = kDrowned;
        body->SetVelocity(Vector2(0.0f, 0.0f));
    }
}

void WaterAir::Skim(LevelHero& hero, const SplineWater& water)
{
    const float now = GameEngine::GetGameTime();
    if (last_skim < 0.0f)
        last_skim = now;
    PhysicsHeroObject* body = hero.GetHeroPhysics();
    const Vector2 v = body->GetVelocity();
    if (std::fabs(v.x) <= kSkimSpeed || v.y >= 0.0f || !hero.IsZopa() ||
        !water.TestIntersection(body->GetPos() - Vector2(0.0f, kFeetBelow)))
        return;
    // The bounce happens on every qualifying call, while the splash and its sound below wait for
    // the interval.
    body->SetVelocityV(600.0f);
    if (now - last_skim <= kSkimInterval)
        return;
    const Vector2 corner = body->GetAABB().GetPoint(2);
    SplineWater::Bulk(corner, 40.0f, 250.0f, -10.0f, 20);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayID("WaterBulk", corner, 1.0f);
    last_skim = now;
}

void WaterAir::Breathe(LevelHero& hero, bool headUnder, int slots, float dt)
{
    if (!headUnder) {
        fade_target = 0.0f;
        // Rings already lost count as seconds spent. With 4 slots and 2 rings left the clock
        // restarts at 2 and the limit is 5, so three seconds remain.
        under_time = static_cast<float>(std::max(slots - air_rings, 0));
        return;
    }
    fade_target = 1.0f;
    hero.in_water = 3;
    hero.double_jump = true;
    was_in = true;
    under_time += dt;
    if (under_time > static_cast<float>(slots) + 1.0f) {
        air_rings = 0;
        under_time = 0.0f;
        LowMusic(100);
        Sound("PakoWaterDead");
        Sound("PakoWater2");
        hero.Kill();
        SetVy(hero, 0.0f);
        swim_state = kDrowned;
        return;
    }
    // Adding 0.95 before truncation drops a ring almost on the full second: with 3 slots, 1.9
    // seconds gives 3 and 2.0 gives 2. The minimum below keeps rings spent on strokes from coming
    // back.
    const int left = static_cast<int>(static_cast<float>(slots) + 1.0f - under_time + 0.95f);
    air_rings = std::min(air_rings, left);
}

void WaterAir::Swim(LevelHero& hero, bool headUnder, int slots, float dt)
{
    if (swim_state == kNormal) {
        // A hero already rising at 180 or more is left alone, so no stroke is charged.
        if (!headUnder || Vy(hero) >= 180.0f)
            return;
        if (Vy(hero) < -300.0f)
            SetVy(hero, -300.0f);
        if (Vy(hero) < 180.0f)
            SetVy(hero, Vy(hero) + 100.0f * dt);
        // From a full timer, about 0.2 seconds of sinking leads to a stroke.
        CountDown(stroke_timer, 5.0f * dt);
        LowMusic(10);
        if (IsFinished(stroke_timer))
            Stroke(hero, slots);
    } else if (swim_state == kStroke) {
        LowMusic(100);
        CountDown(stroke_timer, 3.0f * dt);
        if (headUnder) {
            // The speed climbs from -300 towards 220 as the timer runs down, passing -40 at half.
            // The stroke lasts until the head is out, when the hero leaps, a little higher if at
            // most one ring is left.
            SetVy(hero, -300.0f + 520.0f * (1.0f - stroke_timer));
        } else {
            SetVy(hero, air_rings > 1 ? 800.0f : 870.0f);
            swim_state = kNormal;
        }
    }
}

// One rising stroke costs a ring; the last ring drowns the hero.
void WaterAir::Stroke(LevelHero& hero, int slots)
{
    air_rings -= 1;
    swim_state = kStroke;
    stroke_timer = 1.0f;
    Sound(air_rings == slots ? "PakoWater1" : air_rings != 0 ? "PakoWater2" : "PakoWaterDead");
    if (air_rings <= 0) {
        hero.Kill();
        swim_state = kDrowned;
    }
}

// Standing on the bottom pushes the hero up; standing out of the water breathes.
void WaterAir::Refill(LevelHero& hero, bool headUnder, int slots)
{
    // Refilling the timer holds off the next stroke while the hero stands on the bottom.
    stroke_timer = 1.0f;
    if (headUnder) {
        SetVy(hero, 150.0f);
        return;
    }
    swim_state = kNormal;
    air_rings = slots;
}

// The swim ring keeps the hero bobbing at the surface.
void WaterAir::Float(LevelHero& hero, bool headUnder, int slots, float dt)
{
    if (Vy(hero) < -100.0f)
        SetVy(hero, -100.0f);
    if (Vy(hero) < 200.0f)
        SetVy(hero, Vy(hero) + 2000.0f * dt);
    // A submerged head forces 250 at once; otherwise the speed builds up at 2000 per second and is
    // capped at 250.
    if (Vy(hero) > 250.0f || headUnder)
        SetVy(hero, 250.0f);
    swim_state = kNormal;
    stroke_timer = 1.0f;
    air_rings = slots;
    fade_target = 0.0f;
}

void WaterAir::UpdateFade(float dt)
{
    // The fade rises by 2 per second and falls by 0.5, so the meter's value needs half a second to
    // fill and two seconds to empty.
    const float rising = fade_target > fade ? 1.0f : 0.0f;
    const float d = fade_target > fade ? 1.0f : fade_target < fade ? -1.0f : 0.0f;
    fade += 0.5f * d * dt + 1.5f * rising * dt;
    const float now = fade_target > fade ? 1.0f : fade_target < fade ? -1.0f : 0.0f;
    // A changed sign means the step reached or passed the target, so the value is set to it and
    // cannot swing around it.
    if (now != d)
        fade = fade_target;
}

void WaterAir::UpdateFills(int rings, bool standing, float dt)
{
    if (standing) {
        std::fill(fills, fills + kRings, 1.0f);
        return;
    }
    for (int i = std::max(rings, 0); i < kFadingRings; ++i)
        CountDown(fills[i], 5.0f * dt);
    // The clamp covers a count below zero, which a stroke without slots can leave, and one beyond
    // the array.
    std::fill(fills, fills + std::clamp(rings, 0, kRings), 1.0f);
}

void WaterAir::Draw()
{
    LevelHero* hero = LevelHero::Instance();
    if (!hero || hero->krug_time != 0.0f)
        return;
    // Opacity is full from a fade of 0.2 upward, so the rings appear quickly and stay solid for
    // most of the fade-out.
    const float g = std::min(5.0f * fade, 1.0f);
    // The display holds kRings rings, whatever the shop has sold.
    const int n = std::min(WaterSlots(), kRings);
    // Runs before the visibility check so that the fills keep up while the meter is hidden.
    UpdateFills(air_rings, Stands(*hero), FrameDeltaTime());
    if (g <= 0.01f || n < 1)
        return;
    // Five or more rings share a width of 128 by integer division, so 5 rings stand 25 apart and
    // 10 stand 12 apart.
    const float spacing = n >= 5 ? static_cast<float>(128 / n) : 32.0f;
    const Box2 box = hero->GetHeroPhysics()->GetAABB();
    const Vector2 top(box.GetCentre().x, box.max.y + 25.0f);
    const float k = DXRenderSystem::ksr;
    // Drawn from the last ring to the first, so earlier rings lie on top where they overlap. The
    // row is centred: three rings sit at -32, 0 and 32.
    for (int i = n; i >= 1; --i) {
        const Vector2 p(top.x + static_cast<float>(i - 1) * spacing - static_cast<float>(n - 1) * spacing / 2.0f, top.y);
        empty_ring.DrawCR(p + Vector2(3.0f, -3.0f), k, 0.0f, 0.0f, 0.0f, 0.0f, g * g / 2.0f);
        empty_ring.DrawCR(p, k, 0.0f, 1.0f, 1.0f, 1.0f, g * g);
        full_ring.DrawCR(p, k, 0.0f, 1.0f, 1.0f, 1.0f, g * fills[i - 1]);
    }
}
