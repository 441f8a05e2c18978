/*
 * Runs a gnome that walks to and fro until it is stomped into the ground or flung away, and a
 * pusher kind that also dashes once to each end of its stretch when the hero comes near below.
 * Both kinds share UpdateSingle, which the pusher leaves only for the dash. Sinking needs data
 * gathered earlier: Attack stores the ground line in groundPoints, and Draw keeps the last walking
 * picture in lastFrame. The slide, crushing and blasts all end in Fling. stateTimer serves the
 * states after death, each at its own rate.
 */
#include "enemies/Gnom.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/core/Circle2.h"
#include "app/core/Line2.h"
#include "app/log/Globals.h"
#include "app/core/Countdown.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "hero/Hero.h"
#include "physics/ColliderSystem.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelManager.h"
#include "world/RegistryNumber.h"

namespace {

constexpr float kMass = 150.0f;
constexpr float kWalkSpeed = 100.0f;
constexpr float kRunSpeed = 300.0f;
constexpr float kRunTurnRate = 5.0f;
constexpr float kSinkRate = 3.0f;
constexpr float kSunkRate = 0.1f;
constexpr float kFlungTime = 10.0f;
constexpr int kSunkZ = -1;
constexpr int kFlungZ = 12;
// The run starts while the hero is lower than the gnome, by less than this,
// and within these reaches of an end.
constexpr float kRunDepth = 512.0f;
constexpr float kRunReachOut = 450.0f;
constexpr float kRunReachIn = 50.0f;
// Ground probes of the stomp: six points along the bottom, this far up and down.
constexpr int kGroundProbes = 6;
constexpr float kGroundReach = 50.0f;
constexpr float kStripLift = 6.0f;
constexpr float kSinkDepth = 80.0f;
constexpr float kDrawLift = 3.0f;
constexpr float kWalkDelay = 0.02f;
constexpr float kRunDelay = 0.01f;
constexpr float kSlideThrow = 400.0f;
constexpr float kBlastThrow = 500.0f;
// The cap flies from above the body and falls hard.
const Vector2 kCapLift(0.0f, 30.0f);
const Vector2 kCapGravity(0.0f, -700.0f);
constexpr float kCapLife = 10.0f;
constexpr int kCapZ = 12;

// The level manager's name comes first, then the game's; with neither the name is empty and the
// constructor takes the second picture.
std::string LevelFileName()
{
    if (const LevelManager* levels = LevelManager::Instance())
        return levels->GetCurLevelData().file_name;
    return Game::Instance() ? Game::Instance()->GetLevelFileName() : "";
}

}  // namespace

Gnom::Gnom(File& file, const std::string& key, const TiXmlElement* element) : BaseFragMovingAI(file, key, element)
{
    walkAni.Load("gnom_go.anm");
    turnAni.Load("gnom_rot.anm");
    emptyPicture.Load("gnom_empty.tga");
    const std::string level = LevelFileName();
    showPicture.Load(level.find("winter") != std::string::npos || level == "pesch01.bin" ? "gnom_show.tga"
                                                                                         : "gnom_show2.tga");
    SetMass(kMass);
    if (Game* game = Game::Instance())
        game->explosion.Add(delegates.NewDelegate(this, &Gnom::OnExplore));
    pusher = RegistryInt(element, "Push", 0, {0, 1}) != 0;
    // A plain gnome needs no points, so the check below is for pushers alone.
    if (!pusher)
        return;
    if (points.size() != 2)
        AppError("Gnom frames.size != 2");
    // Half the picture moves the points from its corner to its middle, because Run compares the
    // ends with BoxCentre.
    const Vector2 half(static_cast<float>(sprite.GetXSize()) / 2.0f, static_cast<float>(sprite.GetYSize()) / 2.0f);
    const Vector2 a = points[0] + half, b = points[1] + half;
    leftEndX = std::min(a.x, b.x);
    rightEndX = std::max(a.x, b.x);
    MoveTo((a + b) * 0.5f);
}

void Gnom::Update()
{
    if (!seen)
        return;
    if (pusher)
        UpdatePusher();
    else
        UpdateSingle();
}

void Gnom::UpdateSingle()
{
    BaseFragMovingAI::Update();
    switch (state) {
    case kWalk:
        Walk();
        break;
    case kFlung:
        if (!drawn || IsFinished(stateTimer))
            alive = false;
        else
            CountDown(stateTimer, FrameDeltaTime());
        break;
    case kSinking:
        // Off screen it is sunk at once.
        if (!drawn)
            stateTimer = 0.0f;
        SetVelocity(Vector2(0.0f, 0.0f));
        if (IsFinished(stateTimer)) {
            state = kSunk;
            stateTimer = 1.0f;
        } else {
            // Sinking takes a third of a second; the sunk state after it lasts ten.
            CountDown(stateTimer, kSinkRate * FrameDeltaTime());
        }
        break;
    case kSunk:
        SetVelocity(Vector2(0.0f, 0.0f));
        if (IsFinished(stateTimer))
            alive = false;
        else
            CountDown(stateTimer, kSunkRate * FrameDeltaTime());
        break;
    default:
        break;
    }
    RunTurn(walkAni, turnTimer);
}

void Gnom::Walk()
{
    WalkTurning(dir, turnTimer, kWalkSpeed);
}

void Gnom::UpdatePusher()
{
    // The dash bypasses UpdateSingle, so WalkTurning cannot change the speed that Run sets.
    if (state == kRun) {
        Run();
        return;
    }
    UpdateSingle();
    const Hero* hero = Hero::Instance();
    if (state != kWalk || turnTimer != 0.0f || !hero)
        return;
    const Vector2 h = hero->GetAABB().GetCentre();
    const float dy = h.y - BoxCentre().y;
    if (dy <= -kRunDepth || dy >= 0.0f || !drawn)
        return;
    // The window reaches 450 outside an end and 50 inside it. With the left end at 1000, a hero
    // between 550 and 1050 sets off the dash to the left.
    const float toLeft = h.x - leftEndX, toRight = h.x - rightEndX;
    if (!leftRunDone && toLeft > -kRunReachOut && toLeft < kRunReachIn) {
        // Nothing here clears the flag again, so each end is good for one dash.
        leftRunDone = true;
        StartRun(-1.0f);
    }
    if (!rightRunDone && toRight > -kRunReachIn && toRight < kRunReachOut) {
        rightRunDone = true;
        StartRun(1.0f);
    }
}

void Gnom::StartRun(float direction)
{
    state = kRun;
    stateTimer = 1.0f;
    if (dir != direction) {
        turnTimer = 1.0f;
        dir = direction;
    }
    PlaySound("GnomStartRun", BoxCentre());
    PlaySound("GnomRun", BoxCentre());
}

void Gnom::Run()
{
    // A gnome that faced the other way stands still for the fifth of a second its turn takes, then
    // runs.
    SetVelocityH(turnTimer != 0.0f ? 0.0f : dir * kRunSpeed);
    CountDown(turnTimer, kRunTurnRate * FrameDeltaTime());
    const float x = BoxCentre().x;
    if ((dir == 1.0f && x > rightEndX) || (dir == -1.0f && x < leftEndX)) {
        state = kWalk;
        turnTimer = 1.0f;
        dir = -dir;
        PlaySound("GnomHappy", BoxCentre());
    }
}

void Gnom::OnPakoNonDownCD(const Vector2& point)
{
    // A dashing pusher is left out, as it is in the stomp, slide and crushing below; of the kills
    // here only a blast stops a dash.
    if (state == kWalk && Hero::Instance())
        Hero::Instance()->Attack(point);
}

void Gnom::Attack(const Vector2& point)
{
    if (state != kWalk)
        return;
    z_level = kSunkZ;
    state = kSinking;
    stateTimer = 1.0f;
    SetExclusion(kAllBits);
    // It stays where it sank instead of falling through the ground.
    EnableGravity(false);
    PlaySound("GnomDead", point);
    ReportJump(BoxCentre());
    const Box2 body = GetAABB();
    const Vector2 left = body.min, right(body.max.x, body.min.y);
    const ColliderSystem* colliders = ColliderSystem::Instance();
    groundPoints.clear();
    for (int i = 0; colliders && i < kGroundProbes; ++i) {
        // The probes are spaced evenly from corner to corner: 50 units of width puts them 10
        // apart. They go from left to right, so the points form a line in order, and a probe that
        // finds no ground is left out.
        const Vector2 p = left + (right - left) * (static_cast<float>(i) / static_cast<float>(kGroundProbes - 1));
        Vector2 hit;
        if (colliders->FindIntersection(Line2(p + Vector2(0.0f, kGroundReach), p - Vector2(0.0f, kGroundReach)), hit))
            groundPoints.push_back(hit + Vector2(0.0f, kStripLift));
    }
    Hero::ParticleEffectJump(point);
}

// Callers check the state first, since each call throws another cap and counts another kill. The
// cap leaves with the gnome's velocity but falls under its own gravity, so the two drift apart.
void Gnom::Fling(const Vector2& velocity, float spin)
{
    z_level = kFlungZ;
    state = kFlung;
    stateTimer = kFlungTime;
    SetExclusion(kAllBits);
    EnableFixedAxis(false);
    SetVelocity(velocity);
    SetSpin(spin);
    if (ParticleManager* particles = ParticleManager::Instance()) {
        OrrinParticle* cap = OrrinParticle::Alloc();
        cap->InitGravRotVel("gnom_kepka.tga", GetPos() + kCapLift, velocity, kCapGravity, kCapLife, 1.0f, 0.0f, 1.0f,
                            0.0f, 0.0f, (velocity.x + velocity.y) / 100.0f, Vector2(1.0f, 0.0f));
        cap->z = kCapZ;
        particles->Add(cap);
    }
    CountKill();
}

void Gnom::KillNogi(const Vector2& heroPosition)
{
    if (state != kWalk)
        return;
    const Vector2 n = (GetPos() - heroPosition).Normalized() * kSlideThrow;
    // The push is turned a quarter round and its rise made positive. A gnome level with the hero,
    // n = (400, 0), goes straight up; one diagonally above to the right, n = (283, 283), goes up
    // and to the left.
    const Vector2 v(-n.y, std::max(std::fabs(n.x), std::fabs(n.y)));
    ReportNogi(BoxCentre());
    Fling(v, (v.x + v.y) / 100.0f);
}

void Gnom::KillMass(const Vector2&, const Vector2& velocity)
{
    if (state != kWalk)
        return;
    const Vector2 n = velocity.Normalized() * kSlideThrow;
    // An object dropping straight down gives n = (0, -400) and so v = (-400, 400): the gnome
    // leaves sideways and up instead of being driven into the ground.
    const Vector2 v(n.y, std::max(std::fabs(n.x), std::fabs(n.y)));
    PlaySound("GnomDead", BoxCentre());
    ReportStone(BoxCentre());
    Fling(v, (v.x + v.y) / 50.0f);
}

void Gnom::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    if ((state != kWalk && state != kRun) || !Circle2(centre, radius).TestIntersection(GetAABB()))
        return;
    const Vector2 v = (GetPos() - centre).Normalized() * kBlastThrow;
    ReportExplore(BoxCentre());
    Fling(v, (v.x + v.y) / 100.0f);
}

void Gnom::Draw()
{
    const Vector2 offset = Turned(Vector2(0.0f, kDrawLift));
    // dir has already changed when a turn starts, so the mirroring is held until the turn is over.
    if (turnTimer == 0.0f) {
        walkAni.SetFlip(dir > 0.0f, false);
        emptyPicture.SetFlip(dir > 0.0f, false);
        turnAni.SetFlip(dir < 0.0f, false);
    }
    const Vector2 at = BoxCentre() + offset;
    const float frames = static_cast<float>(turnAni.frames.size()) - 1.0f;
    switch (state) {
    case kWalk:
    case kRun: {
        walkAni.SetDelay(state == kWalk ? kWalkDelay : kRunDelay);
        // A dash shows its turn at once, while a walking gnome keeps its walk pictures until
        // walkAni.cycle is set.
        const bool turning = turnTimer != 0.0f && (state == kRun || walkAni.cycle);
        AnimatedSprite& shown = turning ? turnAni : walkAni;
        // turnTimer falls from 1 to 0, so the pictures play from last to first.
        if (turning)
            turnAni.SetCurFrame(static_cast<int>(turnTimer * frames));
        shown.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
        // Kept because DrawSinking shows this picture, frozen, once the gnome is stomped.
        lastFrame = shown.GetCurFrame();
        break;
    }
    case kFlung:
        emptyPicture.DrawCR(GetPos() + offset, 1.0f, GetAxisAngle(), colour[0], colour[1], colour[2], colour[3]);
        break;
    case kSinking:
        DrawSinking();
        showPicture.DrawPathed(groundPoints, 1.0f, 1, 1.0f, 1.0f, 1.0f, 1.0f, -kStripLift * stateTimer, false, false,
                               1.0f);
        break;
    case kSunk: {
        // Stays at 1 until the timer drops below 0.1, the last of the ten seconds, then fades the
        // strip: at 0.05 it is half faded and its offset is -3.
        const float l = std::min(10.0f * stateTimer, 1.0f);
        showPicture.DrawPathed(groundPoints, 1.0f, 1, 1.0f, 1.0f, 1.0f, l, -kStripLift * (1.0f - l), false, false,
                               1.0f);
        break;
    }
    default:
        break;
    }
}

// The last picture sinking behind the ground line, cut along it.
void Gnom::DrawSinking()
{
    const Vector2 half(static_cast<float>(sprite.GetXSize()) / 2.0f, static_cast<float>(sprite.GetYSize()) / 2.0f);
    Box2 area;
    // The picture goes down by up to 80 units as the timer empties: with 0.25 left it is 60 lower.
    area.Set1(BoxCentre() + Turned(Vector2(0.0f, kDrawLift)) - Vector2(0.0f, kSinkDepth * (1.0f - stateTimer)), half);
    std::deque<Line2> lines;
    // The points were stored raised by the strip's lift; taking it off again gives the real ground
    // line to cut along. Fewer than two points give no lines.
    for (size_t i = 1; i < groundPoints.size(); ++i)
        lines.emplace_back(groundPoints[i - 1] - Vector2(0.0f, kStripLift), groundPoints[i] - Vector2(0.0f, kStripLift));
    lastFrame.DrawQuadSeparated(area, colour[0], colour[1], colour[2], colour[3], lines);
}
