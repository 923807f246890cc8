/*
 * Checks the one-line messages for a window that cannot be opened or an X connection that is lost:
 * each names the program, the display and the reason, and the opening failures suggest --terminal;
 * WindowProblem::none yields an empty string.
 */
#include "window/display_failure_lines.h"

#include <gtest/gtest.h>

namespace {

using display::WindowProblem;

TEST(WindowProblemLine, OneLineNamingTheDisplayWhatIsMissingAndTheTerminal) {
    // For no_display_variable the display name is empty, and the line cites DISPLAY instead of a
    // display name.
    const struct {
        WindowProblem problem;
        const char* display_name;
        const char* line;
    } cases[] = {
        {WindowProblem::none, ":0", ""},
        {WindowProblem::no_display_variable, "", "marrowgate: no X display (DISPLAY is not set); try --terminal"},
        {WindowProblem::cannot_connect, ":7", "marrowgate: cannot open the X display :7; try --terminal"},
        {WindowProblem::cannot_connect, "host:10.0",
         "marrowgate: cannot open the X display host:10.0; try --terminal"},
        {WindowProblem::no_glx, ":155", "marrowgate: cannot open a window on the X display :155 (no GLX); try --terminal"},
        {WindowProblem::no_visual, ":1",
         "marrowgate: cannot open a window on the X display :1 (no double-buffered RGBA visual with a depth "
         "buffer); try --terminal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display::window_problem_line(c.problem, c.display_name), c.line) << c.display_name;
    }
}

// The lost-connection line quotes the name as given and, unlike the opening failures, offers no
// --terminal hint.
TEST(LostConnectionLine, NamesTheDisplay) {
    EXPECT_EQ(display::lost_connection_line(":0"), "marrowgate: lost the connection to the X display :0");
    EXPECT_EQ(display::lost_connection_line("remote:12.0"),
              "marrowgate: lost the connection to the X display remote:12.0");
}

}  // namespace
