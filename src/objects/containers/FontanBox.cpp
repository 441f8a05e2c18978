/*
 * Lays coins along four arcs once the level has loaded and keeps them out of the game until a head
 * hit. OnLoadLevel fills one queue per arc and notes where the arc ends; OnHeadCD starts one
 * emitter per arc; Step then moves coins from the front of the queues into the game at a steady
 * pace. The box owns the coins still queued.
 */
#include "objects/containers/FontanBox.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "hero/pickups/Monetka.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/ColliderSystem.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr int kDefaultCoinType = 2;
// Where the arcs start, how they bend toward straight down per coin.
constexpr float kStartAngles[FontanBox::kArcs] = {45.0f, 75.0f, 105.0f, 135.0f};
constexpr float kTurns[FontanBox::kArcs] = {30.0f, 15.0f, 15.0f, 30.0f};
constexpr float kStartDistance = 75.0f;
constexpr float kCoinStep = 50.0f;
// The test segment reaches this far past both coins.
constexpr float kProbeMargin = 5.0f;
// One coin of every arc each 1/20 s.
constexpr float kStepRate = 20.0f;
constexpr int kSparkZ = 9;

Vector2 Direction(float degrees)
{
    return Vector2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

// Turns the direction toward straight down by the angle, never past it.
Vector2 Bend(const Vector2& d, float degrees)
{
    if (d.x == 0.0f)
        return d;
    // The turn is clockwise on the right side and anticlockwise on the left. The arc that starts
    // at 45 degrees with a turn of 30 runs 45, 15, -15, -45, -75; the next turn would pass -90, so
    // x becomes 0 and the arc drops straight down from there.
    const float a = (d.x > 0.0f ? -degrees : degrees) * kDegrees;
    Vector2 turned(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    if ((d.x > 0.0f) != (turned.x > 0.0f) && turned.x != 0.0f)
        turned.x = 0.0f;
    return turned.Normalized();
}

Vector2 CentreOf(const Monetka& coin)
{
    return coin.GetCameraBox().GetCentre();
}

}  // namespace

FontanBox::FontanBox(File& file, const std::string& key, const TiXmlElement* entry) : BaseBox(file, key, entry)
{
    Preload("money1.anm");
    Preload("money2.anm");
    Preload("money3.anm");
    if (Game* game = Game::Instance())
        game->level_loaded.Add(fountain_delegates.NewDelegate(this, &FontanBox::OnLoadLevel));
    coin_type = RecordInt(*this, 0, {0, 3});
    if (coin_type == 0)
        coin_type = kDefaultCoinType;
}

FontanBox::~FontanBox()
{
    // Coins let out have left the queues, so only those the game never got are deleted.
    for (std::deque<Monetka*>& arc : arcs)
        for (Monetka* coin : arc)
            delete coin;
}

void FontanBox::OnLoadLevel()
{
    const ColliderSystem* colliders = ColliderSystem::Instance();
    const Vector2 centre = GetAABB().GetCentre();
    Vector2 point[kArcs];
    Vector2 direction[kArcs];
    bool stopped[kArcs] = {};
    for (int i = 0; i < kArcs; ++i) {
        direction[i] = Direction(kStartAngles[i]);
        point[i] = centre + direction[i] * kStartDistance;
    }
    int number = 0;
    // Each pass adds one coin to every arc still open, and the first pass that adds none ends the
    // loop. Object numbers therefore run across the arcs: the first four coins get obj_num + 1 to
    // obj_num + 4.
    for (bool laying = true; laying;) {
        laying = false;
        for (int i = 0; i < kArcs; ++i) {
            if (stopped[i] || static_cast<int>(arcs[i].size()) >= kMaxCoins)
                continue;
            laying = true;
            const Vector2 next = point[i] + direction[i] * kCoinStep;
            const Vector2 along = (next - point[i]).Normalized();
            // The coin being laid sits near the start of this segment and the next one would sit
            // near its end. A level line across it stops the arc after this coin, so the arc does
            // not go on past the line.
            const Line2 probe(point[i] - along * kProbeMargin, next + along * kProbeMargin);
            Monetka* coin = new Monetka(coin_type, point[i]);
            coin->SetObjNum(obj_num + ++number);
            arcs[i].push_back(coin);
            direction[i] = Bend(direction[i], kTurns[i]);
            // This end stays for an arc that meets no line; a hit replaces it.
            arc_ends[i] = probe.b;
            Vector2 hit;
            if (colliders && colliders->FindIntersection(probe, hit)) {
                stopped[i] = true;
                arc_ends[i] = hit;
            }
            point[i] = next;
        }
    }
}

bool FontanBox::OnHeadCD(const Vector2& point)
{
    // Later hits also return true but start nothing; otherwise each would create four more
    // emitters.
    if (emptied || started)
        return true;
    bump_timer = 1.0f;
    started = true;
    emptied = true;
    PlayAt("BoxBoom", point, 1.0f);
    ParticleSystem* effects = ParticleSystem::Instance();
    for (int& emitter : emitters)
        emitter = effects ? effects->PlayPS("fontan.psx", "star2.tga", GetAABB().GetCentre(), kSparkZ, 0.0f) : 0;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur("BonusFontan", 1.0f, false);
    return true;
}

void FontanBox::Update()
{
    BaseBox::Update();
    if (started)
        Step();
}

void FontanBox::Step()
{
    CountDown(step_timer, kStepRate * FrameDeltaTime());
    ParticleSystem* effects = ParticleSystem::Instance();
    int empty = 0;
    for (int i = 0; i < kArcs; ++i) {
        if (arcs[i].empty()) {
            ++empty;
            continue;
        }
        const Vector2 front = CentreOf(*arcs[i][0]);
        const Vector2 second = arcs[i].size() > 1 ? CentreOf(*arcs[i][1]) : front;
        if (effects)
            effects->MovePS2(emitters[i], front + (second - front) * step_timer);
    }
    // The exact test relies on CountDown stopping at zero.
    if (step_timer == 0.0f) {
        step_timer = 1.0f;
        Game* game = Game::Instance();
        for (int i = 0; i < kArcs; ++i) {
            if (arcs[i].empty())
                continue;
            if (game)
                game->Add(arcs[i].front());
            else
                delete arcs[i].front();
            arcs[i].pop_front();
            // The last coin of this arc has just left, so its emitter goes and the closing effect
            // plays once.
            if (arcs[i].empty() && effects) {
                effects->PlayPS("fontan_end.psx", "star2.tga", arc_ends[i], kSparkZ, 0.0f);
                effects->DeletePS(emitters[i]);
            }
        }
    }
    // The count was taken before any coin left, so started clears in the Step after the last coin.
    if (empty == kArcs)
        started = false;
}
