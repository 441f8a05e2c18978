/*
 * Turns a two-point record into a swinging chain of balls in the physics world. The constructor
 * settles how many balls fit, lays their places from the free end to the pivot, makes a link and a
 * ball for each place and hinges them together. After that the physics moves the bodies: Update
 * brakes the balls' spin, Draw reads the bodies' places back, and contacts arrive through
 * OnCollision. Index 0 is the free end in the places, the links and the balls alike, and both
 * hinging and drawing depend on that order.
 */
#include "objects/props/Cep.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/log/Globals.h"
#include "effects/decoration/RopeBridge.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"

namespace {

constexpr const char* kChainPicture = "cep_chain.tga";
// The straight line the balls are laid along, in segments.
constexpr int kShapeSegments = 10;
constexpr int kShapePasses = 2;
constexpr float kLinkMassStep = 300.0f;
constexpr float kLinkFriction = 250000.0f;
constexpr uint32_t kLinkCategory = 1024;
constexpr uint32_t kNothing = 0xFFFFFFFFu;
constexpr float kBallMass = 800.0f;
constexpr uint32_t kBallGroup = 15;
constexpr uint32_t kBallCategory = 8;
constexpr uint32_t kHeroCategory = 4;
constexpr float kHingeFriction = 0.2f;
constexpr float kHingeErp = 0.2f;
constexpr float kBallSpinBraking = 30.0f;
constexpr float kViewMargin = 256.0f;
constexpr float kWalkSlack = 0.01f;

Flatland::vec2 Vec(const Vector2& v)
{
    return Flatland::vec2(v.x, v.y);
}

}  // namespace

// Needs a line with at least one point, because the fallback place is its last one.
std::vector<Vector2> Cep::BallPlaces(const std::deque<Vector2>& line, int n, float spacing)
{
    std::vector<Vector2> places;
    for (int i = 0; i < n; ++i) {
        const float along = spacing * static_cast<float>(i);
        Vector2 place = line.back();
        float before = 0.0f;
        for (size_t k = 0; k + 1 < line.size(); ++k) {
            const float after = before + (line[k + 1] - line[k]).Length();
            // The slack keeps rounding in the running sum from dropping a place that falls on a
            // joint. With segments of 40 and a spacing of 130, ball 1 lies in the segment from 120
            // to 160, a quarter of the way along it.
            if (before <= along + kWalkSlack && after >= along - kWalkSlack) {
                place = line[k] + (line[k + 1] - line[k]) * (std::fabs(along - before) / (std::fabs(after - before) + 1e-5f));
                break;
            }
            before = after;
        }
        places.push_back(place);
    }
    return places;
}

Cep::Cep(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    if (points.size() != 2)
        AppError("CEP FRAMES SIZE != 2");
    const Vector2 half(sprite.width * 0.5f, sprite.height * 0.5f);
    const Vector2 pivot = points[0] + half;
    const Vector2 end = points[1] + half;
    // Before the balls: they sleep and wake by it.
    camera_box.Set1(end, Vector2(1.0f, 1.0f) * ((end - pivot).Length() + kViewMargin));
    // A chain always has a ball and a spacing to lay its balls by.
    const int asked = std::max(RecordInt(*this, 0, {0, 1000}), 1);
    // A spacing of 0 or below takes the default.
    float spacing = RecordFloat(*this, 0, {-10000.0f, 10000.0f});
    // Written as a negation so that a NaN takes the default too.
    if (!(spacing > 0.0f))
        spacing = kDefaultSpacing;
    // A tiny spacing fits more balls than an int holds: count in floats.
    const float room = (end - pivot).Length() / spacing;
    // For a length of 400 and a spacing of 130, room is about 3.08, so 10 asked balls become 4, at
    // 0, 130, 260 and 390, while 3 asked stay 3. The result is at least 1, which links.back()
    // relies on here and in Draw.
    const int n = room + 1.0f < static_cast<float>(asked) ? static_cast<int>(room) + 1 : asked;

    std::vector<Vector2> at =
        BallPlaces(RopeBridge::CalculatePoints(end, pivot, kShapeSegments, kShapePasses, 0.0f), n, spacing);
    // The pivot closes the list, so link i can run from at[i] to at[i + 1] for the last ball as
    // well.
    at.push_back(pivot);
    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int i = 0; i < n; ++i) {
        auto link = std::make_unique<PhysicsLineObject>(at[i], at[i + 1]);
        // Links grow heavier toward the pivot: 900 for the first, 1200 for the next, and so on.
        link->SetMass(static_cast<float>(i + 3) * kLinkMassStep);
        link->SetFriction(kLinkFriction);
        link->SetContactMasks(0.0f, 0, 0, kLinkCategory, kNothing);
        // The world gets the raw pointer before the move empties link; the deque keeps the
        // ownership.
        physics->Add(link.get());
        links.push_back(std::move(link));
    }
    for (int i = 0; i < n; ++i) {
        auto ball = std::make_unique<TemplateCricle<Cep>>(this, at[i], kBallRadius);
        ball->SetMass(kBallMass);
        ball->SetContactMasks(0.0f, kBallGroup, 0, kBallCategory, kLinkCategory);
        ball->collisionEvent.Add(delegate_provider.NewDelegate(this, &Cep::OnCollision));
        physics->Add(ball.get());
        balls.push_back(std::move(ball));
    }
    // Neighbouring links share the place of the ball between them, and ball i later hangs from
    // link i at that same place. With n of 1 this loop does nothing and the single link hangs
    // straight from the pivot.
    for (int i = 1; i < n; ++i)
        Hinge(*links[i - 1], *links[i], at[i]);
    physics->world.Anchor(links.back()->GetObject(), Vec(pivot), kHingeFriction, kHingeErp);
    for (int i = 0; i < n; ++i)
        Hinge(*links[i], *balls[i], at[i]);

    chain.Load(kChainPicture);
    chain.SetRepeat(false, true);
    // Copied after the loading and the repeat setting, so the second chain has both.
    second_chain = chain;
}

void Cep::Hinge(PhysicsObject& a, PhysicsObject& b, const Vector2& at)
{
    PhysicsSystem::Instance()->world.Anchor(a.GetObject(), b.GetObject(), Vec(at), kHingeFriction, kHingeErp);
}

void Cep::OnCollision(PhysicsObject* other, const Vector2& point)
{
    if (!(CategoryOf(other) & kHeroCategory))
        return;
    if (Hero* hero = HeroOf(other))
        hero->Attack(point);
}

void Cep::Update()
{
    for (const auto& ball : balls)
        ball->UpdateBreakingAngular(kBallSpinBraking);
}

void Cep::Draw()
{
    // The upper end of each link is the lower end of the next, so the lower ends plus the last
    // upper end trace the whole chain.
    std::vector<Vector2> line;
    for (const auto& link : links)
        line.push_back(link->GetLine().a);
    line.push_back(links.back()->GetLine().b);
    float length = 0.0f;
    for (size_t k = 0; k + 1 < line.size(); ++k)
        length += (line[k + 1] - line[k]).Length();
    const float alpha = colour[3];
    chain.DrawPathedY(line, 0, length, true, 1.0f, 1.0f, 1.0f, alpha);
    for (const auto& ball : balls)
        sprite.DrawCR(ball->GetAABB().GetCentre(), 1.0f, ball->GetAxisAngle(), 1.0f, 1.0f, 1.0f, alpha);
}

void Cep::SwapShadowSprite()
{
    // Ball picture and chain picture change together; a second call puts both back.
    std::swap(sprite, second_sprite);
    std::swap(chain, second_chain);
}
