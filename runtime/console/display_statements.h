#pragma once
// _DISPLAY and _AUTODISPLAY: who makes the frames. With automatic display on, the display thread
// makes one about every 32 ms from whatever the page holds; with it off, the program hands over a
// finished screen with _DISPLAY, so the viewer never sees one half drawn.
namespace rt {

// While the window is hidden: nothing. With automatic display off: one frame now, on this thread.
// Otherwise asks the display thread to stop (autodisplay -1) and returns once it has made a frame of
// the screen as it is now and acknowledged (0). Parks the thread when the process shuts down.
void display_statement();

// Automatic display on again; no wait.
void autodisplay_statement();

}  // namespace rt
