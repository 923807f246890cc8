#pragma once
// Tells the window manager (and anything that lists windows) which process a window belongs to.
#include <X11/Xlib.h>

namespace display {

// Sets _NET_WM_PID to this process and WM_CLIENT_MACHINE to this host, as window managers expect
// of each top-level window (they use it to offer ending a client that stopped responding).
void set_window_process(Display* display, Window window);

// The name by which a desktop matches the window to its menu entry (WM_CLASS, the class being the
// desktop entry's StartupWMClass), and the icon it shows for it (_NET_WM_ICON). The title is left
// as the program sets it.
inline constexpr char window_instance_name[] = "marrowgate";
inline constexpr char window_class_name[] = "Marrowgate";
void set_window_class_and_icon(Display* display, Window window);

}  // namespace display
