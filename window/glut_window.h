#pragma once
// The game window: freeglut on the main thread.
#include "runtime/program/startup.h"

namespace display {

// How the window starts, as the command line asks.
struct WindowStart {
    int scale = 1;            // the window is the screen's size times this (1 to 8)
    bool scale_auto = false;  // instead the largest scale that fits the desktop's work area
    bool fullscreen = false;  // full screen from the first draw, square pixels
};

class GlutWindow final : public rt::WindowLayer {
public:
    // Lends the runtime the keyboard's state before it starts up.
    explicit GlutWindow(WindowStart start = {});
    void run(int argc, char** argv) override;

private:
    WindowStart start_;
};

}  // namespace display
