#pragma once
// What start-up records about the process and the tables it creates; written during start-up
// before the threads run, read by every part afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/handle_list.h"

namespace rt {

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

}  // namespace rt
