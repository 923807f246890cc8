#pragma once
// The one line the game writes to stderr when the X display fails it: there is none to start the
// window on, or the connection to it is lost while the game runs. Pure, so that every text is a
// row of a table test.
#include <string>
#include <string_view>

namespace display {

// Why no game window can be had, found out before the runtime's threads start.
enum class WindowProblem {
    none,
    no_display_variable,  // DISPLAY is not set, or empty
    cannot_connect,       // the display named by DISPLAY does not answer
    no_glx,               // the server has no OpenGL extension (plain VNC, many remote servers)
    no_visual,            // no double-buffered RGBA visual with a depth buffer
};

// The line for a problem, without its newline; empty for none. display_name is DISPLAY's value.
std::string window_problem_line(WindowProblem problem, std::string_view display_name);

// The line for a connection that broke under the running game.
std::string lost_connection_line(std::string_view display_name);

}  // namespace display
