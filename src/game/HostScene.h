#pragma once

#include <memory>

#include "platform/ShellScene.h"

class Shell;

// The scene the shell runs: it forwards every frame and every touch to the
// game's entry functions and holds no game data of its own.
class HostScene : public ShellScene {
public:
    // Answers null when the scene cannot be made or initialised.
    static std::unique_ptr<HostScene> create(Shell& shell);

    bool Init() override;
    void Update(float dt) override;
    void Draw() override;

private:
    explicit HostScene(Shell& shell) : shell_(shell) {}

    Shell& shell_;
};
