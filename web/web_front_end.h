#pragma once
// The game in a browser: the front end whose loop runs where the program's main routine started
// (a worker, never the browser's own thread, which only draws and takes the keyboard). It lends
// the runtime the page's frames, message boxes, window answers and lock states, and feeds key
// intake with the page's keys.
#include "runtime/program/startup.h"

namespace web {

class WebFrontEnd final : public rt::WindowLayer {
public:
    // Call before runtime_main.
    WebFrontEnd();
    // The key loop: the page's key changes to key intake, until the process ends.
    void run(int argc, char** argv) override;
};

}  // namespace web
