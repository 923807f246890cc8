#pragma once
// The two acknowledgements every frame attempt owes the program thread, whatever the frame is made
// into (pixels for the window, escape sequences for the terminal): a page rebuild waiting for the
// display is let go, and _DISPLAY's request to stop automatic frames is answered.

namespace display {

// A screen_change_pause request (1) becomes granted (2), and the processor is yielded once so that
// the rebuild can start at once.
void grant_screen_change();

// The end of an attempt: the rebuild waiting is granted, and when autodisplay was -1 as the
// attempt began (stop_requested), it becomes 0: this attempt's frame was the last automatic one.
void finish_frame_attempt(bool stop_requested);

}  // namespace display
