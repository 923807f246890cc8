#pragma once
// Tells the window manager (and anything that lists windows) which process a window belongs to.
#include <X11/Xlib.h>

namespace display {

// Sets _NET_WM_PID to this process and WM_CLIENT_MACHINE to this host, as window managers expect
// of each top-level window (they use it to offer ending a client that stopped responding).
void set_window_process(Display* display, Window window);

}  // namespace display
