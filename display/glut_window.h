#pragma once
// The game window: freeglut on the main thread.
#include "runtime/program/startup.h"

namespace display {

class GlutWindow final : public rt::WindowLayer {
public:
    // Lends the runtime the keyboard's state before it starts up.
    GlutWindow();
    void run(int argc, char** argv) override;
};

}  // namespace display
