/*
 * Builds a soft mat out of hinged capsules, throws what lands on it back up and draws its picture
 * bent along the chain. Capsule contacts come through the chain's event to OnCollisionExt, which
 * sets the hero's jump or an enemy's velocity and, for a hero's bounce, stores a dent. Update
 * fades the dents and Draw turns them into ripples of the outline. The points laid out in the
 * constructor are kept, so a restore can build the same chain again.
 */
#include "objects/rides/Matras.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/engine/GameEngine.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "world/RecordParams.h"
#include "physics/flatland/Object.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/FrameStep.h"

namespace {

// The bounce cap, in units a second.
constexpr FloatRange kSpeeds{0.0f, 20000.0f};

constexpr float kPi = 3.14159265f;
constexpr float kCosQuarter = -4.371139e-08f;
constexpr float kLowStop = -0.7f;
constexpr float kHighStop = 0.7f;
constexpr float kDefaultCap = 900.0f;
// Slower landings are not bounced.
constexpr float kBounceSpeed = -200.0f;
constexpr float kJumpFactor = 1.5f;
constexpr float kHeroLift = 5.0f;
constexpr float kEnemyBounce = 600.0f;
constexpr float kEnemyPause = 0.1f;
constexpr float kDentFade = 2.0f;
constexpr float kDentReach = 40.0f;
constexpr float kDentDepth = 20.0f;
constexpr int kSmoothPasses = 5;
constexpr float kMass = 50.0f;
constexpr float kFriction = 50000.0f;
constexpr uint32_t kMasks = 31;
// All three soft-chain categories: no mat meets itself or another chain.
constexpr uint32_t kChains = 0x380;
constexpr uint32_t kWaterFlag = 2;
constexpr uint32_t kHeroCategory = 4;
constexpr uint32_t kEnemyCategory = 2;
constexpr int kBottomSide = 1;

void ClearJumpCombo()
{
    if (ComboManager* combos = ComboManager::Instance())
        combos->ClearJumpProghres();
}

// The unit vector a quarter turn counterclockwise from d, so a segment running right gets one
// pointing down: (0, 0) to (10, 0) gives about (0, -1). Two equal points give a zero vector, since
// the small addend prevents a division by zero.
Vector2 Normal(const Vector2& from, const Vector2& to)
{
    const Vector2 d = from - to;
    const Vector2 turned(d.x * kCosQuarter - d.y, d.x + d.y * kCosQuarter);
    return turned / (turned.Length() + 1e-7f);
}

}  // namespace

// No enemy has bounced yet, so the first one of a run is not held back.
float Matras::last_enemy_bounce = -std::numeric_limits<float>::infinity();

Matras::Matras(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    const int width = static_cast<int>(sprite.GetXSize());
    const int height = static_cast<int>(sprite.GetYSize());
    half_height = sprite.height * 0.5f;
    // A 200 by 40 picture gives count 5 and step 32: centres 20, 52, 84, 116 and 148 from the
    // left, hence four capsules. A square one gives a single point and no chain.
    const int count = height > 0 ? width / height : 0;
    const float step = count > 0 ? static_cast<float>(width - height) / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i)
        chain_points.push_back(position + Vector2(half_height + static_cast<float>(i) * step, half_height));
    RecordFloatOr(*this, 0, kDefaultCap, kSpeeds);
    BuildChain();
}

Matras::~Matras()
{
    delete chain;
}

float Matras::GetBounceCap() const
{
    return RecordFloat(*this, 0, kSpeeds);
}

void Matras::BuildChain()
{
    // A capsule needs two points: a narrower picture gives no body at all.
    if (chain_points.size() < 2)
        return;
    chain = new MatrasPhysics<Matras>(this, chain_points, half_height, kLowStop, kHighStop);
    chain->event.Add(delegate_provider.NewDelegate(this, &Matras::OnCollisionExt));
    for (PhysicsMatrsaObject<Matras>* capsule : chain->capsules) {
        capsule->SetMass(kMass);
        capsule->SetFriction(kFriction);
        Flatland::ObjectProperties& p = capsule->GetObject()->properties;
        p.group = kMasks;
        p.frictionMask = kMasks;
        p.category = kChains;
        p.exclusion = kChains;
        // Or-ed in, because the chain has already set its own flag 1 on each capsule.
        capsule->userFlags |= kWaterFlag;
    }
}

Box2 Matras::GetCameraBox() const
{
    return chain ? chain->GetAABB() : GetSpriteBox();
}

void Matras::OnCollisionExt(PhysicsObject* other, PhysicsObject*, const Vector2& point)
{
    const uint32_t category = CategoryOf(other);
    Hero* hero = (category & kHeroCategory) ? HeroOf(other) : nullptr;
    if (hero && hero->TestDownIntersection(point)) {
        const float vy = hero->GetVelocity().y;
        if (vy < kBounceSpeed) {
            const float cap = GetBounceCap();
            // With the default cap of 900, landing at -400 jumps at 600, and landing at -600 or
            // faster jumps at 900.
            const float jump = std::min(-kJumpFactor * vy, cap);
            hero->SetJump(jump, false, false);
            // The rate is 1 at the cap and higher for weaker jumps, whose dents fade sooner: jump
            // 600 gives 1000 / 700, a life of 0.35 seconds against 0.5. The added 100 keeps the
            // divisor above zero when the cap is 0.
            dents.push_back(CDData{1.0f, point, (cap + 100.0f) / (jump + 100.0f)});
            hero->MoveOffset(Vector2(0.0f, kHeroLift));
            PlayAt("Matras", point, 1.0f);
            if (Camera* camera = Camera::Instance())
                camera->SetDownCDPos(hero->GetAABB().min);
        }
        ClearJumpCombo();
    }
    const float now = GameEngine::GetGameTime();
    // The pause is shared by all mats, so a contact within 0.1 seconds of another enemy's bounce
    // does nothing.
    if ((category & kEnemyCategory) && now - last_enemy_bounce > kEnemyPause &&
        other->GetAABB().GetPartOfBox(point) == kBottomSide) {
        last_enemy_bounce = now;
        other->SetVelocityV(kEnemyBounce);
        PlayAt("Matras", point, 1.0f);
    }
}

void Matras::Update()
{
    const float dt = FrameDeltaTime();
    // Removes the dents that reached 0 in an earlier update. The exact comparison works because
    // the fade below clamps at 0.
    dents.erase(std::remove_if(dents.begin(), dents.end(), [](const CDData& d) { return d.strength == 0.0f; }),
                dents.end());
    for (CDData& dent : dents)
        dent.strength = std::max(0.0f, dent.strength - kDentFade * dent.rate * dt);
}

// Needs a chain. Midpoints are added between the centre points, then each pass averages the inner
// points with their neighbours by weights 1, 2, 1, while the two ends stay put. Four capsules give
// 7 centre points and 13 in the line.
std::vector<Vector2> Matras::SmoothLine() const
{
    const std::deque<Vector2> centre = chain->GetPointsExt();
    std::vector<Vector2> line;
    for (size_t i = 0; i < centre.size(); ++i) {
        if (i > 0)
            line.push_back((centre[i - 1] + centre[i]) * 0.5f);
        line.push_back(centre[i]);
    }
    for (int pass = 0; pass < kSmoothPasses; ++pass) {
        const std::vector<Vector2> previous = line;
        for (size_t i = 1; i + 1 < line.size(); ++i)
            line[i] = (previous[i - 1] + previous[i] * 2.0f + previous[i + 1]) / 4.0f;
    }
    return line;
}

// A dent acts on corners on its own side of the centre line and within 40 units along x. As it
// fades, the sine first pulls the corner in, up to 10 units at strength 0.75, passes 0 at 0.5 and
// pushes it out as far at 0.25.
Vector2 Matras::DentOffset(const Vector2& k, const Vector2& c, const Vector2& out) const
{
    Vector2 offset;
    for (const CDData& dent : dents) {
        if (dent.strength == 0.0f || Dot(k - c, dent.point - c) < 0.0f)
            continue;
        const float f = std::max(0.0f, (kDentReach - std::fabs(k.x - dent.point.x)) / kDentReach) + 1e-7f;
        offset += out * (std::pow(f, 0.7f) * 0.5f * std::sin(2.0f * kPi * dent.strength) * kDentDepth);
    }
    return offset;
}

void Matras::Draw()
{
    if (!chain)
        return;
    const std::vector<Vector2> line = SmoothLine();
    float total = 1e-7f;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        total += (line[i + 1] - line[i]).Length();
    float drawn = 0.0f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2& p = line[i];
        const Vector2& q = line[i + 1];
        const float u0 = drawn / total;
        drawn += (p - q).Length();
        const float u1 = drawn / total;
        const Vector2 n1 = Normal(p, q);
        // Taking the next segment's normal at q makes this quad's end corners equal the next
        // quad's start corners, so the bent picture has no gaps.
        const Vector2 n2 = i + 2 < line.size() ? Normal(q, line[i + 2]) : n1;
        const Vector2 k1 = p + n1 * half_height, k2 = p - n1 * half_height;
        const Vector2 k3 = q - n2 * half_height, k4 = q + n2 * half_height;
        // The picture's v runs up: its bottom edge along the outward side of
        // a chain laid from left to right.
        sprite.DrawQuad(k1 + DentOffset(k1, p, n1), Vector2(u0, 0.0f), k2 + DentOffset(k2, p, -n1), Vector2(u0, 1.0f),
                        k3 + DentOffset(k3, q, -n2), Vector2(u1, 1.0f), k4 + DentOffset(k4, q, n2), Vector2(u1, 0.0f),
                        colour[0], colour[1], colour[2], colour[3]);
    }
}

void Matras::FinishRestore()
{
    if (tag.find("[Save]") == std::string::npos)
        return;
    delete chain;
    // Cleared before building, since the new capsules answer GetCameraBox through this object,
    // which must not reach the deleted chain.
    chain = nullptr;
    BuildChain();
}
