#include "window/display_failure_lines.h"

namespace display {

namespace {

// Every line names the program, as command-line tools do, since it may reach a terminal among
// other programs' output.
constexpr std::string_view program = "marrowgate: ";
// Where a player without a usable window can still play.
constexpr std::string_view alternative = "; try --terminal";

}  // namespace

std::string window_problem_line(WindowProblem problem, std::string_view display_name) {
    const std::string display = std::string(display_name);
    switch (problem) {
    case WindowProblem::none:
        return {};
    case WindowProblem::no_display_variable:
        return std::string(program) + "no X display (DISPLAY is not set)" + std::string(alternative);
    case WindowProblem::cannot_connect:
        return std::string(program) + "cannot open the X display " + display + std::string(alternative);
    case WindowProblem::no_glx:
        return std::string(program) + "cannot open a window on the X display " + display + " (no GLX)" +
               std::string(alternative);
    case WindowProblem::no_visual:
        return std::string(program) + "cannot open a window on the X display " + display +
               " (no double-buffered RGBA visual with a depth buffer)" + std::string(alternative);
    }
    return {};
}

std::string lost_connection_line(std::string_view display_name) {
    return std::string(program) + "lost the connection to the X display " + std::string(display_name);
}

}  // namespace display
