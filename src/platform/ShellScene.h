#pragma once

#include <memory>

#include "platform/ShellTouchListener.h"

// A scene the shell runs: it is updated and drawn once per frame and may own
// one touch listener.
class ShellScene {
public:
    virtual ~ShellScene() = default;

    // The shell's own part of scene initialisation; derived scenes call it first.
    virtual bool Init();
    virtual void Update(float dt);
    virtual void Draw();

    // Asks the shell to call Update every frame.
    void ScheduleUpdate();
    bool IsUpdateScheduled() const { return updateScheduled_; }

    void SetTouchListener(std::unique_ptr<ShellTouchListener> listener);
    ShellTouchListener* GetTouchListener() const { return touchListener_.get(); }

private:
    bool updateScheduled_ = false;
    std::unique_ptr<ShellTouchListener> touchListener_;
};
