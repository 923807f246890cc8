#pragma once
// One X key event, as XLookupString reads it, taken into key intake.
#include <string_view>

#include "runtime/input/physical_keys.h"

namespace display {

// A press becomes key_press of its runtime code, remembered for its physical key (keycode); a
// release releases what that key pressed, whatever the modifiers now make of it, and only a key
// whose press was not seen is released by its own code. Keys the runtime does not take are
// ignored. Runs on the one thread that reads the window's key events.
void take_key_event(rt::PhysicalKeys& physical_keys, bool press, unsigned int keycode, unsigned long keysym,
                    std::string_view text, unsigned int state);

}  // namespace display
