/*
 * Plays the end-of-level scene as a chain of timed states. The constructor sets up the pair's box
 * and an invisible wall; the updates wait for the hero to touch it, then pass through camera in,
 * reunion, pause, camera out and done, an order the enum's numbers do not follow. One timer, set
 * to 1 on entering a state and run down to its end, drives both the camera and the frame that the
 * drawing picks.
 */
#include "objects/level/PakoSoon.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "graphics/SimpleSprite.h"
#include "hero/Hero.h"
#include "physics/ColliderSystem.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"
#include "world/LevelWindows.h"

namespace {

constexpr float kScale = 0.5f;
// The wall stands this far into the pair's picture, 512 units tall.
constexpr float kWallInset = 55.0f;
constexpr float kWallHeight = 512.0f;
constexpr float kFeet = 3.0f;
constexpr float kWallFriction = 10000.0f;
constexpr float kTouch = 2.0f;
constexpr float kFocusShift = 20.0f;
constexpr float kZoomIn = 3.0f;
constexpr float kReunionRate = 0.4f;
constexpr float kCameraOutRate = 0.5f;
constexpr float kViewGrowth = 256.0f;
// The waiting member stands this far left of the object's point.
constexpr float kStandShift = 38.0f;
constexpr float kWifeStandShift = 50.0f;
constexpr float kWifeEndShare = 5.0f;

// One row for each kind, in the order of the enum; only the wife has an end animation.
const struct {
    const char* stand;
    const char* get;
    const char* loop;
    const char* end;
} kAnimations[] = {
    {"pako_son.anm", "pakoson_get.anm", "pakoson_loop.anm", nullptr},
    {"pako_girl.anm", "pako_docher_get.anm", "pako_docher_loop.anm", nullptr},
    {"pakowomen_stand.anm", "pakos_kiss.anm", "pakos_kiss_loop.anm", "pakos_kiss_end.anm"},
};

void KeepFrames(const AnimatedSprite& animation)
{
    // The flag is set on the texture, not the sprite, so it holds for whatever else shares that
    // texture.
    for (const Sprite* frame : animation.frames)
        if (frame->texture)
            frame->texture->keep = true;
}

Vector2 TopLeft(const Box2& box)
{
    return Vector2(box.min.x, box.max.y);
}

}  // namespace

PakoSoon::PakoSoon(File& file, const std::string& key) : LoadedGameObject(file, key, false)
{
    LoadAnimations(key);
    scale = kScale;
    const Box2 frame = get.GetBox();
    const Vector2 size = (frame.max - frame.min) * get.scale;
    // The upper corner comes first, then the lower one. The object's position is the right edge of
    // the box, and the feet reach 3 units below it.
    member_box = Box2(Vector2(position.x, position.y + size.y * 0.5f - kFeet),
                      Vector2(position.x - size.x * 0.5f, position.y - kFeet));
    // Measured from the box's left edge: at x = 1000 with a picture 512 wide, the edge is at 744
    // and the wall at 799.
    const float wall = position.x - size.x * 0.5f + kWallInset;
    trigger_line = Line2(Vector2(wall, position.y - kFeet), Vector2(wall, position.y - kFeet + kWallHeight));
    if (ColliderSystem* colliders = ColliderSystem::Instance())
        colliders->addLineDynamic(trigger_line, kWallFriction, 0.0f, 0.0f, 0, 0, false);
}

void PakoSoon::LoadAnimations(const std::string& key)
{
    // The first word found decides.
    if (key.find("girl") != std::string::npos)
        kind = kDaughter;
    else if (key.find("pakowomen") != std::string::npos)
        kind = kWife;
    // Kinds count from 1 and the rows from 0; a key with neither word keeps the default, the son.
    const auto& names = kAnimations[kind - 1];
    stand.Load(names.stand);
    get.Load(names.get);
    loop.Load(names.loop);
    if (names.end)
        end.Load(names.end);
    if (kind == kWife)
        return;
    for (const AnimatedSprite* animation : {&stand, &get, &loop})
        KeepFrames(*animation);
}

Box2 PakoSoon::GetCameraBox() const
{
    // The world updates objects only near the view, so the larger box brings this one to life
    // before its picture comes into sight.
    return GetSpriteBox().GetExtBos(Vector2(kViewGrowth, kViewGrowth));
}

bool PakoSoon::RunOut(float step)
{
    // The check comes before the count, so the end of the timer is still drawn in the old state,
    // and the change follows one update later.
    if (IsFinished(timer)) {
        timer = 0.0f;
        return true;
    }
    CountDown(timer, step);
    return false;
}

void PakoSoon::Enter(int next)
{
    state = next;
    timer = 1.0f;
}

void PakoSoon::HoldHero() const
{
    if (Hero* hero = Hero::Instance())
        hero->SetVelocity(Vector2(0.0f, 0.0f));
}

void PakoSoon::Update()
{
    const float dt = FrameDeltaTime();
    const Vector2 focus = member_box.GetCentre() - Vector2(kFocusShift, 0.0f);
    Camera* camera = Camera::Instance();
    // Repeated on each update of the scene, since one reset would not stop forces from moving the
    // hidden hero again.
    if (state != kWaiting)
        HoldHero();
    switch (state) {
    case kWaiting:
        if (HeroReachedWall())
            Trigger();
        break;
    case kCameraIn:
        if (camera) {
            // With the timer going from 1 to 0, the camera glides from where the trigger found it
            // to the focus while the zoom grows from 1 to 3; at 0.5 it is halfway, at zoom 2.
            camera->SetCameraPos(focus + (camera_start - focus) * timer);
            camera->Scale(kZoomIn - (kZoomIn - 1.0f) * timer, focus);
        }
        if (RunOut(dt))
            Enter(kReunion);
        break;
    case kReunion:
        if (camera) {
            camera->SetCameraPos(focus);
            camera->Scale(kZoomIn, focus);
        }
        // A rate of 0.4 stretches the reunion to two and a half seconds.
        if (RunOut(kReunionRate * dt))
            Enter(kPause);
        break;
    case kPause:
        if (RunOut(dt))
            AskForDialog();
        break;
    case kCameraOut:
        // The zoom goes back from 3 to 1 over two seconds.
        if (camera)
            camera->Scale(1.0f + (kZoomIn - 1.0f) * timer, focus);
        if (RunOut(kCameraOutRate * dt))
            ShowResults();
        break;
    case kDone:
        if (camera) {
            camera->SetCameraPos(focus);
            camera->Scale(1.0f, focus);
        }
        break;
    default:
        break;
    }
}

// Standing on the ground, or flying: only a script ends a flight, so a
// flying hero would otherwise never finish the level.
bool PakoSoon::HeroReachedWall() const
{
    const Hero* hero = Hero::Instance();
    if (!hero || hero->hidden || hero->IsDead() || !(hero->CanJump() || hero->IsFly()))
        return false;
    // The wall stops the hero at its surface, so the hero's box is widened by 2 units to count
    // standing against it as touching.
    return hero->GetAABB().GetExtBos(Vector2(kTouch, kTouch)).TestIntersection(trigger_line);
}

void PakoSoon::Trigger()
{
    // Call only after HeroReachedWall has returned true: the hero is used here without a null
    // check.
    Hero* hero = Hero::Instance();
    if (hero->IsFly())
        hero->SetFly(false);
    hero->hidden = true;
    hero->SetImm2();
    Enter(kCameraIn);
    if (DisplayEvents* display = DisplayEvents::Current())
        display->show.Raise(false);
    LevelWindows::Deactivate();
    // Remembered before anything moves the camera, as the starting point of the glide in.
    if (const Camera* camera = Camera::Instance())
        camera_start = camera->GetBox().GetCentre();
    SoundManager* sounds = SoundManager::Instance();
    if (sounds)
        sounds->PlayBackground("");
    Game* game = Game::Instance();
    if (game && game->level_end.Count() > 0)
        game->level_end.Raise();
    if (sounds) {
        // Silencing comes before the jingle, which would otherwise be cut off with the rest, and
        // after the level-end event, so that sounds started by its handlers stop too.
        sounds->StopAll();
        sounds->PlayIDSur("LevelComplete", 1.0f, false);
    }
}

void PakoSoon::AskForDialog()
{
    const Hero* hero = Hero::Instance();
    // Without a hero the object's own position stands in, so the dialog still gets a place for its
    // first speaker.
    const Vector2 heroCorner = hero ? TopLeft(hero->GetAABB()) : position;
    const Vector2 ownCorner = TopLeft(GetSpriteBox());
    const bool wife = kind == kWife;
    const Vector2 heroSpeaker = heroCorner + (wife ? Vector2(42.0f, -15.0f) : Vector2(42.0f, 0.0f));
    const Vector2 otherSpeaker = ownCorner + (wife ? Vector2(-95.0f, -5.0f) : Vector2(-50.0f, 5.0f));
    const bool started = LevelWindows::ShowSoonDialog(heroSpeaker, otherSpeaker);
    // Entered whether or not a dialog started, so the scene goes on without one; only the menu
    // music depends on it.
    Enter(kCameraOut);
    SoundManager* sounds = SoundManager::Instance();
    if (started && sounds)
        sounds->PlayBackground("Menu");
}

// A closing dialog opens the window itself when it ends; a boss level's
// fight shows the results.
void PakoSoon::ShowResults()
{
    // Entered before the early return, so the scene ends here even when something else shows the
    // results.
    Enter(kDone);
    const Game* game = Game::Instance();
    if (LevelWindows::DialogShown() || (game && game->boss_level))
        return;
    LevelWindows::ShowResults();
}

void PakoSoon::DrawFrame(AnimatedSprite& animation, float share, const Vector2& at, float alpha)
{
    // Without frames the last index would be -1; it is held at 0.
    const int last = std::max(static_cast<int>(animation.frames.size()) - 1, 0);
    // The fraction is cut off, so the last frame shows only at a share of 1: with 11 frames, 0.5
    // gives frame 5 and 0.99 gives frame 9.
    animation.SetCurFrame(static_cast<int>(share * static_cast<float>(last)));
    animation.DrawS(at, kScale, 1.0f, 1.0f, 1.0f, alpha);
}

void PakoSoon::Draw()
{
    const float alpha = colour[3];
    const Vector2 at = member_box.min + GetXOfs();
    const bool wife = kind == kWife;
    switch (state) {
    case kWaiting:
        stand.Draw(Vector2(position.x - (wife ? kWifeStandShift : kStandShift), position.y), 1.0f, 1.0f, 1.0f,
                   alpha);
        break;
    case kCameraIn:
        DrawFrame(get, 0.0f, at, alpha);
        break;
    case kReunion:
        DrawFrame(get, 1.0f - timer, at, alpha);
        break;
    case kPause:
        loop.DrawS(at, kScale, 1.0f, 1.0f, 1.0f, alpha);
        break;
    case kCameraOut:
        // The wife's end animation takes the first fifth of the state, 0.4 seconds, and holds its
        // last frame. The children have none: their reunion runs backwards instead.
        if (wife)
            DrawFrame(end, std::min((1.0f - timer) * kWifeEndShare, 1.0f), at, alpha);
        else
            DrawFrame(get, timer, at, alpha);
        break;
    case kDone:
        // Each kind holds the frame its camera-out ended on, so the picture does not jump.
        if (wife)
            DrawFrame(end, 1.0f, at, alpha);
        else
            DrawFrame(get, 0.0f, at, alpha);
        break;
    default:
        break;
    }
}
