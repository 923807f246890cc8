#pragma once
// Process start-up: the runtime's tables and memory, then the program, timer and display threads,
// then the window (or, headless, nothing: the main thread just waits for the shutdown).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/handle_list.h"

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

struct InputDevice {
    int32_t kind;
    std::string description;
    std::string name;
    int32_t buttons;
    int32_t axes;
    int32_t wheels;
};

// What start-up records about the process and the tables it creates.
struct ProcessState {
    uint32_t start_clock_ms = 0;   // process clock at the change of the wall-clock second
    uint32_t start_day_ms = 0;     // local time of day at that instant, ms since midnight
    std::string command_line;      // COMMAND$
    std::string start_directory;   // the current directory before the change to the executable's folder
    std::string current_directory;
    int argc = 0;
    char** argv = nullptr;
    int32_t environment_count = 0;
    std::vector<InputDevice> devices;
    // The runtime's handle lists by element size; the 80-byte one is shared between threads
    // (hardware images) and locks.
    std::unique_ptr<HandleList> list_32, list_16, list_40a, list_40b, hardware_images, list_112;
    std::unique_ptr<uint8_t[]> list_32_table;  // 65,536 entries of 12 bytes, held by list_32's first element
};

inline ProcessState process;

// Start-up steps up to the threads: tables, memory, folders, COMMAND$, start instant, devices.
void runtime_init(int argc, char** argv);
// Starts the program thread (running main_routine), the timer thread and the display thread.
void start_runtime_threads(MainRoutine main_routine);
// The whole process: runtime_init, the threads, then the window's event loop (or, with no window,
// a wait for the display thread's shutdown). Never returns: the display thread ends the process.
[[noreturn]] void runtime_main(int argc, char** argv, MainRoutine main_routine, WindowLayer* window);

}  // namespace rt
