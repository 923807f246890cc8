#pragma once
// Process start-up, the runtime put together: the tables and memory of every part (core, strings,
// console, keys), then the program, timer and display threads, then the window (or, headless,
// nothing: the main thread just waits for the shutdown).
#include "runtime/core/process_state.h"

namespace rt {

using MainRoutine = void (*)();

// The window layer, kept out of the runtime so that the runtime can start without a display.
class WindowLayer {
public:
    virtual ~WindowLayer() = default;
    // Creates the window and runs its event loop on the calling (main) thread; returns only when
    // the loop ends. Exits the process with code 1 when the display mode is not possible.
    virtual void run(int argc, char** argv) = 0;
};

// Start-up steps up to the threads: tables, memory, folders, COMMAND$, start instant, devices.
void runtime_init(int argc, char** argv);
// Starts the program thread (running main_routine), the timer thread and the display thread.
void start_runtime_threads(MainRoutine main_routine);
// The whole process: runtime_init, the threads, then the window's event loop (or, with no window,
// a wait for the display thread's shutdown). Never returns: the display thread ends the process.
[[noreturn]] void runtime_main(int argc, char** argv, MainRoutine main_routine, WindowLayer* window);

}  // namespace rt
