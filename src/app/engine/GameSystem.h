#pragma once

#include "app/events/CDelegate.h"

class DXRenderSystem;
class SimpleSpriteManager;

// Process-wide owner of the renderer and the texture registry.
class GameSystem {
public:
    GameSystem() = default;
    // Releases the texture registry; the renderer is left to the process's end.
    ~GameSystem();
    GameSystem(const GameSystem&) = delete;
    GameSystem& operator=(const GameSystem&) = delete;

    // Creates the renderer for a window of w x h pixels, then the texture
    // registry. Called once, at engine start.
    void Init(int w, int h);
    // Releases the texture registry and the renderer. Safe before Init.
    void Destroy();

    bool flag = true;
    // Both null until Init.
    SimpleSpriteManager* sprite_manager = nullptr;
    DXRenderSystem* render = nullptr;
    // Raised once a frame by the main loop.
    CDelegate0<void> update_event;
};

extern GameSystem game_system;
