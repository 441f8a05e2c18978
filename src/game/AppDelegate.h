#pragma once

#include "platform/ShellApplication.h"

class Shell;

// The application delegate: created once when the program starts and kept
// for its whole life. It sets up the view and the host scene at launch and
// stops and restarts the frame clock around the background.
class AppDelegate : public ShellApplication {
public:
    // Makes the process-wide delegate; a second creation deletes the first.
    static AppDelegate* Create(Shell& shell);
    static AppDelegate* Instance();
    ~AppDelegate() override;

    void InitGLContextAttrs() override;
    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    // The virtual screen stays as it was made: the frame letterboxes it into
    // the new size and touches map through the same box.
    void DidResize(int width, int height) override;

private:
    explicit AppDelegate(Shell& shell) : shell_(shell) {}

    Shell& shell_;
};
