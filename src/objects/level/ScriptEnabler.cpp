/*
 * Acts on the hero, the camera or other objects when something meets a box in the level, with the
 * registry's type choosing the action. The constructor works out the box, and the level-loaded
 * event fills the lists that the show and hide type needs. After that the updates pick the branch:
 * some types wait for the hero, others look for objects in the box on each update. A trigger that
 * is to act once ends itself by clearing its alive flag.
 */
#include "objects/level/ScriptEnabler.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <sstream>

#include "audio/SoundManager.h"
#include "hero/Hero.h"
#include "objects/containers/Barrel.h"
#include "objects/props/BigKamen.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsObject.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/Messager.h"
#include "world/PictureNameIndex.h"
#include "world/RecordParams.h"
#include "world/RegistryNumber.h"

namespace {

// The camera's vertical offset targets of types 6 to 9.
float OffsetOf(int type)
{
    static const float kOffsets[] = {120.0f, 180.0f, 220.0f, 80.0f};
    // Type 7 gives index 1, an offset of 180. A type outside 6 to 9 would read past the table, so
    // callers check it first.
    return kOffsets[type - ScriptEnabler::kOffset120];
}

bool HeroHits(const Box2& box)
{
    PhysicsHeroObject* hero = GetHeroPhysics();
    return hero && hero->GetAABB().TestIntersection(box);
}

bool CameraSees(const Box2& box)
{
    const Camera* camera = Camera::Instance();
    return camera && camera->GetBox().TestIntersection(box);
}

// Starts or ends the camera's follow of every object of the class in the
// list whose body meets the box; with "[Plus]" only one on its way up
// starts it.
template <class T>
void FollowAll(const std::deque<GameObject*>& objects, const Box2& box, bool on, bool plus)
{
    for (GameObject* object : objects) {
        T* followed = dynamic_cast<T*>(object);
        if (!followed || !followed->TestIntersection(box))
            continue;
        // Ending the follow ignores the direction of movement; only starting it looks at the
        // velocity.
        if (!on)
            followed->EnableCamera(false);
        else if (followed->GetVelocity().y > 0.0f || !plus)
            followed->EnableCamera(true);
    }
}

void PlaySound(const std::string& id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(id, 1.0f, false);
}

}  // namespace

ScriptEnabler::ScriptEnabler(File& file, const std::string& key, const TiXmlElement* settings)
    : LoadedGameObject(file, key, false)
{
    type = RegistryInt(settings, "Type", type, {0, 100});
    // Broken parameters end the load, not a trigger in the middle of play.
    GetParam1();
    GetParam2();
    if (points.size() == 2) {
        const Vector2 low(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y));
        const Vector2 high(std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y));
        // The sprite's size is added to the upper corner: points (0, 0) and (64, 32) with a 32 x
        // 32 sprite span (0, 0) to (96, 64). The points may come in either order.
        trigger_box = Box2(high + Vector2(sprite.width, sprite.height), low);
    } else {
        // With any number of points other than two, the sprite's own box is the trigger.
        trigger_box = GetSpriteBox();
    }
    Game* game = Game::Instance();
    if (!game)
        return;
    game->level_loaded.Add(delegates.NewDelegate(this, &ScriptEnabler::OnLoadLevel));
    // Only a level that is loading raises the total, and only for objects the game does not
    // ignore; a secret made during play leaves it alone.
    if (type == kSecret && game->loading && !game->isIgnoreObject(obj_num))
        ++game->secrets_total;
}

// A flag (the trigger also fires when the camera sees its box), and a
// volume or a boost factor.
int32_t ScriptEnabler::GetParam1() const
{
    return RecordInt(*this, 0, {0, 1});
}

float ScriptEnabler::GetParam2() const
{
    return RecordFloat(*this, 0, {0.0f, 100.0f});
}

// The caller must zero both fields first: the copy below writes no end mark. With a single word
// the second name stays empty.
void ScriptEnabler::ReadNames(const std::string& text, char* hide, char* show, bool& present)
{
    if (text.empty())
        return;
    std::istringstream words(text);
    std::string word;
    for (char* name : {hide, show}) {
        if (!(words >> word))
            break;
        // A field holds 63 characters and the end mark; a longer word is cut.
        word.copy(name, kNameSize - 1);
    }
    present = true;
}

bool ScriptEnabler::Named(const LoadedGameObject& object, const char* name)
{
    // An absent name names nothing, not every object without a picture.
    return name[0] != '\0' && object.picture_name == name;
}

void ScriptEnabler::OnLoadLevel()
{
    // The picture is not needed on screen: Draw never shows it, and its size already went into the
    // box in the constructor.
    sprite.DeleteFromVideoMemory();
    if (type != kShowHide)
        return;
    // Names, flags and lists are cleared together, so nothing from an earlier load mixes with the
    // new one.
    std::memset(names, 0, sizeof names);
    names1_present = names2_present = false;
    for (std::set<int>& list : lists)
        list.clear();
    ReadNames(tag, names[0], names[1], names1_present);
    ReadNames(tag2, names[2], names[3], names2_present);
    const Game* game = Game::Instance();
    if (!game)
        return;
    // Every trigger of a level looks its names up at load: the world's
    // objects are indexed by picture once rather than walked by each.
    static PictureNameIndex pictures;
    for (int k = 0; k < 4; ++k) {
        if (names[k][0] == '\0')
            continue;
        for (const LoadedGameObject* loaded : pictures.Named(*game, names[k])) {
            // Numbers are kept rather than pointers, so an object deleted during play leaves
            // nothing dangling.
            if (loaded->alive)
                lists[k].insert(loaded->obj_num);
        }
    }
}

void ScriptEnabler::Draw()
{
    SoundManager* sounds = SoundManager::Instance();
    // Set on each draw, whatever the hero does: this type does not depend on the trigger box.
    if (type == kSoundVolume && sounds)
        sounds->SetNextSoundVolume(tag, GetParam2());
}

void ScriptEnabler::Update()
{
    const bool hit = HeroHits(trigger_box);
    const Hero* hero = Hero::Instance();
    // A dead hero stops every type except show and hide.
    if (hero && hero->IsDead() && type != kShowHide)
        return;
    switch (type) {
    case kRemoveTriggers:
        if (hit)
            RemoveTriggers();
        break;
    case kRemoveFlagged:
        // Runs on each update without waiting for the hero, as the two follow types below do.
        RemoveFlagged();
        break;
    case kFollowOn:
    case kFollowOff:
        Follow(type == kFollowOn);
        break;
    case kShowHide:
        if (hit || (GetParam1() != 0 && CameraSees(trigger_box)))
            ShowHide();
        break;
    default:
        if (hit)
            ActOnHero();
        break;
    }
}

void ScriptEnabler::ActOnHero()
{
    Hero* hero = Hero::Instance();
    Camera* camera = Camera::Instance();
    Game* game = Game::Instance();
    // Every type here needs the hero's box to have been hit, so the hero exists.
    const float vx = hero->GetHeroPhysics()->GetVelocity().x;
    // A parameter of 0 means the default boost of 0.3, not no boost.
    const float boost = GetParam2() != 0.0f ? GetParam2() : 0.3f;
    switch (type) {
    case kZopaOn:
    case kZopaOff:
        hero->SetZopa(type == kZopaOn, 3.0f, false);
        break;
    case kGroundHeight:
        if (camera)
            camera->SetDownCDPosTimed(trigger_box.min.y);
        break;
    case kZoomIn:
        if (camera)
            camera->EnableCameraPlus();
        break;
    case kZoomOut:
        if (camera)
            camera->EnableCameraMinus();
        break;
    case kOffset120:
    case kOffset180:
    case kOffset220:
    case kOffset80:
        if (camera)
            camera->y_offset_target = OffsetOf(type);
        break;
    case kZopaLeft:
    case kZopaRight:
        // The hero must move faster than 300 in the type's direction: -350 fires the left type,
        // and exactly -300 does not.
        if (type == kZopaLeft ? vx < -300.0f : vx > 300.0f)
            hero->SetZopa(true, boost, true);
        break;
    case kSound:
        PlaySound(tag);
        break;
    case kKeywords:
        Keywords();
        break;
    case kSecret:
        if (Messager* messages = Messager::Instance())
            messages->ShowMessage("Secret", false, 1, 1.0f);
        PlaySound("Secret");
        // Makes the secret fire once. Types that stay alive, such as the zooms, act again on each
        // update while the hero is in the box.
        alive = false;
        if (game)
            game->IncCSR(obj_num);
        break;
    case kKill:
        hero->Kill();
        break;
    case kNoMove:
        hero->SetNoMove();
        break;
    case kNoJump:
        hero->SetNoJump();
        break;
    default:
        break;
    }
}

void ScriptEnabler::Keywords()
{
    Hero* hero = Hero::Instance();
    PhysicsHeroObject* body = hero->GetHeroPhysics();
    // Words are looked for independently, so one tag can combine several; a word that ends the
    // trigger does not stop the later ones in this pass.
    const auto has = [this](const char* word) { return tag.find(word) != std::string::npos; };
    if (has("DisableFly"))
        hero->SetFly(false);
    // Waits, still alive, until the hero can jump; the next word does the same without waiting.
    if (has("ClearVel") && hero->CanJump()) {
        body->SetVelocityH(0.0f);
        alive = false;
    }
    if (has("Clear2Vel")) {
        body->SetVelocityH(0.0f);
        alive = false;
    }
    if (has("FastCam") && Camera::Instance())
        Camera::Instance()->fast_follow = 2;
    // Caps the fall only: -1400 becomes -1000, while slower falls and upward movement keep their
    // speed.
    if (has("[SlowY]") && body->GetVelocity().y < -1000.0f)
        body->SetVelocityV(-1000.0f);
}

void ScriptEnabler::RemoveTriggers()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    // Walks a copy, so a change to the world's list during the loop cannot upset it.
    const std::deque<GameObject*> updated = game->GetUpdateList();
    for (GameObject* object : updated) {
        // Leaves itself out, so it stays to remove triggers that come into its box later.
        const bool trigger = object != this && dynamic_cast<ScriptEnabler*>(object);
        if (trigger && object->GetCameraBox().TestIntersection(trigger_box))
            object->alive = false;
    }
}

void ScriptEnabler::RemoveFlagged()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    const std::deque<GameObject*> updated = game->GetUpdateList();
    for (GameObject* object : updated) {
        if (!object->GetCameraBox().TestIntersection(trigger_box))
            continue;
        const PhysicsObject* body = dynamic_cast<PhysicsObject*>(object);
        // The camera box above is only a first sieve; the object must also be a body, carry the
        // flag and touch the trigger with its physical box.
        if (body && (body->userFlags & kRemovableFlag) && body->GetAABB().TestIntersection(trigger_box))
            object->alive = false;
    }
}

void ScriptEnabler::Follow(bool on)
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    // Matters only when the follow is being started.
    const bool plus = tag.find("[Plus]") != std::string::npos;
    const std::deque<GameObject*> updated = game->GetUpdateList();
    FollowAll<BigKamen>(updated, trigger_box, on, plus);
    FollowAll<Barrel>(updated, trigger_box, on, plus);
}

void ScriptEnabler::ShowHide()
{
    const Game* game = Game::Instance();
    if (!game)
        return;
    // Goes through all objects, not just the updated ones, so those far from the view are switched
    // too.
    for (GameObject* object : game->GetAllObjects()) {
        LoadedGameObject* loaded = dynamic_cast<LoadedGameObject*>(object);
        if (!loaded)
            continue;
        // Hide before show, pair 1 before pair 2, as the lists were named.
        for (int k = 0; k < 4; ++k) {
            const bool pairPresent = k < 2 ? names1_present : names2_present;
            // Even lists hide and odd ones show. The last match wins: a picture shown by pair 1
            // and hidden by pair 2 ends hidden. The name is compared again in case the object has
            // changed its picture since the load.
            if (pairPresent && lists[k].count(loaded->obj_num) && Named(*loaded, names[k]))
                loaded->visible = k % 2 == 1;
        }
    }
}
