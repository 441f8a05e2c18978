#pragma once

#include "app/core/Box2.h"
#include "app/core/Vector2.h"

class DXRenderSystem;

// Static front of the game system: the frame clock and the engine queries the
// rest of the game uses.
class GameEngine {
public:
    GameEngine() = delete;

    static float GetDeltaTime();
    // Makes dt the current step and adds it to the game time.
    static void SetDeltaTime(float dt);
    // The sum of all steps ever set, in seconds: simulated, not wall-clock, time.
    static float GetGameTime();
    // Whether the level world's clock stands still (paused or frozen), for
    // code below the world. The world installs the query while it exists;
    // without one nothing stands still.
    static void SetWorldStoppedQuery(bool (*query)());
    static bool IsWorldStopped();
    // The part of the level in view, for code below the world: the camera
    // installs the query while it exists. False, box untouched, without one.
    static void SetViewBoxQuery(Box2 (*query)());
    static bool GetViewBox(Box2& box);

    // The renderer's matrix requests.
    static void LoadIdentity();
    static void PushMatrix();
    static void PopMatrix();
    static void Translate(float x, float y);
    static void Scale(float x, float y);
    // The largest side ratio a texture may have.
    static unsigned GetMaxAspectRatio();

    static Vector2 GetMousePos();
    static int GetFPS();

    static void Init(int w, int h);
    // Frees every texture not kept; each comes back at its next use.
    static void ReInit(int, int, unsigned, bool);
    static void Destroy();
    static void ClearScreen(float r, float g, float b);
    static void SetWorkSkreen(int w, int h);
    static void FilterAllTextures();
    static void CallEndDraw();
    static DXRenderSystem* GetRender();
    static void Run();
    static void SetMinDeltaTime(float dt);

private:
    static float delta_time;
    static float game_time;
    static bool (*world_stopped)();
    static Box2 (*view_box)();
};
