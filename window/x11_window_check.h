#pragma once
// Whether the game window can be had at all, found out on the main thread before the runtime's
// threads start: the toolkit would otherwise find out itself and end the process under them.
#include "window/display_failure_lines.h"

namespace display {

// Returns when the window can be made; otherwise reports its problem as report_window_problem does.
void require_window();

// Writes the problem's line, naming the display in DISPLAY, to stderr and ends the process with
// exit code 1.
[[noreturn]] void report_window_problem(WindowProblem problem);

}  // namespace display
