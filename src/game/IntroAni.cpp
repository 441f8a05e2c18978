/*
 * Draws the start-up logo and the loading circle, and times the logo with a small state machine.
 * After Start, every Update runs one step, which counts timer down through Tick and moves on
 * through Advance until kDone. Draw reads the same state and timer without changing them, so the
 * fade's opacity is simply the time left. DrawLoading ignores the states but needs the circle
 * pictures that Start loads.
 */
#include "game/IntroAni.h"

#include <algorithm>
#include <cmath>

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontProvider.h"
#include "graphics/SimpleSprite.h"
#include "ui/Menu.h"

namespace {

constexpr const char* kLogoPicture = "pallid-tundra-logo.png";
// The font of the loading percentage.
constexpr int kPercentFont = 4;
constexpr float kSectorStep = 2.0f;  // degrees
constexpr float kSectorHalfSide = 64.0f;

void KeepFrames(AnimatedSprite& animation)
{
    for (Sprite* frame : animation.frames)
        if (frame && frame->texture)
            frame->texture->keep = true;
}

// The point where the ray at angle degrees clockwise from the top leaves a
// square of half side s around the origin.
Vector2 OnSquare(float degrees, float s)
{
    // Dividing by the larger component stretches it to s: 0 degrees gives (0, s), 45 the corner
    // (s, s). The divisor is never zero, since sine and cosine do not vanish together.
    const Vector2 dir(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    return dir * (s / std::max(std::fabs(dir.x), std::fabs(dir.y)));
}

} // namespace

IntroAni::IntroAni()
{
    // Draw can run in kWaiting, before Start, and uses just these two pictures there.
    white.Load("white.tga");
    logo.Load(kLogoPicture);
}

void IntroAni::Start()
{
    state = kStarted;
    timer = 1.0f;
    logo2.Load(kLogoPicture);
    hero.Load("pako_push.anm", "");
    circle_off.Load("loading_btn_off.png.32");
    circle_on.Load("loading_btn.png.32");
    KeepFrames(hero);
}

bool IntroAni::Tick(float rate)
{
    // At kLogoRate with steps of 0.05 the timer goes 1.0, 0.385, 1e-8, and the third call answers
    // true. The value 1e-8 fails this test, which ends the state, yet stays above zero, so the
    // fade never draws with a negative opacity.
    if (timer > 1e-6f) {
        timer -= rate * GameEngine::GetDeltaTime();
        if (timer <= 0.0f)
            timer = 1e-8f;  // the state lasts one frame more
        return false;
    }
    return true;
}

void IntroAni::Advance(int next)
{
    state = next;
    timer = 1.0f;
}

void IntroAni::UpdateStarted()
{
    if (Tick(kStartedRate))
        Advance(kLogo);
}

void IntroAni::UpdateLogo()
{
    if (Tick(kLogoRate))
        Advance(kFade);
}

void IntroAni::UpdateFade()
{
    if (Tick(kFadeRate))
        Advance(kDone);
    // The windows stay inert while the fade runs and for two frames after.
    if (Menu* menu = Menu::Instance())
        menu->inputDelay = 2;
}

void IntroAni::Update()
{
    // kWaiting and kDone have no case, so the clock stands still before Start and after the fade.
    switch (state) {
    case kStarted: UpdateStarted(); break;
    case kLogo: UpdateLogo(); break;
    case kFade: UpdateFade(); break;
    default: break;
    }
}

void IntroAni::Draw()
{
    switch (state) {
    case kWaiting:
    case kStarted:
        DrawWhite(1.0f);
        DrawLogo(logo, 1.0f);
        break;
    case kLogo:
        DrawWhite(1.0f);
        DrawLogo(logo2, 1.0f);
        break;
    case kFade:
        DrawWhite(timer);
        DrawLogo(logo2, timer);
        break;
    default:
        break;
    }
}

void IntroAni::DrawWhite(float opacity)
{
    const Vector2& size = DXRenderSystem::screen_size;
    const Vector2 corners[4] = {Vector2(0.0f, 0.0f), Vector2(size.x, 0.0f), size,
                                Vector2(0.0f, size.y)};
    const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f),
                            Vector2(0.0f, 1.0f)};
    white.DrawQuad(corners, rel, 1.0f, 1.0f, 1.0f, opacity);
}

void IntroAni::DrawLogo(Sprite& picture, float opacity)
{
    picture.DrawCR(DXRenderSystem::screen_center, DXRenderSystem::ksr, 0.0f, 1.0f, 1.0f, 1.0f,
                   opacity);
}

void IntroAni::DrawLoading(int percent, float x)
{
    const float scale = 1.5f * DXRenderSystem::ks;
    const Vector2 centre =
        DXRenderSystem::screen_center + Vector2(0.0f, (1.0f - x) * DXRenderSystem::screen_size.y * 1.5f);
    circle_off.DrawCR(centre, scale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    if (percent == 100)
        circle_on.DrawCR(centre, scale, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    else
        DrawSector(centre, percent, scale);
    FontProvider* fonts = FontProvider::Instance();
    if (fonts)
        fonts->fonts[kPercentFont].PrintC(1.0f, 1.0f, 1.0f, 1.0f, 1.2f * DXRenderSystem::ks, centre,
                                          "%d%%", percent);
}

// The fill as a fan of thin triangles from the centre, clockwise from the
// top, cut to the square the picture covers.
void IntroAni::DrawSector(const Vector2& centre, int percent, float scale)
{
    // 25 percent ends at 90 degrees and takes 45 triangles; 1 percent ends at 3.6 and takes two,
    // the second cut short by the min below; 0 draws none.
    const float end = percent * 3.6f;
    const float s = kSectorHalfSide * scale;
    // Scale cancels out in rel: with a width of 128, a point on the right edge gets 0.5 + 64 / 128
    // = 1. The floor of 1 keeps a zero width out of the division.
    const float side = std::max(circle_on.width, 1.0f) * scale;
    const Vector2 mid(0.5f, 0.5f);
    for (float a = 0.0f; a < end; a += kSectorStep) {
        const Vector2 p1 = OnSquare(a, s);
        const Vector2 p2 = OnSquare(std::min(a + kSectorStep, end), s);
        const Vector2 points[3] = {centre, centre + p1, centre + p2};
        const Vector2 rel[3] = {mid, mid + p1 / side, mid + p2 / side};
        circle_on.DrawTriangle(points, rel, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}
