#pragma once
// The terminal's decoded keys as the message box's controller knows them.
#include <cstdint>

#include "runtime/core/dialog_controller.h"
#include "runtime/input/key_modifiers.h"

namespace terminal {

// The dialog key of a runtime key code: Shift+Tab comes as Tab with Shift held.
rt::DialogKey dialog_key_for_code(int32_t code, rt::KeyModifiers modifiers);

}  // namespace terminal
