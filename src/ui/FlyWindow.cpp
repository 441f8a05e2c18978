#include "ui/FlyWindow.h"

#include "app/engine/GameEngine.h"
#include "graphics/DXRenderSystem.h"
#include "ui/InterfaceSound.h"
#include "ui/controls/Control.h"

const Vector2 FlyWindow::kParked(999990.0f, 0.0f);

namespace {

// Where a fresh window's controls stand: well above any screen.
const Vector2 kFreshOffset(0.0f, 10000.0f);
// Where the back key sends a settled window.
const Vector2 kAway(0.0f, 900.0f);
// At speed 1 a flight takes half a second.
constexpr float kFlyRate = 2.0f;
constexpr float kDimAlpha = 0.9f;
// The dim covers the screen with a unit to spare on each side.
constexpr float kDimTop = 901.0f;
constexpr float kIdle = 1e-6f;
constexpr float kLastStep = 1e-8f;

} // namespace

FlyWindow::FlyWindow()
{
    ofs = kFreshOffset;
    dimPicture.Load("white.tga");
    dimPicture.blend = 2;
}

FlyWindow::~FlyWindow() = default;

std::string FlyWindow::GetClassName() const
{
    return "FlyWindow";
}

void FlyWindow::StartFlight(const Vector2& from, const Vector2& to, float dimStart, float dimEnd)
{
    flyProgress = 1.0f;
    flyFrom = from;
    flyTo = to;
    dimFrom = dimStart;
    dimTo = dimEnd;
    PlayInterfaceSound("WindowFly");
    OnMouseMove(Vector2(0.0f, 0.0f));
}

void FlyWindow::BeginFly(const Vector2& from)
{
    flyingIn = true;
    StartFlight(from, Vector2(0.0f, 0.0f), 0.0f, 1.0f);
}

void FlyWindow::EndFly(const Vector2& to)
{
    flyingOut = true;
    StartFlight(Vector2(0.0f, 0.0f), to, 1.0f, 0.0f);
}

Vector2 FlyWindow::GetCurPos() const
{
    return flyFrom + (flyTo - flyFrom) * (1.0f - flyProgress);
}

bool FlyWindow::IsActive() const
{
    return dimTo == 1.0f && flyProgress == 0.0f && !flyingIn;
}

void FlyWindow::OnBackButton()
{
    if (flyProgress == 0.0f && dimTo == 1.0f && !flyingIn)
        EndFly(kAway);
}

void FlyWindow::Update()
{
    // A step that runs out leaves a sliver for one more frame, in which the
    // window settles at the end point and its end is told.
    if (flyProgress > kIdle) {
        flyProgress -= GameEngine::GetDeltaTime() * kFlyRate * flySpeed;
        if (flyProgress <= 0.0f)
            flyProgress = kLastStep;
    } else {
        flyProgress = 0.0f;
    }
    SetOfs(GetCurPos());
    for (Control* control : controls)
        control->Update();
    if (flyProgress != 0.0f)
        return;
    if (flyingOut) {
        flyingOut = false;
        OnEndEndFly();
    } else if (flyingIn) {
        flyingIn = false;
        OnEndBeginFly();
    }
}

void FlyWindow::Draw(const Vector2& v)
{
    const float dim = dimFrom + (dimTo - dimFrom) * (1.0f - flyProgress);
    const float a = alpha * dim;
    if (a != 0.0f) {
        const float W = DXRenderSystem::screen_size.x;
        const Vector2 corners[4] = {Vector2(-1.0f, -1.0f), Vector2(-1.0f, kDimTop), Vector2(W + 1.0f, kDimTop),
                                    Vector2(W + 1.0f, -1.0f)};
        const Vector2 rel[4] = {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)};
        dimPicture.DrawQuad(corners, rel, 0.0f, 0.0f, 0.0f, a * kDimAlpha * dimStrength);
    }
    Window::Draw(v);
}
