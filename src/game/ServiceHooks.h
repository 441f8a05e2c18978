#pragma once

// Wires the services' lower floors to what lies above them: the engine to
// the renderer and the texture registry, the touch pads to the renderer's
// layout, the device queries to the host. Install before the game system's
// Init; installing again changes nothing.
class ServiceHooks {
public:
    ServiceHooks() = delete;

    static void Install();
};
