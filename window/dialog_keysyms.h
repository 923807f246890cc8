#pragma once
// The X11 dialog's keys as the message box's controller knows them.
#include "runtime/core/dialog_controller.h"

namespace display {

// The dialog key of an X keysym (the keysym values are the X protocol's numbers).
rt::DialogKey dialog_key_for_keysym(unsigned long keysym);

}  // namespace display
