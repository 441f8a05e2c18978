#pragma once

#include <deque>
#include <string>

#include "app/events/BaseManager.h"
#include "app/core/Vector2.h"

// Short texts that drop onto the screen, stay and leave upward, one after
// another: the next starts when the current one is half way through.
// A per-level manager.
class Messager : public BaseManager {
public:
    struct CurCommand {
        // A code ("LG", "TE", "GO") or a text key.
        std::string text;
        // The world stays frozen while the message runs.
        bool freeze;
        // 0 screen centre, 1 upper band; anything else the screen origin.
        int placement;
        // 1 when queued, falling to 0.
        float phase;
        // A message lasts 2 / speed seconds.
        float speed;
    };

    Messager();
    ~Messager() override;

    // Null while no level exists.
    static Messager* Instance();

    void ShowMessage(const std::string& text, bool freeze, int placement, float speed);
    void HideAll() { queue.clear(); }
    void Update();
    // In screen space, every queued message.
    void Draw();

    // Where a message is drawn at its phase.
    static Vector2 GetPosition(const CurCommand& message);
    // The font id and the translated text of a message; false when it shows nothing.
    static bool GetDrawnText(const std::string& code, int& font, std::string& text);

    const std::deque<CurCommand>& GetQueue() const { return queue; }

private:
    static void Advance(CurCommand& message, float dt);

    std::deque<CurCommand> queue;
};
