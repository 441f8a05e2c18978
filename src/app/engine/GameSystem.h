#pragma once

#include "app/events/CDelegate.h"

class DXRenderSystem;
class SimpleSpriteManager;

// Process-wide owner of the renderer and the texture registry.
class GameSystem {
public:
    // What the engine asks of the renderer and the texture registry. Both
    // lie on the graphics floor above the engine, so the floor above fills
    // this in and installs it before Init.
    struct Graphics {
        // Creates the renderer for a window of w x h pixels, then the
        // texture registry.
        void (*make)(GameSystem& system, int w, int h);
        // The renderer's Destroy, then its deletion.
        void (*drop_render)(DXRenderSystem* render);
        void (*drop_registry)(SimpleSpriteManager* registry);
        void (*load_identity)(DXRenderSystem& render);
        void (*push_matrix)(DXRenderSystem& render);
        void (*pop_matrix)(DXRenderSystem& render);
        void (*translate)(DXRenderSystem& render, float x, float y);
        void (*scale)(DXRenderSystem& render, float x, float y);
        unsigned (*max_aspect_ratio)(DXRenderSystem& render);
        void (*clear_screen)(DXRenderSystem& render, float r, float g, float b);
        void (*set_work_screen)(DXRenderSystem& render, float w, float h);
        void (*end_draw)(DXRenderSystem& render);
        // The registry's Delete(false) then Reload; its Clear; its Filter.
        void (*free_unkept)(SimpleSpriteManager& registry);
        void (*clear_registry)(SimpleSpriteManager& registry);
        void (*filter)(SimpleSpriteManager& registry);
    };

    GameSystem() = default;
    // Releases the texture registry; the renderer is left to the process's end.
    ~GameSystem();
    GameSystem(const GameSystem&) = delete;
    GameSystem& operator=(const GameSystem&) = delete;

    // The table every game system uses; it must outlive them all.
    static void SetGraphics(const Graphics* table);
    // The installed table; a fatal error when none is.
    static const Graphics& GetGraphics();

    // Creates the renderer for a window of w x h pixels, then the texture
    // registry, releasing what an earlier Init made. Called at engine start.
    void Init(int w, int h);
    // Releases the texture registry and the renderer. Safe before Init.
    void Destroy();

    bool flag = true;
    // Both null until Init.
    SimpleSpriteManager* sprite_manager = nullptr;
    DXRenderSystem* render = nullptr;
    // Raised once a frame by the main loop.
    CDelegate0<void> update_event;

private:
    static const Graphics* graphics;
};

extern GameSystem game_system;
