/*
 * Runs a queue of on-screen texts, each driven by a phase that falls from 1 to 0. ShowMessage
 * appends an entry, Update advances the messages at the head and removes finished ones, and Draw
 * turns each phase into a position and each code into a font and a text. Update sets the game's
 * freeze flag again on every step in which a freezing message runs.
 */
#include "world/Messager.h"

#include "app/engine/GameEngine.h"
#include "app/events/Current.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/FontHelper.h"
#include "text/Lexicon.h"
#include "world/FrameStep.h"
#include "world/Game.h"

Messager::Messager()
{
    Current<Messager>::Set(this);
}

Messager::~Messager()
{
    Current<Messager>::Clear(this);
}

Messager* Messager::Instance()
{
    return Current<Messager>::Get();
}

void Messager::ShowMessage(const std::string& text, bool freeze, int placement, float speed)
{
    queue.push_back(CurCommand{text, freeze, placement, 1.0f, speed});
}

void Messager::Advance(CurCommand& message, float dt)
{
    if (message.phase > 1e-6f) {
        // With speed 2 and dt 0.1 the phase falls by 0.1 a step, so the message takes about one
        // second.
        message.phase -= dt * message.speed * 0.5f;
        // Reads as finished one step later.
        if (message.phase <= 0.0f)
            message.phase = 1e-8f;
    } else {
        message.phase = 0.0f;
    }
}

void Messager::Update()
{
    Game* game = Game::Instance();
    const float dt = FrameDeltaTime();
    size_t k = 0;
    // Only the front message and, from its half way, the second one run.
    while (k < queue.size() && k < 2) {
        if (k == 1 && queue.front().phase > 0.5f)
            break;
        CurCommand& message = queue[k];
        Advance(message, dt);
        if (message.freeze && game)
            game->freeze = true;
        // Erasing moves the next message into slot k, so k must stay and that message is advanced
        // in this same step.
        if (message.phase == 0.0f)
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
}

Vector2 Messager::GetPosition(const CurCommand& message)
{
    const Vector2 screen = DXRenderSystem::screen_size;
    Vector2 base;
    float distance = 0.0f;
    if (message.placement == 0) {
        base = Vector2(screen.x / 2.0f, screen.y / 2.0f);
        distance = 400.0f;
    } else if (message.placement == 1) {
        base = Vector2(screen.x / 2.0f, screen.y - 150.0f);
        distance = 230.0f;
    } else {
        return Vector2(0.0f, 0.0f);
    }
    const float phase = message.phase;
    // Squared easing: at phase 0.875, in is (0.125 * 4)^2 = 0.25, which puts a centred text 100
    // units off its resting place. From 0.75 down to 0.25 both offsets are zero and the text
    // rests.
    const float in = phase >= 0.75f ? ((phase - 0.75f) * 4.0f) * ((phase - 0.75f) * 4.0f) : 0.0f;
    const float out = phase <= 0.25f ? (1.0f - 4.0f * phase) * (1.0f - 4.0f * phase) : 0.0f;
    if (in > 0.0f)
        base.y += in * distance;
    else if (out > 0.0f)
        base.y += out * distance;
    return base;
}

bool Messager::GetDrawnText(const std::string& code, int& font, std::string& text)
{
    // A GO message draws nothing, yet it still holds its place in the queue and runs its full
    // time.
    if (code == "GO")
        return false;
    if (code == "LG" || code == "TE") {
        font = 1;
        text = TR(code == "LG" ? "Lets Go!" : "The End");
        return true;
    }
    font = 5;
    text = TR(code);
    return true;
}

void Messager::Draw()
{
    FontHelper* fonts = FontHelper::Instance();
    for (const CurCommand& message : queue) {
        int font = 0;
        std::string text;
        if (GetDrawnText(message.text, font, text))
            fonts->PrintC(font, GetPosition(message), text, 1.0f, -1);
    }
}
