#pragma once
// Whether the game window can be had at all, found out on the main thread before the runtime's
// threads start: the toolkit would otherwise find out itself and end the process under them.
#include "display/display_failure_lines.h"

namespace display {

// Connects to the display named by DISPLAY and asks for the OpenGL extension and a visual of the
// window's display mode (double-buffered RGBA with a depth buffer). The connection stays open
// when the window can be had, and is closed when it cannot.
WindowProblem probe_window();

// Returns when the window can be made; otherwise writes its problem's line to stderr and ends the
// process with exit code 1.
void require_window();

}  // namespace display
