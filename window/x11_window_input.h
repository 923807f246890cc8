#pragma once
// The game window's keyboard and its end, read on an X connection of our own.
//
// The toolkit reports a key as a character or a special-key number only: it says nothing of the
// Pause and Break keys, of the physical key (so a release cannot be matched with its press once
// Shift changed in between) or of the keysym (Ctrl+Enter and Ctrl+M both report 13). X lets any
// number of clients select key events on a window, so this connection receives every key event
// of the game window in order, with all of that, and is the window's one source of key events.
#include <X11/Xlib.h>

namespace display {

// Starts the window input thread: it selects the key, focus and structure events of the window
// on its own connection and turns each key event into key_press or key_release. When the window
// loses the keyboard, the keys still down are released. When another client destroys the window,
// that is a close request, and the toolkit's errors about the window are expected from then on.
// Without a connection of its own (the server refused one) the window takes no keys.
void start_window_input(Window window);

}  // namespace display
