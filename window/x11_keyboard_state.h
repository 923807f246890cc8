#pragma once
// The keyboard's lock states and the modifier keys down, read from the X server on a connection
// of our own, for the runtime's start-up and the display thread's lock polling.

namespace display {

// Lends the runtime its keyboard state source and hangs the lock polling on the display thread.
// Call before the runtime starts up; without an X display the source reports nothing.
void install_keyboard_state();

}  // namespace display
