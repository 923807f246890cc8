#pragma once
// The game executable's options, in the usual GNU form. Parsing is a pure function so that every
// accepted and refused command line is a row of a table test; main() acts on the result.
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class FrontEnd { automatic, window, terminal, plain };

struct Options {
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    int scale = 0;             // 1 to display::max_window_scale; 0 when not given (the window's own 640 x 400)
    bool scale_auto = false;   // --scale auto: the largest that fits the screen's work area
    FrontEnd front_end = FrontEnd::automatic;  // --terminal asks for the terminal, --plain for plain text
    bool speak = false;
    std::string transcript;    // a file's path; empty when no transcript is kept
};

struct ParsedCommandLine {
    Options options;
    // Empty when the command line is good; otherwise one line naming the bad option or value.
    std::string error;
};

// argv[0] is the program's name and is skipped. "--" ends the options; what follows it, like any
// argument that is not an option, is left to COMMAND$ alone.
ParsedCommandLine parse_command_line(const std::vector<std::string_view>& arguments);

// The usage line printed under an error and at the top of --help.
std::string usage_line(std::string_view program);
// The whole --help text.
std::string help_text(std::string_view program);

// Which front end runs: the one asked for; else, with an X display, the window, but plain text in
// a "dumb" terminal (a program started from a desktop menu, with no terminal on either side, gets
// the window whatever TERM its session has, and so does one whose output is kept in a file);
// without an X display, the terminal where standard input and output are terminals that can draw
// a page (term, the TERM variable, set and not "dumb"), else plain text.
FrontEnd choose_front_end(FrontEnd asked, bool has_x_display, bool stdin_is_tty, bool stdout_is_tty,
                          std::string_view term);

}  // namespace game
