/*
 * Handles what the hero and blasts do to an immovable box, leaving the outcome to virtual methods.
 * A contact from below is only noted in OnCollision, and Update passes it to OnHeadCD, so derived
 * boxes react outside the collision callback. Blasts go from OnExplore to Explore once their
 * circle reaches the picture. The emptied flag picks the picture and stops further head hits,
 * while alive switches off everything but drawing.
 */
#include "objects/containers/BaseBox.h"

#include <cmath>

#include "app/core/Circle2.h"
#include "app/core/Countdown.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSprite.h"
#include "hero/Hero.h"
#include "world/PropServices.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "world/FrameStep.h"
#include "world/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kCommonBox = "box.tga";
// The body lies this far inside the picture on every side.
const Vector2 kInset(2.0f, 2.0f);
constexpr float kBounce = -1.0f;
constexpr float kBounceVelocity = 10.0f;
constexpr float kFriction = 150000.0f;
constexpr uint32_t kGroup = 0x39E;
constexpr uint32_t kFrictionMask = 0x4;
// The same two bits that a barrel takes for ground, so barrels scrape over boxes with sound and
// dust.
constexpr uint32_t kCategory = 0x100001;
constexpr uint32_t kExclusion = 0x100041;
// The hop: 10 units up and back within 0.2 s.
constexpr float kBumpRate = 5.0f;
constexpr float kBumpHeight = 10.0f;

}  // namespace

BaseBox::BaseBox(File& file, const std::string& key, const TiXmlElement*)
    : LoadedGameObject(file, key, false),
      PhysicsBoxObjectStatic(GetSpriteBox().min + kInset, GetSpriteBox().max - kInset)
{
    // A record that names a world's box ("box_hell.tga") keeps it and
    // empties into that world's empty box ("box_hell_none.tga"); the others
    // are drawn as the common box.
    const bool worldBox = picture_name != key && picture_name != kCommonBox;
    sprite.Load(worldBox ? picture_name : kCommonBox);
    // Cuts the last four characters, so the picture name has to end in a three-letter extension:
    // "box_hell.tga" becomes "box_hell" and then "box_hell_none.tga".
    empty_picture.Load(worldBox ? picture_name.substr(0, picture_name.size() - 4) + "_none.tga" : "box_none.tga");
    Keep(sprite);
    Keep(empty_picture);
    Flatland::ObjectProperties& body = GetObject()->properties;
    body.bounce = kBounce;
    body.bounceVelocity = kBounceVelocity;
    SetFriction(kFriction);
    body.group = kGroup;
    body.frictionMask = kFrictionMask;
    body.category = kCategory;
    body.exclusion = kExclusion;
    collisionEvent.Add(delegate_provider.NewDelegate(this, &BaseBox::OnCollision));
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(this);
    delPostUpdate();
    if (Game* game = Game::Instance())
        game->explosion.Add(delegate_provider.NewDelegate(this, &BaseBox::OnExplore));
}

void BaseBox::Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

void BaseBox::Preload(const std::string& animation)
{
    AnimatedSprite frames;
    frames.Load(animation);
    for (const Sprite* frame : frames.frames)
        Keep(*frame);
}

void BaseBox::OnCollision(PhysicsObject* other, const Vector2& point)
{
    // A shattered box changes nothing more.
    if (!alive)
        return;
    Hero* hero = HeroOf(other);
    if (!hero)
        return;
    // Comes before the emptied test, so the hero can still jump off an empty box.
    if (strict_foot ? hero->TestDownIntersection(point) : hero->TestDownIntersection2(point))
        hero->SetCanJump();
    if (emptied || hit_pending)
        return;
    // Only the first contact is stored; others are ignored until the hit has been dealt with.
    if (hero->TestUpIntersection2(point)) {
        hit_pending = true;
        hit_point = point;
    }
}

void BaseBox::Update()
{
    if (!alive)
        return;
    CountDown(bump_timer, kBumpRate * FrameDeltaTime());
    // The offset is 0 at a timer of 1, 10 at 0.5 and 0 again at 0.
    draw_offset = Vector2(0.0f, kBumpHeight * std::sin(kPi * bump_timer));
    // When OnHeadCD returns false the hit stays pending and is offered again at the next update
    // with the same point.
    if (hit_pending && OnHeadCD(hit_point))
        hit_pending = false;
}

void BaseBox::Draw()
{
    // The hop shifts the picture alone; the body stays where it is.
    const Vector2 at = Centre() + draw_offset;
    if (emptied)
        empty_picture.DrawCR(at, 1.0f, 0.0f, colour[0], colour[1], colour[2], colour[3]);
    else
        sprite.DrawCR(at, scale, 0.0f, colour[0], colour[1], colour[2], colour[3]);
}

void BaseBox::OnExplore(GameObject*, const Vector2& centre, float radius)
{
    // Tested against the full picture, which is 2 units larger than the body on each side.
    if (alive && Circle2(centre, radius).TestIntersection(GetSpriteBox()))
        Explore(centre, radius);
}

// A blast does nothing to a box that does not override this.
void BaseBox::Explore(const Vector2&, float) {}

// By default one hit empties the box and is done with.
bool BaseBox::OnHeadCD(const Vector2&)
{
    emptied = true;
    return true;
}

bool BaseBox::OnLegsCD(const Vector2&)
{
    return true;
}
