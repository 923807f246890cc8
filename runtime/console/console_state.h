#pragma once
// Process-wide settings of the text console, written and read by the program thread only.
#include <cstdint>

namespace rt {

struct ConsoleState {
    // LOCATE may turn the untouched default screen into 80 x 50; set at start-up, cleared by
    // WIDTH, by SCREEN with anything but mode 0 alone and by that switch itself.
    bool auto_tall_screen = false;
    bool key_bar = false;        // KEY ON / KEY OFF
    int32_t printer_width = 80;  // set by WIDTH on the printer device
    bool operator==(const ConsoleState&) const = default;
};

inline ConsoleState console;

}  // namespace rt
