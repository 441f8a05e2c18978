// The world's frame: activation around the camera, culling into draw lists,
// updates by update level and drawing by z-level from back to front.

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/engine/MyInput.h"
#include "audio/SoundManager.h"
#include "graphics/AnimatedSprite.h"
#include "graphics/SimpleSprite.h"
#include "graphics/Sprite.h"
#include "physics/ColliderSystem.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsSystem.h"
#include "world/ScoreSystem.h"
#include "world/Camera.h"
#include "world/ComboManager.h"
#include "world/Game.h"
#include "world/GameObject.h"
#include "world/LevelEffects.h"
#include "world/LevelManager.h"
#include "world/LevelWindows.h"
#include "world/Messager.h"
#include "world/PortalManager.h"
#include "world/RestoreManager.h"

namespace {

// Textures of effects that any level may start at any moment; the purge
// after a boss level must not release them.
const char* const kKeptPictures[] = {
    "smoke1.tga.32", "smoke1.tga", "fly_glow.tga", "water0_particle.tga", "mummy_go0001.tga",
    "lamp_glow.tga", "lamp.tga", "blur_pako.tga", "gnom_kepka.tga", "star1.tga.32", "star1.tga",
    "smoke2.tga", "smoke3.tga.32", "smoke3.tga", "smoke6.tga", "destr_box_smoke1.tga",
    "vodopad_particle.tga", "mummy_particle.tga", "worm_particle.tga",
};

// The flag is set on the texture and not on the sprite, so it does not vanish with the temporary
// sprite. A sprite without a texture is skipped.
void Keep(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

Box2 CameraBox()
{
    return Camera::Instance() ? Camera::Instance()->GetBox() : Box2();
}

bool SeenThroughRoom(const Box2& box)
{
    const PortalManager* rooms = PortalManager::Instance();
    return rooms && rooms->TestIntersection(box);
}

// Both counters are shared by the whole program and are not reset here, so compare two readings
// instead of relying on a value.
uint64_t passes = 0;
uint64_t list_changes = 0;

void UpdateRooms()
{
    if (PortalManager* rooms = PortalManager::Instance())
        rooms->Update(CameraBox().GetCentre(), false);
}

}  // namespace

// Runs one pass, and a second if something set rerun during the first. The flag is cleared only at
// the start, so a request made in the second pass is dropped by the next call and one call never
// makes more than two passes.
void Game::Update()
{
    rerun = false;
    Update1();
    if (!rerun)
        return;
    UpdateViewObjects();
    // The second pass uses 0.01 seconds whatever the frame's own step was.
    GameEngine::SetDeltaTime(0.01f);
    Update1();
}

uint64_t Game::PassCount()
{
    return passes;
}

uint64_t Game::ObjectListChanges()
{
    return list_changes;
}

void Game::ObjectListChanged()
{
    ++list_changes;
}

void Game::Update1()
{
    ++passes;
    const float dt = GameEngine::GetDeltaTime();
    if (pause) {
        // Pausing fades time out over a sixth of a second: with a step of 0.02 the scale falls by
        // 0.12 a pass and reaches zero on the ninth. The clamp yields exactly 0, which the
        // comparison in running() relies on.
        time_scale = std::max(time_scale - 6.0f * dt, 0.0f);
    } else {
        time_scale = std::min(time_scale + 6.0f * dt, 1.0f);
        level_time += dt;
    }
    // This is a lambda and not a stored bool because handlers, physics and object updates may set
    // freeze in mid-pass; the later stages must see the new value.
    const auto running = [this] { return time_scale != 0.0f && !freeze; };
    update_list.clear();
    display.update.Raise();
    if (running()) {
        if (PhysicsSystem* physics = PhysicsSystem::Instance())
            physics->Update();
    }
    // Dead objects go before the lists are rebuilt, so the new lists hold no deleted pointers. An
    // object that dies during UpdateObjects stays allocated until the next pass, which keeps
    // update_list valid for PostDraw.
    DeleteDead();
    const Box2 activation = ActivationBox();
    RoundRobin(activation);
    BuildDrawLists(activation);
    if (running()) {
        UpdateObjects();
    } else {
        for (GameObject* object : update_list)
            object->UpdatePaused();
        if (RestoreManager* restore = RestoreManager::Instance())
            restore->Update();
    }
    if (running() && per_frame.Count() > 0)
        per_frame.Raise();
    if (running())
        UpdateManagers();
    freeze = false;
    UpdateRooms();
    if (Messager* messages = Messager::Instance())
        messages->Update();
}

// Only active objects are examined; a dead one outside the active set stays in memory until it is
// activated.
void Game::DeleteDead()
{
    for (auto it = active.begin(); it != active.end();) {
        GameObject* object = *it;
        if (object->alive) {
            ++it;
            continue;
        }
        // The pointer leaves both containers before the delete, and erase supplies the next valid
        // iterator.
        it = active.erase(it);
        objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
        ObjectListChanged();
        delete object;
    }
}

Box2 Game::ActivationBox() const
{
    Box2 box = CameraBox().GetExtBos(Vector2(200.0f, 100.0f));
    PhysicsHeroObject* hero = GetHeroPhysics();
    if (!hero)
        return box;
    // The box is moved, not widened, so it loses behind the hero what it gains ahead. A velocity
    // of (250, -300) shifts it by (200, -100); a speed of exactly 200 shifts nothing.
    const Vector2 v = hero->GetVelocity();
    Vector2 shift;
    if (v.x > 200.0f)
        shift.x += 200.0f;
    if (v.y > 200.0f)
        shift.y += 100.0f;
    if (v.x < -200.0f)
        shift.x -= 200.0f;
    if (v.y < -200.0f)
        shift.y -= 100.0f;
    box.max += shift;
    box.min += shift;
    return box;
}

bool Game::Activates(GameObject& object, const Box2& box) const
{
    // The refreshed copy is also what BuildDrawLists reads later, without computing it again.
    object.UpdateCameraBoxC();
    return object.camera_box.TestIntersection(box) || (object.portal && SeenThroughRoom(object.camera_box));
}

void Game::RoundRobin(const Box2& box)
{
    const int32_t count = static_cast<int32_t>(objects.size());
    if (count == 0)
        return;
    // The start advances by one less than the window, so neighbouring windows share an object.
    // With a window of 4 and 10 objects, starts run 3, 6, 9, 2. The modulo also brings the index
    // back in range after the list shrinks.
    round_robin = (round_robin + kRoundRobin - 1) % count;
    for (int32_t k = 0; k < kRoundRobin; ++k) {
        GameObject* object = objects[static_cast<size_t>((round_robin + k) % count)];
        if (Activates(*object, box))
            active.insert(object);
    }
}

void Game::BuildDrawLists(const Box2& activation)
{
    for (int i = 0; i < kDrawLists; ++i) {
        draw_lists[i].clear();
        draw_boxes[i].clear();
    }
    const Box2 view = CameraBox().GetExtBos(Vector2(32.0f, 32.0f));
    std::vector<GameObject*> leaving;
    // There are three outcomes: objects in view are listed for drawing and update, those between
    // the view and the activation box stay active but idle, and those beyond both leave.
    for (GameObject* object : active) {
        const Box2& box = object->camera_box;
        if (box.TestIntersection(view) || SeenThroughRoom(box)) {
            const int list = object->GetDrawZlevel() - kMinZ;
            // A draw level outside the lists is drawn nowhere but still updated.
            if (list >= 0 && list < kDrawLists) {
                draw_lists[list].push_back(object);
                // Boxes are copied in step with the draw list, so index k must mean the same
                // object in both. Drawing then tests the box as it was here, even if the object
                // has moved since.
                draw_boxes[list].push_back(box);
            }
            update_list.push_back(object);
        } else if (!box.TestIntersection(activation)) {
            object->in_view = false;
            // Removal waits until the loop ends, because erasing the current element would break
            // the iteration.
            leaving.push_back(object);
        }
    }
    for (GameObject* object : leaving) {
        object->RemCam();
        active.erase(object);
    }
}

void Game::UpdateObjects()
{
    std::vector<GameObject*> ordered;
    ordered.reserve(update_list.size());
    std::vector<int> levels;
    levels.reserve(update_list.size());
    for (GameObject* object : update_list)
        levels.push_back(object->GetUpdateLevel());
    // Levels were read once beforehand, so an update cannot reorder this pass. Levels 1, 0, 2, 1,
    // 0 give the order second, fifth, first, fourth, third. An object with a level outside 0 to 2
    // is not updated.
    for (int level = 0; level <= 2; ++level) {
        for (size_t k = 0; k < update_list.size(); ++k) {
            if (levels[k] == level)
                ordered.push_back(update_list[k]);
        }
    }
    if (RestoreManager* restore = RestoreManager::Instance())
        restore->Update();
    for (GameObject* object : ordered) {
        object->Update();
        // Cleared after the object's own Update, which can therefore still see whether it was
        // drawn last time.
        object->drawn = false;
        object->in_view = false;
    }
}

void Game::UpdateManagers()
{
    if (Camera* camera = Camera::Instance())
        camera->Update();
    LevelEffects::Update();
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->Update();
    if (ComboManager* combos = ComboManager::Instance())
        combos->Update();
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->Update();
}

void Game::UpdateViewObjects()
{
    // Rooms are updated first because Activates asks them what is visible. Unlike RoundRobin, the
    // loop below tests the whole object list at once.
    UpdateRooms();
    const Box2 wide = CameraBox().GetExtBos(Vector2(600.0f, 300.0f));
    for (GameObject* object : objects) {
        if (Activates(*object, wide))
            active.insert(object);
    }
    if (PortalManager* rooms = PortalManager::Instance()) {
        if (rooms->roomChangedEvent.Count() > 0)
            rooms->roomChangedEvent.Raise();
    }
    PlayLevelMusic();
    KeepEffectTextures();
}

void Game::SetRunning(bool run)
{
    pause = !run;
    // Jumps straight to the end value, skipping the gradual change in Update1.
    time_scale = run ? 1.0f : 0.0f;
}

namespace {

void NeutralInput()
{
    if (MyInput* input = MyInput::Instance())
        input->Reset();
}

} // namespace

void Game::SetCurrentRunning(bool run)
{
    if (Game* game = Instance())
        game->SetRunning(run);
    NeutralInput();
}

void Game::WarmUp()
{
    SetRunning(true);
    GameEngine::SetDeltaTime(kWarmUpStep);
    const int updates = LevelWindows::BossDialogUsed() ? 1 : kWarmUpUpdates;
    for (int i = 0; i < updates; ++i) {
        NeutralInput();
        Update();
    }
    SetRunning(false);
    NeutralInput();
}

void Game::PlayLevelMusic() const
{
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds)
        return;
    if (LevelWindows::BossDialogUsed()) {
        sounds->PlayBackground("Boss");
        return;
    }
    const int c = LevelManager::Instance() ? LevelManager::Instance()->GetCurLevelIndex() : 0;
    // Levels 1 to 5 give indices 1, 2, 0, 1, 2; q then grows by one, so level 6 repeats 2 and
    // level 7 gives 0.
    const int q = (c - 1) / 5;
    // The index is never negative while a level plays; the wrap keeps the
    // choice in range all the same.
    const int m = (((c - q) % 3) + 3) % 3;
    static const char* const kMusic[] = {"Forest", "Forest2", "Forest3"};
    sounds->PlayBackground(kMusic[m]);
}

void Game::KeepEffectTextures() const
{
    for (const char* name : kKeptPictures) {
        Sprite sprite;
        sprite.Load(name);
        Keep(sprite);
    }
    AnimatedSprite bonus;
    bonus.Load("fly_bonus.anm");
    for (const Sprite* frame : bonus.frames)
        Keep(*frame);
}

void Game::Draw()
{
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    camera->BeginDraw();
    const Box2 view = camera->GetBox();
    for (int z = kMinZ; z <= kMaxZ; ++z) {
        if (z < -13)
            camera->BeginDrawNoScaled();
        // Ascending z paints later levels over earlier ones.
        DrawZLevel(z, view);
        if (z < -13)
            camera->EndDrawNoScaled();
    }
    if (RestoreManager* restore = RestoreManager::Instance())
        restore->Draw();
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->Draw();
    camera->EndDraw();
    camera->BeginPostDraw();
    display.draw.Raise();
    camera->EndPostDraw();
}

void Game::DrawZLevel(int z, const Box2& view)
{
    const auto draw = [z](GameObject* object) {
        object->Draw();
        object->Draw(z);
        // These flags last until UpdateObjects clears drawn and in_view; seen is not cleared
        // there.
        object->drawn = object->seen = object->in_view = true;
    };
    const std::vector<GameObject*>& list = draw_lists[z - kMinZ];
    const std::vector<Box2>& boxes = draw_boxes[z - kMinZ];
    for (size_t k = 0; k < list.size(); ++k) {
        if (view.TestIntersection(boxes[k]))
            draw(list[k]);
    }
    // Multi-level objects come after the level's own list and can be drawn on several levels in
    // one frame.
    const std::vector<GameObject*>& multi = draw_lists[kMultiZ - kMinZ];
    const std::vector<Box2>& multiBoxes = draw_boxes[kMultiZ - kMinZ];
    for (size_t k = 0; k < multi.size(); ++k) {
        if (multi[k]->CanDrawZLevel(z) && view.TestIntersection(multiBoxes[k]))
            draw(multi[k]);
    }
    LevelEffects::Draw(z);
}

void Game::PostDraw()
{
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    camera->BeginPostDraw();
    for (GameObject* object : update_list)
        object->PostDraw();
    LevelEffects::DrawParticles(kMultiZ);
    if (ScoreSystem* score = ScoreSystem::Instance())
        score->PostDraw();
    if (Messager* messages = Messager::Instance())
        messages->Draw();
    camera->EndPostDraw();
}

void Game::PostPostDraw()
{
    Camera* camera = Camera::Instance();
    if (!camera)
        return;
    camera->BeginPostDraw();
    for (GameObject* object : update_list)
        object->PostPostDraw();
    camera->EndPostDraw();
}

void Game::ReloadSprites()
{
    for (GameObject* object : objects) {
        if (object->alive)
            object->ReloadSprites();
    }
}

bool Game::isExsistsReloadObjects() const
{
    return std::any_of(objects.begin(), objects.end(), [](const GameObject* o) { return o->IsNeedReloadLevel(); });
}

void Game::MoveScaled(const Vector2& point, float scale)
{
    if (Camera* camera = Camera::Instance())
        camera->MoveScaled(point, scale);
}
