#pragma once
// Frame production: the visible page as a 32-bit frame in the slot ring. Runs on the display
// thread while automatic display is on, and on the program thread for _DISPLAY while it is off;
// the autodisplay handshake keeps the two from ever running it at once.

namespace display {

// One attempt: at most one slot becomes ready; last_published_frame advances; a pending
// screen_change_pause request is granted and an autodisplay of -1 found at the start becomes 0.
void produce_frame();

// Puts produce_frame into the display thread's hook (and so into _DISPLAY's reach). Call before
// the runtime's threads start.
void install_frame_production();

}  // namespace display
