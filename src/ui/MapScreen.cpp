// The world map screen of Map: its pictures, the seven pages with their
// backgrounds and level buttons, the cloud curtain, and the touches and
// keys that scroll the pages and pick a level.
#include "ui/Map.h"

#include <algorithm>
#include <cmath>

#include "app/engine/DeviceQueries.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "player/JNIMetods.h"
#include "player/PlayersManager.h"
#include "audio/SoundManager.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "ui/InterfaceSound.h"
#include "ui/Menu.h"
#include "world/LevelManager.h"

float Map::mapAlpha = 1.0f;

namespace {

// Change per unit of delta time, so a full fade of the map takes 1/5 = 0.2 and a button's glow
// 1/20 = 0.05.
constexpr float kMapFadeRate = 5.0f;
constexpr float kGlowRate = 20.0f;
constexpr float kPulseRate = 6.0f;

// A button's box is parked here when the button is not drawn this frame,
// and here when the map is entered from the title.
const Box2 kHiddenBox(Vector2(-999.0f, -999.0f), Vector2(-1000.0f, -1000.0f));
const Box2 kEnteringBox(Vector2(-999.0f, 1.0f), Vector2(-1000.0f, 0.0f));

// Easing of the scroll toward its target.
constexpr float kEaseGain = 5.0f;
// The easing speed is 5 times the distance left plus 400, capped at 3000. The cap holds from a
// distance of 520 up, and the 400 keeps the last stretch from crawling.
constexpr float kEaseMin = 400.0f;
constexpr float kEaseMax = 3000.0f;
// The drawn position settles over the last units.
constexpr float kSettle = 50.0f;

// Drags and flicks.
constexpr float kJump = 200.0f;
// The drag limits work together: a net drag under 20 can be a tap, one between 50 and 300 can be a
// flick, and one over 300 turns the page while the finger is still down. Past 100 the pressed
// buttons are let go.
constexpr float kPageDrag = 300.0f;
constexpr float kUnpressDrag = 100.0f;
constexpr float kOverscroll = 0.1f;
constexpr float kFlickTime = 1.2f;
constexpr float kFlickMin = 50.0f;
constexpr float kFlickSpeed = 150.0f;
constexpr float kTapDrag = 20.0f;
constexpr float kKeyScrollSlack = 100.0f;

// Buttons: the half size of a button's box at size 1, the shadow's drop.
constexpr float kButtonHalf = 104.0f;
constexpr float kShadowDrop = 62.0f;
// The curtain: clouds, their scale, the seeding.
constexpr int kClouds = 45;
constexpr float kCloudScale = 2.6f;
constexpr float kCloudSpacing = 50.0f;
constexpr int kCloudTries = 1000;

// Portraits beside the boss levels' buttons: picture, mirrored, distance
// from the button and scale at button size 1.
struct Portrait {
    const char* picture;
    bool mirrored;
    float distance;
    float scale;
};

// Entries 0 to 6 are indexed by page; entry 7 is the extra portrait on the last page. DrawGUI
// relies on this order.
const Portrait kPortraits[8] = {
    {"dragon_stand_0001.tga.hblur", true, 130.0f, 0.45f},
    {"boss_spider_move_0001.tga.hblur", true, 130.0f, 0.7f},
    {"boss_mummy_turn_head_0008.tga.hblur", false, 140.0f, 0.55f},
    {"snowman_run0001.tga.hblur", true, 120.0f, 0.9f},
    {"triton_move_0001.tga.hblur", true, 110.0f, 0.7f},
    {"hag_jump_0001.tga.hblur", true, 120.0f, 0.7f},
    {"satana_lol_0001.tga.hblur", true, 110.0f, 0.7f},
    {"pakowomen_stand_0001.tga", false, 110.0f, 1.25f},
};

// Each world's sky, far and near band (none for the caves), and the bands'
// heights below the screen's height.
struct WorldPictures {
    const char* sky;
    const char* back;
    const char* front;
    float backBelowTop;
};

// Indexed by page number: DrawZ draws worlds[page] behind that page's buttons, so the order here
// must follow the pages.
const WorldPictures kWorldPictures[MBack::kWorlds] = {
    {"forest_sky.tga.32", "forest_back1.tga.32", "forest_back2.tga.32", 100.0f},
    {"pesch_background1.tga.32", "pesch_background2.tga.32", nullptr, 0.0f},
    {"egipth_sky_day1.tga.32", "egipth_back2.tga.32", "egipth_back1.tga.32", 100.0f},
    {"sunset_sky.tga.32", "snow_back1.tga.32", "snow_mount_back.tga.32", 100.0f},
    {"under_water_back.tga.32", "underwater_back2.tga.32", "see_front_back.tga.32", 0.0f},
    {"hellowing_sky_1.tga.32", "hellowing_back_2.tga.32", "hellowing_back_1.tga.32", 100.0f},
    {"hell_back1.tga.32", "hell_back2.tga.32", "hellstones_back.tga.32", 0.0f},
};
constexpr float kFrontBelowTop = 250.0f;

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

float Sign(float v)
{
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

int CurrentLevel()
{
    const PlayersManager* players = PlayersManager::Instance();
    return players ? players->GetCurLevelNum() : 0;
}

// The last level a tap may start.
int LastOpenLevel()
{
    const PlayersManager* players = PlayersManager::Instance();
    // Capped to the last real level, since callers use the result to index the button arrays.
    // Without a players manager the answer is 0, which leaves the first level open.
    return std::min(players ? players->GetMaxLevelNum() : 0, Map::kLevels - 1);
}

int LevelStars(int level)
{
    const PlayersManager* players = PlayersManager::Instance();
    // With no players manager the -1 makes DrawButton show three empty stars.
    return players ? players->GetLevelStars(level) : -1;
}

void StoreLevel(int level)
{
    if (PlayersManager* players = PlayersManager::Instance())
        players->SetCurLevelNum(level);
}

void StopMusic()
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayBackground("");
}

// A rectangle of a plain picture, in one colour.
void Fill(Sprite& picture, const Vector2& min, const Vector2& max, float r, float g, float b, float a)
{
    picture.DrawQuad(Vector2(min.x, min.y), Vector2(0.0f, 0.0f), Vector2(min.x, max.y), Vector2(0.0f, 1.0f),
                     Vector2(max.x, max.y), Vector2(1.0f, 1.0f), Vector2(max.x, min.y), Vector2(1.0f, 0.0f), r, g, b,
                     a);
}

// The last page takes every level the pages before it leave.
int ButtonsOnPage(int page)
{
    // The first page holds levels 0 to 6 and the middle pages six levels each. The last page, 6,
    // starts at 6 * 6 + 1 = 37 and takes kLevels - 37.
    if (page == Map::kPages - 1)
        return Map::kLevels - (6 * page + 1);
    return page == 0 ? 7 : 6;
}

// Must agree with ButtonsOnPage and PageOfLevel: page 0 starts at level 0, page 1 at 7, page 2 at
// 13.
int FirstLevelOfPage(int page)
{
    return page == 0 ? 0 : 6 * page + 1;
}

} // namespace

// Pages lie one and a half screens apart. On a screen 1000 wide, page 2 is centred when scroll is
// 3000.
float Map::PageWidth()
{
    return 1.5f * DXRenderSystem::screen_size.x;
}

int Map::PageOfLevel(int level)
{
    // Level 0 gives -1 / 6, which integer division truncates to 0, so it shares page 0 with levels
    // 1 to 6; level 7 gives 1. The upper clamp keeps the extra levels on the last page.
    return std::clamp((level - 1) / 6, 0, kPages - 1);
}

void Map::InitZ()
{
    const bool small = isIphone3x();
    dotPicture.Load(small ? "dot.png.hblur" : "dot.png");
    starEarned.Load(small ? "star_e.png.hblur2" : "star_e.png");
    starEmpty.Load(small ? "star_d.png.hblur2" : "star_d.png");
    buttonOn.Load(small ? "button_sel_level_on.png.hblur" : "button_sel_level_on.png.32");
    buttonOff.Load(small ? "button_sel_level_off.png.hblur" : "button_sel_level_off.png.32");
    glowPicture.Load(small ? "button_sel_level_glow.png.hblur" : "button_sel_level_glow.png.32");
    shadowPicture.Load("button_sel_level_white.png.32");
    for (Sprite* picture : {&buttonOff, &buttonOn, &starEmpty, &starEarned})
        picture->blend = DXRenderSystem::kBlendPremultiplied;
    // A plain white picture that takes its colour from the call: DrawZ uses it for both the white
    // edges and the dark band.
    bandPicture.Load("white.tga");
    digitFont.sprite.Load("09map.png");
    digitFont.chars = "0123456789";
    digitFont.letter_spacing = 3.0f;
    digitFont.init();
    ClearPresses();
    scroll = scrollTarget = 0.0f;
    for (int j = 0; j < 8; ++j) {
        portraits[j].Load(kPortraits[j].picture);
        if (kPortraits[j].mirrored)
            portraits[j].SetFlip(true, false);
    }
    InitBack(false);
}

void Map::InitBack(bool)
{
    // The band heights are worked out from the screen size once, here, so the size must be known
    // before this runs. With H = 640 the forest's back band gets 540 and its front band 390.
    const float H = DXRenderSystem::screen_size.y;
    for (int i = 0; i < MBack::kWorlds; ++i) {
        const WorldPictures& w = kWorldPictures[i];
        MBack back;
        back.sky.Load(w.sky);
        back.backLayer.Load(w.back);
        if (w.front)
            back.frontLayer.Load(w.front);
        back.backHeight = H - w.backBelowTop;
        back.frontHeight = H - kFrontBelowTop;
        worlds[i] = back;
    }
    // InitWorld runs on the elements of the array itself, after their pictures and heights have
    // been assigned.
    for (int i = 0; i < MBack::kWorlds; ++i)
        worlds[i].InitWorld(i);
    vignette.Load("map_glow.png.32");
}

void Map::ReloadSprites()
{
    cloudPictures[0].Load("angel_cloud1.tga.32");
    cloudPictures[1].Load("angel_cloud2.tga.32");
    // The three lists start empty, so a reload replaces the clouds instead of adding to them.
    cloudsClosed.clear();
    cloudsOpen.clear();
    cloudsNow.clear();
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    const Vector2 centre = DXRenderSystem::screen_center;
    std::deque<Vector2> placed;
    for (int i = 0; i < kClouds; ++i) {
        Vector2 p;
        // Picks random places until one is far enough from those already taken. After 1001 failed
        // tries the last place is kept anyway, so a crowded screen can't hang the loop.
        for (int tries = 0; tries <= kCloudTries; ++tries) {
            p = Vector2(fRandom(1.0f) * W, fRandom(1.0f) * H);
            // Clouds are wider than tall: distances count half sideways.
            const bool apart = std::all_of(placed.begin(), placed.end(), [&p](const Vector2& q) {
                const Vector2 d = p - q;
                // For example, two clouds 80 apart sideways count as 40 and are too close, while
                // 80 apart vertically is enough.
                return std::sqrt(d.x * d.x / 4.0f + d.y * d.y) >= kCloudSpacing;
            });
            if (apart)
                break;
        }
        placed.push_back(p);
    }
    // The corners are added without the distance test, so the shut curtain has a cloud on each of
    // them whatever the random places were. That makes 49 clouds.
    for (const Vector2& corner : {Vector2(0.0f, 0.0f), Vector2(W, 0.0f), Vector2(W, H), Vector2(0.0f, H)})
        placed.push_back(corner);
    for (const Vector2& p : placed) {
        const Vector2 v = p - centre;
        const float length = v.Length();
        // A cloud almost at the centre has no usable direction and would divide by nearly zero, so
        // it is sent to the right.
        const Vector2 direction = length < 0.1f ? Vector2(1.0f, 0.0f) : v / (length + 1e-7f);
        // Both places are offsets from the screen centre, and DrawClouds adds the centre back.
        // Opening moves a cloud outward by a whole screen width; the two lists grow together and
        // must stay the same length.
        cloudsClosed.push_back(v);
        cloudsOpen.push_back(v + direction * W);
    }
}

void Map::ClearPresses()
{
    // The bound is inclusive because the arrays hold kLevels + 1 elements.
    for (int i = 0; i <= kLevels; ++i) {
        levelGlow[i] = 0.0f;
        levelPressed[i] = false;
    }
}

// With the boxes off-screen a touch can't hit a button at its old place; the next DrawZ gives the
// drawn buttons their boxes again.
void Map::ParkButtons(const Box2& parked)
{
    for (Box2& box : levelBoxes)
        box = parked;
    ClearPresses();
}

void Map::CentreOnCurrentLevel()
{
    // Setting both values puts the map on the page at once, with nothing left to ease. Level 13 is
    // on page 2, so scroll becomes twice the page width.
    scroll = scrollTarget = PageWidth() * static_cast<float>(PageOfLevel(CurrentLevel()));
    lastTouchX = 0.0f;
    ParkButtons(kEnteringBox);
}

void Map::EaseScroll(float dt)
{
    const float d = scrollTarget - scroll;
    // At a distance of 100 the speed is 5 * 100 + 400 = 900, which is 15 units for a delta time of
    // 1/60.
    const float speed = std::min(kEaseGain * std::fabs(d) + kEaseMin, kEaseMax);
    scroll += Sign(d) * speed * dt;
    // A changed sign means the step reached or passed the target, so the scroll lands on it
    // exactly instead of swinging around it. At rest both signs are 0 and nothing moves.
    if (Sign(scrollTarget - scroll) != Sign(d))
        scroll = scrollTarget;
}

void Map::DrawZ()
{
    const float dt = GameEngine::GetDeltaTime();
    const float t = GameEngine::GetGameTime();
    const Menu* menu = Menu::Instance();
    const bool covered = menu && (menu->IsShow("ShopWindow") || menu->IsShow("CoinsWindow"));
    // IsShow tests the top of the window stack alone, so the map fades back in as soon as another
    // window covers the shop or coins window.
    mapAlpha = Clamp01(mapAlpha + (covered ? -kMapFadeRate : kMapFadeRate) * dt);
    for (int i = 0; i < kLevels; ++i) {
        levelGlow[i] = Clamp01(levelGlow[i] + (levelPressed[i] ? kGlowRate : -kGlowRate) * dt);
        // All boxes are hidden first, and DrawButton then sets those on the one or two pages
        // drawn. Touches are therefore tested against the buttons' places in the last drawn frame.
        levelBoxes[i] = kHiddenBox;
    }
    // While a finger drags, OnMoveTouch owns the scroll; easing would pull against it.
    if (!dragging)
        EaseScroll(dt);
    const float P = PageWidth();
    // Scroll in pages, split into a whole page and a fraction. At 3.4, page 3 and page 4 are both
    // drawn and the crossfade is 2 * 0.4 - 0.5 = 0.3. Pulled past the left end, say to -0.1,
    // truncation gives page 0 and the crossfade clamps to 0.
    const float f = scroll / P;
    const float q = std::trunc(f);
    const float r = f - q;
    const int page = std::clamp(static_cast<int>(q), 0, kPages - 1);
    const int next = std::clamp(static_cast<int>(q) + 1, 0, kPages - 1);
    // The next background stays hidden up to a fraction of 0.25 and is full from 0.75, so each
    // world is seen alone around its own page.
    const float crossfade = Clamp01(2.0f * r - 0.5f);
    // The highlighted dot changes halfway between two pages.
    const int dotPage = std::clamp(static_cast<int>(std::trunc(f + 0.5f)), 0, kPages - 1);
    const float e = scroll - scrollTarget;
    // Within 50 units of the target the drawn offset follows a cube: 25 units away is drawn as 50
    // * 0.125 = 6.25. At exactly 50 both branches agree, so there is no jump. The scroll itself is
    // left unchanged.
    const float h = std::fabs(e) >= kSettle ? scroll
                                            : scrollTarget + Sign(e) * kSettle * std::pow(std::fabs(e) / kSettle, 3.0f);
    worlds[page].Draw(h, 1.0f);
    if (crossfade != 0.0f)
        worlds[next].Draw(h, crossfade);
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    vignette.blend = 0;
    Fill(vignette, Vector2(-0.5f, -0.5f), Vector2(W + 0.5f, H + 0.5f), 0.0f, 0.0f, 0.0f, 1.0f);
    // The band behind the buttons.
    const float k = DXRenderSystem::ksr;
    const float cy = DXRenderSystem::screen_center.y;
    const float w = (isIpad() ? 180.0f : 150.0f) * k;
    const float s = (isIpad() ? -25.0f : 10.0f) * k;
    const float yb = cy - w + s;
    const float yt = cy + w + s;
    bandPicture.blend = 0;
    Fill(bandPicture, Vector2(0.0f, yb - 10.0f), Vector2(W, yb), 1.0f, 1.0f, 1.0f, mapAlpha);
    Fill(bandPicture, Vector2(0.0f, yt), Vector2(W, yt + 10.0f), 1.0f, 1.0f, 1.0f, mapAlpha);
    Fill(bandPicture, Vector2(0.0f, yb), Vector2(W, yt), 0.0f, 0.0f, 0.0f, 0.75f * mapAlpha);
    // The offset is measured from each page's own centre. At 3.4 pages, page 3 is shifted left by
    // 0.4 of a page width and page 4 right by 0.6.
    DrawGUI(page, h - P * static_cast<float>(page), mapAlpha);
    // On the last page next is clamped to the same page, and its buttons would otherwise be drawn
    // twice.
    if (next != page)
        DrawGUI(next, h - P * static_cast<float>(next), mapAlpha);
    FontHelper::Instance()->PrintC(1, Vector2(W / 2.0f, H - 70.0f), TR("SelectLevel"), mapAlpha, -1);
    // The page dots.
    const Vector2 centre = DXRenderSystem::screen_center;
    const float dotY = cy - w + (isIpad() ? 52.0f : 57.0f) * k;
    const float pulse = 0.05f * std::fabs(std::sin(kPulseRate * t));
    dotPicture.blend = mapAlpha == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    for (int i = 0; i < kPages; ++i) {
        // Subtracting 3 centres the seven dots: they run from -75 to 75 around the middle.
        const Vector2 at(centre.x + 25.0f * static_cast<float>(i - 3), dotY);
        if (i == dotPage) {
            // A dot is two pictures, a larger white one below and a smaller coloured one on top,
            // which leaves a white rim.
            dotPicture.DrawCR(at, 0.65f + pulse, 0.0f, 1.0f, 1.0f, 1.0f, mapAlpha);
            dotPicture.DrawCR(at, 0.4f + pulse, 0.0f, 224.0f / 255.0f, 89.0f / 255.0f, 77.0f / 255.0f, mapAlpha);
        } else {
            dotPicture.DrawCR(at, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f, mapAlpha);
            dotPicture.DrawCR(at, 0.25f, 0.0f, 0.5f, 0.5f, 0.5f, mapAlpha);
        }
    }
}

Vector2 Map::ButtonPosition(int page, int index, float x) const
{
    const int n = ButtonsOnPage(page);
    const bool first = page == 0;
    // This size also stands in DrawGUI; change both together or the spacing no longer fits the
    // buttons.
    const float g = first ? 0.7f : 0.75f;
    const float spacing = first ? 126.5f : 0.75f * 198.0f - 10.0f;
    // The last button leaves room for a portrait.
    const float last = first ? 133.5f : 0.75f * 212.0f - 10.0f;
    const float m = static_cast<float>(n - 1) / 2.0f;
    const float L = index == n - 1 ? last : spacing;
    const Vector2& centre = DXRenderSystem::screen_center;
    // Index minus m counts from the row's middle, less 0.1 to shift the row slightly left. On page
    // 0, button 0 lies at 126.5 * -3.1, about 392 left of the centre, and button 6 at 133.5 * 2.9,
    // about 387 right.
    return Vector2(centre.x - x + L * (static_cast<float>(index) - m - 0.1f), centre.y + (g * 250.0f - 10.0f) / 4.0f);
}

void Map::DrawGUI(int page, float x, float alpha)
{
    const unsigned blend = alpha == 1.0f ? DXRenderSystem::kBlendPremultiplied : 0;
    for (Sprite* picture : {&buttonOff, &buttonOn, &starEmpty, &starEarned})
        picture->blend = blend;
    shadowPicture.blend = 0;
    const int n = ButtonsOnPage(page);
    const float g = page == 0 ? 0.7f : 0.75f;
    // The buttons go first, so that the portraits, which reach into the gaps beside them, lie on
    // top.
    for (int i = 0; i < n; ++i)
        DrawButton(page, i, ButtonPosition(page, i, x), g, alpha);
    const float t = GameEngine::GetGameTime();
    const int current = CurrentLevel();
    // Portraits beside the boss levels' buttons, and the last level's.
    const auto portrait = [&](int j, int index) {
        const int level = FirstLevelOfPage(page) + index;
        const float gamma = levelGlow[level];
        // Size and pulse use the same formulas as DrawButton, so a portrait grows and beats in
        // step with its button.
        const float a = g * DXRenderSystem::ks * (1.0f + 0.1f * gamma);
        const float u = level == current ? (1.0f - gamma) * std::fabs(std::sin(kPulseRate * t)) : 0.0f;
        DrawPortrait(j, ButtonPosition(page, index, x), a, u, alpha);
    };
    // The portrait is on the sixth button of the first page, level 5, and on the fifth button of
    // the others, such as level 7 + 4 = 11 on page 1.
    if (page == 0)
        portrait(0, 5);
    else
        portrait(page, 4);
    if (page == kPages - 1)
        portrait(7, 5);
}

void Map::DrawButton(int page, int index, const Vector2& p, float g, float alpha)
{
    const int level = FirstLevelOfPage(page) + index;
    const int current = CurrentLevel();
    const int open = LastOpenLevel();
    const float gamma = levelGlow[level];
    const float a = g * DXRenderSystem::ks * (1.0f + 0.1f * gamma);
    // The touch box grows with the pressed button, up to 10 percent at full glow, but doesn't
    // follow the pulse.
    levelBoxes[level].Set1(p, Vector2(kButtonHalf * a, kButtonHalf * a));
    const bool isCurrent = level == current;
    // The current level's button pulses, unless it is pressed.
    const float u = isCurrent ? (1.0f - gamma) * std::fabs(std::sin(kPulseRate * GameEngine::GetGameTime())) : 0.0f;
    const float z = 1.0f + 0.05f * u;
    if (isCurrent) {
        shadowPicture.DrawCR(Vector2(p.x, p.y - kShadowDrop * a * z), a * z, 0.0f, 0.5f, 0.25f, 0.25f, alpha);
        // The glow picture is shared by all buttons and the other branch doesn't set its blend, so
        // the additive mode has to be undone right after use.
        glowPicture.blend = DXRenderSystem::kBlendAdditive;
        glowPicture.DrawCR(p, 1.8f * a * z + a / 64.0f, 0.0f, 1.0f, 0.5f, 0.1f, alpha);
        glowPicture.blend = 0;
        buttonOn.DrawCR(p, a * z, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    } else {
        const bool unlocked = level <= open;
        const float shade = unlocked ? 0.3f : 0.25f;
        shadowPicture.DrawCR(Vector2(p.x, p.y - kShadowDrop * a), a, 0.0f, shade, 0.25f, 0.25f, alpha);
        // Drawn in black, the same glow picture becomes a dark halo behind the other buttons.
        glowPicture.DrawCR(p, 1.85f * a + a / 64.0f, 0.0f, 0.0f, 0.0f, 0.0f, (unlocked ? 0.7f : 0.5f) * alpha);
        (unlocked ? buttonOn : buttonOff).DrawCR(p, a, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    }
    // A locked level past the current one gets no number and no stars. The current level keeps
    // them even if it lies beyond the open ones.
    if (level > open && level > current)
        return;
    // Levels count from 0 inside and from 1 on the screen.
    digitFont.PrintC(1.0f, 1.0f, 1.0f, alpha, isCurrent ? a + 0.04f * u : a, p, "%d", level + 1);
    const float sigma = g * (1.0f + 0.1f * gamma);
    const int stars = LevelStars(level);
    for (int j = 0; j < 3; ++j) {
        const Vector2 at = p + Vector2(44.0f * sigma * static_cast<float>(j - 1), -96.0f * sigma) * z;
        (stars > j ? starEarned : starEmpty).DrawCR(at, 0.75f * a + 0.045f * u, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
    }
    // The hint sits on the current level's button because that is the one OnADown presses.
    if (isCurrent && JNIMetods::isGamepad()) {
        const float e = 80.0f * DXRenderSystem::ks * g * (1.0f + 0.1f * gamma) * z;
        keyHintPicture.DrawCR(p + Vector2(e, e), (1.0f + 0.1f * gamma) * (1.0f + 0.075f * u), 0.0f, 1.0f, 1.0f, 1.0f,
                              alpha);
    }
}

void Map::DrawPortrait(int j, const Vector2& p, float a, float u, float alpha)
{
    const Portrait& kind = kPortraits[j];
    const Vector2 at = p + Vector2(kind.distance * a * (1.0f + 0.05f * u), 0.0f);
    const float scale = kind.scale * a + 0.025f * u;
    // The same picture in black, shifted by four units and drawn first, serves as the shadow.
    portraits[j].DrawCR(at + Vector2(4.0f, -4.0f), scale, 0.0f, 0.0f, 0.0f, 0.0f, 0.7f * alpha);
    portraits[j].DrawCR(at, scale, 0.0f, 1.0f, 1.0f, 1.0f, alpha);
}

void Map::DrawClouds(float open, float alpha)
{
    cloudsNow.clear();
    const float o = Clamp01(open);
    // Each cloud moves in a straight line from its shut to its open place; at 0.5 it is half a
    // screen width out.
    for (size_t i = 0; i < cloudsClosed.size(); ++i)
        cloudsNow.push_back(cloudsClosed[i] + (cloudsOpen[i] - cloudsClosed[i]) * o);
    const Vector2& centre = DXRenderSystem::screen_center;
    for (size_t i = 0; i < cloudsNow.size(); ++i)
        cloudPictures[i % 2].DrawCR(cloudsNow[i] + centre, kCloudScale, 0.0f, 0.0f, 0.0f, 0.0f, alpha);
    // Squaring the alpha makes the text fade ahead of the clouds: at 0.5 it is already down to
    // 0.25.
    FontHelper::Instance()->PrintC(2, centre, TR("Loading..."), alpha * alpha, -1);
}

void Map::DrawBack(int, float x, float alpha)
{
    worlds[0].Draw(x, alpha);
    const float W = DXRenderSystem::screen_size.x;
    const float H = DXRenderSystem::screen_size.y;
    vignette.blend = 0;
    Fill(vignette, Vector2(-0.5f, -0.5f), Vector2(W + 0.5f, H + 0.5f), 0.0f, 0.0f, 0.0f, 1.0f);
}

void Map::DrawWorldBack(float x)
{
    DrawBack(0, x, 1.0f);
}

void Map::OnMouseDown(const Vector2& point)
{
    if (!TakesInput())
        return;
    dragDistance = 0.0f;
    dragging = true;
    touchTime = GameEngine::GetGameTime();
    lastTouchX = point.x;
    const int open = LastOpenLevel();
    // Locked levels are never marked, so they neither light up nor pass the tap test in
    // OnEndTouch.
    for (int l = 0; l <= open; ++l)
        levelPressed[l] = levelBoxes[l].TestIntersection(point);
}

void Map::TurnPage()
{
    const float P = PageWidth();
    const float candidate = scrollTarget + (dragDistance > 0.0f ? P : -P);
    // OnMoveTouch calls this on every move past the drag limit, and this test stops the target
    // running ahead. With pages 1500 wide, target 1500 and scroll 1810, 3000 is accepted; the next
    // call tries 4500, which is 2690 away, and is refused.
    if (std::fabs(candidate - scroll) <= P + 0.1f)
        scrollTarget = candidate;
    // A turn beyond either end comes back to the first or last page.
    scrollTarget = std::clamp(scrollTarget, 0.0f, static_cast<float>(kPages - 1) * P);
}

void Map::OnMoveTouch(const Vector2& point)
{
    if (!TakesInput())
        return;
    // A move without a start, for example when the touch began while input was locked, begins the
    // drag here and scrolls from the next move on.
    if (!dragging) {
        dragging = true;
        lastTouchX = point.x;
        return;
    }
    const float delta = point.x - lastTouchX;
    // Updated even when the jump is rejected below, so the next move is measured from the finger's
    // new place.
    lastTouchX = point.x;
    // A finger that jumps this far is a new touch, not a drag.
    if (std::fabs(delta) < kJump) {
        // This is the net distance: moving back reduces it again, but presses already dropped
        // don't return.
        dragDistance -= delta;
        scroll -= delta;
        if (std::fabs(dragDistance) > kPageDrag)
            TurnPage();
        if (std::fabs(dragDistance) > kUnpressDrag)
            for (bool& pressed : levelPressed)
                pressed = false;
    }
    const float P = PageWidth();
    // The finger may pull a tenth of a page past either end. The target stays within the pages, so
    // the map eases back after release.
    scroll = std::clamp(scroll, -kOverscroll * P, (static_cast<float>(kPages - 1) + kOverscroll) * P);
}

void Map::OnEndTouch(const Vector2& point)
{
    if (!TakesInput())
        return;
    // From here on DrawZ eases the scroll to its target again.
    dragging = false;
    touchTime = GameEngine::GetGameTime() - touchTime;
    const float D = std::fabs(dragDistance);
    // Drags over 300 have already turned the page in OnMoveTouch. A drag of 100 in 0.5 gives 100 /
    // 0.51 = 196 and turns it; the same drag in 1.0 gives 99 and the map slides back. The added
    // 0.01 avoids a division by zero.
    if (touchTime < kFlickTime && D < kPageDrag && D > kFlickMin && D / (touchTime + 0.01f) > kFlickSpeed)
        TurnPage();
    if (D < kTapDrag) {
        const int open = LastOpenLevel();
        for (int l = 0; l <= open; ++l) {
            // A tap must begin and end on the same button.
            if (levelBoxes[l].TestIntersection(point) && levelPressed[l]) {
                TapLevel(l);
                break;
            }
        }
    }
    for (bool& pressed : levelPressed)
        pressed = false;
}

void Map::TapLevel(int level)
{
    LevelChosen(level);
    JNIMetods::hideAdDown4();
    if (LevelManager* levels = LevelManager::Instance())
        levels->show_ad = true;
}

void Map::LevelChosen(int level)
{
    PlayInterfaceSound("ButtonClick2");
    StoreLevel(level);
    // Leaving kIdle makes TakesInput false, so a second tap or key can't choose again.
    state = kChosen;
    phase = 0.0f;
    StopMusic();
}

bool Map::StepLevel(int delta)
{
    // Keys wait until the map has nearly settled, so holding one can't run the selection far ahead
    // of the picture.
    if (!TakesInput() || std::fabs(scroll - scrollTarget) > kKeyScrollSlack)
        return false;
    const int old = CurrentLevel();
    const int level = std::clamp(old + delta, 0, LastOpenLevel());
    StoreLevel(level);
    // At either end the clamp gives the old level back, and the caller learns that nothing moved.
    if (level == old)
        return false;
    // Only the target changes, so the map glides to a new page; between levels of one page it
    // stays put.
    scrollTarget = PageWidth() * static_cast<float>(PageOfLevel(level));
    lastTouchX = 0.0f;
    ParkButtons(kEnteringBox);
    dragging = false;
    return true;
}

bool Map::OnLU()
{
    return StepLevel(-1);
}

bool Map::OnRD()
{
    return StepLevel(1);
}

void Map::OnADown()
{
    if (!TakesInput())
        return;
    dragging = false;
    // Clears earlier presses first, so that the current level is the only one pressed.
    ParkButtons(kEnteringBox);
    levelPressed[std::clamp(CurrentLevel(), 0, kLevels)] = true;
}

void Map::OnAUp()
{
    if (!TakesInput())
        return;
    dragging = false;
    const int level = CurrentLevel();
    // The press must still be there. StepLevel clears it, so moving to another level between key
    // down and key up starts nothing.
    if (level >= 0 && level <= kLevels && levelPressed[level])
        LevelChosen(level);
}
