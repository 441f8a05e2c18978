/*
 * Keeps the counters and the moving parts of the display, and draws the bonus and boss indicators
 * on request. The constructor registers the object as the current one, loads the pictures,
 * subscribes to the display events and runs one Update. Each Update first settles whether anything
 * hides the display; that one value steers the heart regeneration, the slide and the heartbeat.
 * The layout then follows from the new slide, and the flying icons move last. Pick-ups put icons
 * into flyIcons, which owns them until they arrive, and the counters rise through the handler
 * bound to each icon.
 */
#include "ui/GameInterface.h"

#include <algorithm>

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "app/core/Countdown.h"
#include "effects/particles/ParticleSystem.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/SimpleSprite.h"
#include "hero/Hero.h"
#include "ui/DialogManager.h"
#include "ui/GameInterfaceFlyObject.h"
#include "ui/Menu.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/Game.h"

float GameInterface::moneyWidth = 0.0f;
float GameInterface::leftPress = 1.0f;
float GameInterface::rightPress = 1.0f;
float GameInterface::jumpPress = 1.0f;
float GameInterface::knobPress = 1.0f;
float GameInterface::hintAlpha = 0.0f;

namespace {

// Every coin counts double in the player's money.
constexpr int kCoinDoubler = 2;
// Heart slots assumed while there is no PlayersManager to ask.
constexpr int kNewRecordSlots = 3;

// One heart comes back for every ten seconds of unhidden play.
constexpr float kRegenRate = 0.1f;
// A full slide in or out takes half a second.
constexpr float kSlideRate = 2.0f;
// The last heart beats every 1/1.1 s and keeps the music ducked meanwhile.
constexpr float kBeatRate = 1.1f;
// Written afresh on every frame of the last heart, so the value only has to bridge the gap between
// two updates.
constexpr int32_t kDuckFrames = 3;
// Seconds that gamepadTimer starts from when a gamepad is reported; any touch passed to the
// display cuts it to 0.
constexpr float kGamepadHint = 20.0f;
// The screen-space particle level the world draws over the display.
constexpr int kEffectLevel = 17;

// Heart slots end 68 units from the right edge, 41 apart, 30 below the top.
constexpr float kHeartRight = 68.0f;
constexpr float kHeartSpacing = 41.0f;
constexpr float kTopRow = 30.0f;
// The life and coin points move off to the left as the display slides out.
constexpr float kLifeX = 30.0f;
constexpr float kLifeRow = 29.0f;
constexpr float kCoinX = 25.0f;
constexpr float kPointSlide = 350.0f;

// The bars and the boss's row.
constexpr float kBarScale = 0.87890625f;
constexpr float kSlideShift = 450.0f;
constexpr float kShadowAlpha = 0.5f;
constexpr float kBossRow = 85.0f;
constexpr float kBossSlide = 550.0f;
constexpr float kBossHide = 500.0f;
constexpr float kBossPortraitHeight = 45.0f;
constexpr float kBossHeartScale = 0.6328125f;

// Windows on top of the stack that take the screen from the display.
const char* const kHidingWindows[] = {"LevelCompleteWindow", "OptionsWindow", "ShopWindow",
                                      "RestoreWindow",       "GameMenuWindow", "CoinsWindow"};

const char* const kPinnedAnimations[] = {"boty.anm", "magnit.anm", "imm.anm"};
const char* const kPinnedPictures[] = {"imm_glow.tga", "boty_glow.tga", "bonus_back.png"};

// The flag sits on the texture and not on the sprite, so it outlasts the sprite passed in. A
// sprite without a texture is skipped.
void Pin(const Sprite& sprite)
{
    if (sprite.texture)
        sprite.texture->keep = true;
}

void Pin(const AnimatedSprite& animation)
{
    for (const Sprite* frame : animation.frames)
        Pin(*frame);
}

}  // namespace

GameInterface::GameInterface()
{
    Current<GameInterface>::Set(this);
    line.Load("gui_line.png");
    heartFull.Load("heart_full2.png");
    heartEmpty.Load("heart_empty1.png");
    pauseButton.Load("button_pause2.png");
    coinAnimation.Load("money3.anm");
    leftPad.Load("button_right.png");
    rightPad.Load("button_left.png");
    jumpButton.Load("button_up.png");
    pauseKey.Load("btn_d.png");
    sliderTrack.Load("slider.png");
    sliderKnob.Load("button_empty.png");
    coinIcon.Load("coin2.png.32");
    LoadBonusPictures();
    for (Sprite* sprite : {&heartFull, &heartEmpty, &coinIcon, &pauseButton})
        sprite->blend = DXRenderSystem::kBlendPremultiplied;
    // The level's coins and bonuses draw these: the registry's release pass
    // must never free them.
    Pin(coinAnimation);
    // The animation is a local that ends with each turn of the loop; what has to remain is the
    // keep flag on its textures.
    for (const char* name : kPinnedAnimations) {
        AnimatedSprite animation;
        animation.Load(name);
        Pin(animation);
    }
    for (const char* name : kPinnedPictures)
        Pin(Sprite(name));
    gamepadTimer = JNIMetods::isGamepad2() ? kGamepadHint : 0.0f;
    Subscribe();
    // One update up front gives the heart, life and coin points real values, so that an icon
    // launched before the first frame has somewhere to fly.
    Update();
}

// Call once per object: a second call would add every handler again, and one lost heart would then
// be counted twice. Without current display events nothing is subscribed, and the display answers
// direct calls only.
void GameInterface::Subscribe()
{
    DisplayEvents* display = DisplayEvents::Current();
    if (!display)
        return;
    display->show.Add(delegates.NewDelegate(this, &GameInterface::Show));
    display->lives_set.Add(delegates.NewDelegate(this, &GameInterface::SetLivesCount));
    display->energy_set.Add(delegates.NewDelegate(this, &GameInterface::SetEnergyCount));
    display->money_set.Add(delegates.NewDelegate(this, &GameInterface::SetMoneyCount));
    display->energy_given.Add(delegates.NewDelegate(this, &GameInterface::AddEnergy2));
    display->energy_lost.Add(delegates.NewDelegate(this, &GameInterface::DelEnergy));
    display->dying.Add(delegates.NewDelegate(this, &GameInterface::OnDying));
    display->heart_taken.Add(delegates.NewDelegate(this, &GameInterface::AddEnergy));
    // AddLife has two overloads, so the cast picks the one whose arguments match the event; the
    // bare name would be ambiguous.
    display->life_taken.Add(delegates.NewDelegate(
        this, static_cast<void (GameInterface::*)(const Vector2&, AnimatedSprite&)>(&GameInterface::AddLife)));
    display->coin_taken.Add(delegates.NewDelegate(this, &GameInterface::AddCoin));
    display->bonus_drawn.Add(delegates.NewDelegate(this, &GameInterface::DrawBonus));
    display->boss_drawn.Add(delegates.NewDelegate(this, &GameInterface::OnBossDrawn));
    display->update.Add(delegates.NewDelegate(this, &GameInterface::Update));
    display->draw.Add(delegates.NewDelegate(this, &GameInterface::Draw));
    display->lives_asked.Add(delegates.NewDelegate(this, &GameInterface::OnLivesAsked));
    display->hearts_asked.Add(delegates.NewDelegate(this, &GameInterface::OnHeartsAsked));
}

// The portrait is dereferenced unchecked, so whoever raises the event must supply one.
void GameInterface::OnBossDrawn(const BossBar& bar)
{
    DrawBoss(*bar.portrait, bar.lives, bar.maxLives, bar.slide);
}

GameInterface::~GameInterface()
{
    Current<GameInterface>::Clear(this);
    // Icons still in flight arrive nowhere.
    for (GameInterfaceFlyObject* icon : flyIcons)
        delete icon;
    flyIcons.clear();
}

GameInterface* GameInterface::Instance()
{
    return Current<GameInterface>::Get();
}

std::string GameInterface::GetClassName() const
{
    return "GameInterface";
}

int GameInterface::HeartSlots()
{
    // The record is read on every call, so a change of slots counts from the next call on. The
    // lower bound of 1 matters to GetEnegryPos, which clamps an index to 0..slots - 1 and needs
    // that range not to be empty.
    const PlayersManager* players = PlayersManager::Instance();
    const int slots = players ? players->hslots : kNewRecordSlots;
    return std::clamp(slots, 1, kMaxHeartSlots);
}

// ---- Per frame ----

float GameInterface::HideTarget() const
{
    // Any single cause is enough to hide the display, and only when none applies does the wish set
    // by Show count. The answer is exactly 0 or 1, which the equality tests in Regenerate and Beat
    // rely on.
    const DialogManager* dialogs = DialogManager::Instance();
    if (dialogs && dialogs->isShowDialog())
        return 1.0f;
    const Game* game = Game::Instance();
    if (game && (game->pause || game->freeze))
        return 1.0f;
    const Hero* hero = Hero::Instance();
    if (hero && (hero->IsRestore() || hero->IsDead()))
        return 1.0f;
    if (const Menu* menu = Menu::Instance())
        for (const char* name : kHidingWindows)
            if (menu->IsShow(name))
                return 1.0f;
    return showTarget;
}

// The slide has to move before LayOut, which derives the life and coin points from it, and LayOut
// runs before UpdateIcons.
void GameInterface::Update()
{
    const float dt = FrameDeltaTime();
    const float hide = HideTarget();
    for (int i = 0; i < kBonusButtons; ++i)
        UpdateICOS(bonusPressed[i], bonusGlow[i]);
    Regenerate(hide, dt);
    Slide(hide, dt);
    Beat(hide, dt);
    // Cleared on each update, so the mark lasts only as long as OnDying keeps being called between
    // updates.
    dyingFlag = 0;
    LayOut();
    UpdateIcons();
    // The hint runs on the engine's own delta time, not on the frame step used for the hearts and
    // the slide.
    CountDown(gamepadTimer, GameEngine::GetDeltaTime());
}

// Progress is lost, not paused, when the display is hidden: nine seconds gathered before a dialog
// count for nothing after it.
void GameInterface::Regenerate(float hide, float dt)
{
    const int slots = HeartSlots();
    if (hide == 0.0f) {
        regenTimer += kRegenRate * dt;
        if (regenTimer > 1.0f) {
            regenTimer = 0.0f;
            hearts = std::min(hearts + 1, slots);
        }
    } else {
        regenTimer = 0.0f;
    }
    // With all slots full the timer is held at 0, so the ten seconds run from the loss of a heart
    // and never from time saved up earlier.
    if (hearts >= slots)
        regenTimer = 0.0f;
}

// Moves toward the target by at most one step and stops exactly on it. With dt 0.1 the step is
// 0.2, so from 0.9 toward 1 the slide lands on 1 and not on 1.1.
void GameInterface::Slide(float hide, float dt)
{
    if (slide < hide)
        slide = std::min(slide + kSlideRate * dt, hide);
    else
        slide = std::max(slide - kSlideRate * dt, hide);
    slide = std::clamp(slide, 0.0f, 1.0f);
}

void GameInterface::Beat(float hide, float dt)
{
    // The timer keeps its value while the beat is off. It starts at 0, so the first update at one
    // heart in view already plays a beat.
    if (hearts != 1 || hide == 1.0f)
        return;
    heartbeatTimer -= kBeatRate * dt;
    SoundManager* sounds = SoundManager::Instance();
    if (heartbeatTimer < 0.0f) {
        heartbeatTimer = 1.0f;
        if (sounds)
            sounds->PlayIDSur("Heart", 1.0f, false);
    }
    if (sounds)
        sounds->low_music_frames = kDuckFrames;
}

// All ten entries are filled even when the player has fewer slots; those past the last slot repeat
// its point, so a lookup by any index finds a place on the row.
void GameInterface::LayOut()
{
    const float H = DXRenderSystem::screen_size.y;
    for (int i = 0; i < kMaxHeartSlots; ++i)
        heartSlotPos[i] = GetEnegryPos(i);
    lifePoint = Vector2(kLifeX + kPointSlide * slide, H - kLifeRow);
    coinPoint = Vector2(kCoinX - kPointSlide * slide, H - kTopRow);
}

void GameInterface::UpdateIcons()
{
    // Arrival handlers must not add to or remove from flyIcons, since that would invalidate the
    // iterator of this loop. The three handlers bound here only change counters.
    for (auto it = flyIcons.begin(); it != flyIcons.end();) {
        GameInterfaceFlyObject* icon = *it;
        icon->Update();
        if (icon->IsArrived()) {
            delete icon;
            it = flyIcons.erase(it);
        } else {
            ++it;
        }
    }
}

void GameInterface::Show(bool shown)
{
    showTarget = shown ? 0.0f : 1.0f;
}

// ---- Counters ----

void GameInterface::SetLivesCount(int n)
{
    lives = std::clamp(n, 0, kMaxLives);
}

void GameInterface::SetEnergyCount(int)
{
    hearts = HeartSlots();
}

void GameInterface::IncLife(int)
{
    // Capping before adding keeps the sum within kMaxLives: 98 gives 99, and 99 gives 99 again.
    lives = std::min(lives, kMaxLives - 1) + 1;
}

void GameInterface::IncEnergy(int)
{
    hearts = std::min(hearts + 1, HeartSlots());
}

void GameInterface::AddEnergy2(int n)
{
    hearts = std::min(hearts + n, HeartSlots());
    ParticleSystem* effects = ParticleSystem::Instance();
    if (!effects)
        return;
    // Starts at slot 0, so the hearts already held show the effect along with the new ones.
    for (int i = 0; i < hearts; ++i)
        effects->PlayPS("heart_gui_effect.psx", "star2.tga", GetEnegryPos(i), kEffectLevel, 0.0f);
}

// From 3 hearts an ordinary hit leaves 2 and answers false; from 1 heart, or when killed, a life
// goes and the hearts are full again. The answer is also true when lives was already 0, so it does
// not tell whether any life remains; the caller has to read the count.
bool GameInterface::DelEnergy(bool killed)
{
    --hearts;
    if (hearts > 0 && !killed)
        return false;
    lives = std::max(lives - 1, 0);
    hearts = HeartSlots();
    return true;
}

void GameInterface::DelLife()
{
    hearts = HeartSlots();
}

// Slots are counted from the left but anchored at the right. With 3 slots, slot 2 stands 68 units
// from the right edge and slot 0 stands 68 + 2 * 41 = 150 from it.
Vector2 GameInterface::GetEnegryPos(int i) const
{
    const int s = HeartSlots();
    const int j = std::clamp(i, 0, s - 1);
    return Vector2(DXRenderSystem::screen_size.x - kHeartRight - kHeartSpacing * static_cast<float>(s - 1 - j),
                   DXRenderSystem::screen_size.y - kTopRow);
}

Vector2 GameInterface::HeartSlotPos(int i) const
{
    return heartSlotPos[std::clamp(i, 0, kMaxHeartSlots - 1)];
}

// ---- Flying icons ----

Vector2 GameInterface::ScreenPoint(const Vector2& worldPos)
{
    const Camera* camera = Camera::Instance();
    return camera ? worldPos - camera->view_origin : worldPos;
}

// Takes ownership of the icon: it is deleted on arrival by UpdateIcons or with the display. The
// handler is bound before the icon joins the list, so no update can meet an icon without one.
void GameInterface::Launch(GameInterfaceFlyObject* icon, void (GameInterface::*handler)(int))
{
    icon->onArrive.Add(delegates.NewDelegate(this, handler));
    flyIcons.push_back(icon);
}

void GameInterface::AddEnergy(const Vector2& worldPos, AnimatedSprite& picture)
{
    // Slots count from 0, so the index hearts names the first empty one: with 2 hearts the icon
    // flies to slot 2, the third. The target is fixed at launch, so two hearts taken before either
    // arrives fly to the same slot, yet each adds one.
    Launch(new GameInterfaceFlyObject(GameInterfaceFlyObject::kHeart, ScreenPoint(worldPos), HeartSlotPos(hearts),
                                      picture),
           &GameInterface::IncEnergy);
    regenTimer = 0.0f;
}

void GameInterface::AddLife(const Vector2& worldPos, AnimatedSprite& picture)
{
    Launch(new GameInterfaceFlyObject(GameInterfaceFlyObject::kLife, ScreenPoint(worldPos), lifePoint, picture),
           &GameInterface::IncLife);
}

void GameInterface::AddLife(const Vector2& worldPos)
{
    Launch(new GameInterfaceFlyObject(GameInterfaceFlyObject::kLifeTrail, ScreenPoint(worldPos), lifePoint),
           &GameInterface::IncLife);
}

void GameInterface::AddCoin(const Vector2& worldPos, AnimatedSprite& picture, int value)
{
    const Vector2& screen = DXRenderSystem::screen_size;
    Vector2 start = worldPos;
    if (const Camera* camera = Camera::Instance()) {
        // The start is taken from the camera's centre and then lowered by a quarter of the height
        // that the zoom takes away. At zoom 1 the correction is 0; on a screen 900 high at zoom
        // 1.5 it is (900 - 600) / 4 = 75.
        const Vector2 centre = camera->GetBox().GetCentre();
        const float z = camera->zoom;
        start = Vector2(worldPos.x - centre.x + screen.x / 2.0f,
                        worldPos.y - centre.y + screen.y / 2.0f - (screen.y - screen.y / z) / 4.0f);
    }
    auto* icon = new GameInterfaceFlyObject(GameInterfaceFlyObject::kCoin, start, coinPoint, picture);
    icon->value = value;
    Launch(icon, &GameInterface::IncMoney);
    // Credited at launch and regardless of value, so the player keeps these coins even if the icon
    // never arrives; the level's own money counter waits for the arrival.
    if (PlayersManager* players = PlayersManager::Instance())
        players->tcoins += kCoinDoubler;
}

// ---- Drawing for others ----

void GameInterface::DrawBonus(Sprite& icon, float t, float row)
{
    const Vector2& screen = DXRenderSystem::screen_size;
    const float y = screen.y - 105.0f - 55.0f * row;
    // Two shifts to the right add up, the bonus's own and the display's. With the display in view,
    // t 1 puts the icon 26 units inside the right edge and t 0 puts it 74 beyond.
    const float x0 = 100.0f * (1.0f - t) + kSlideShift * slide;
    line.DrawCR(Vector2(screen.x + 159.0f + x0, y), kBarScale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    icon.DrawCR(Vector2(screen.x - 26.0f + x0, y), kBarScale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void GameInterface::DrawBoss(Sprite& portrait, int bossLives, int maxLives, float t)
{
    const float H = DXRenderSystem::screen_size.y;
    // More hearts stand closer together to keep the row short: 6 lives at 38 apart, 7 to 9 at 34,
    // 10 or more at 30.
    const float sp = maxLives > 9 ? 30.0f : maxLives > 6 ? 34.0f : 38.0f;
    const float dx = -kBossHide * t - kBossSlide * slide;
    line.DrawCR(Vector2(sp * static_cast<float>(maxLives) - 166.0f + dx, H - kBossRow), kBarScale, 0.0f, 1.0f, 1.0f,
                1.0f, 1.0f);
    const Vector2 p(24.0f + dx, H - kBossRow);
    // A portrait wider than tall fits by its width, so that it stays on
    // the screen and inside the bar.
    const float side = std::max(portrait.width, portrait.height);
    // A portrait whose longer side is 90 gets 45 / 90 * 0.8789, about 0.44. When both sides are 0,
    // the fallback makes the ratio 1 and avoids a division by zero.
    const float scale = kBossPortraitHeight / (side > 0.0f ? side : kBossPortraitHeight) * kBarScale;
    portrait.DrawCR(p + Vector2(2.0f, -2.0f), scale, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha);
    portrait.DrawCR(p, scale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < maxLives; ++i) {
        const Vector2 q = p + Vector2(38.0f + sp * static_cast<float>(i), 0.0f);
        // The shadow uses the full heart's shape for lost hearts too, drawn first so that the
        // heart covers it.
        heartFull.DrawCR(q + Vector2(2.0f, -1.0f), kBossHeartScale, 0.0f, 0.0f, 0.0f, 0.0f, kShadowAlpha);
        (i < bossLives ? heartFull : heartEmpty).DrawCR(q, kBossHeartScale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}
