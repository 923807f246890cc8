/*
 * Reads the command line, answers help and version requests, then picks a front end from the
 * options, DISPLAY, TERM and whether standard input and output are terminals. The terminal and
 * plain front ends each get the game's main routine to run. The window path builds a GLUT window,
 * installs the message box, frame production and frame wake-ups, starts speech, and hands the
 * window to the runtime.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frames/produce_frame.h"
#include "window/glut_window.h"
#include "window/x11_frame_wakeup.h"
#include "window/x11_message_box.h"
#include "window/x11_window_check.h"
#include "game/command_line.h"
#include "game/marrowgate.h"
#include "plain/plain_front_end.h"
#include "runtime/core/lifecycle.h"
#include "runtime/program/startup.h"
#include "speech/speech_service.h"
#include "terminal/terminal_front_end.h"

namespace {

// A view of a string literal, so data() ends in a NUL and can go to printf's %s.
constexpr std::string_view program = "marrowgate";

// Speech and the transcript watch the front end's frame hooks, so they start after the front end
// installed them. A transcript that cannot be opened is exit code 1, as any failure to start (2 is
// kept for wrong command lines); the process exit gives a terminal back.
void start_speech(const game::Options& options) {
    // An empty message means speech and the transcript started; any text is printed and ends the
    // process.
    if (const std::string error = speech::start_game_speech(options.speak, options.transcript); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.data(), error.c_str());
        rt::exit_process(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const game::ParsedCommandLine command_line = game::parse_command_line(arguments);
    if (!command_line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s\n", program.data(), command_line.error.c_str(), game::usage_line(program).c_str());
        return 2;
    }
    const game::Options& options = command_line.options;
    // Help is tested before version, so a command line asking for both prints only the help.
    if (options.help) {
        std::fputs(game::help_text(program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", program.data(), MARROWGATE_VERSION);
        return 0;
    }
    const char* x_display = std::getenv("DISPLAY");
    const char* term = std::getenv("TERM");
    // A display counts only when DISPLAY is set and not empty; an unset TERM is passed as an empty
    // string.
    const game::FrontEnd front_end = game::choose_front_end(
        options.front_end, x_display && *x_display, isatty(STDIN_FILENO), isatty(STDOUT_FILENO), term ? term : "");
    if (front_end == game::FrontEnd::terminal) {
        // Speech goes in as a callback, so the terminal front end can start it once its frame
        // hooks exist.
        terminal::run_in_terminal(argc, argv, game::marrowgate_main, [&options] { start_speech(options); });
    }
    if (front_end == game::FrontEnd::plain) {
        plain::run_as_plain_text(argc, argv, game::marrowgate_main, options.speak, options.transcript);
    }
    display::require_window();
    display::install_x11_message_box();
    display::GlutWindow window({options.scale, options.scale_auto, options.fullscreen});
    // Frame production is installed before start_speech below, so speech finds the frame hooks it
    // watches.
    display::install_frame_production();
    display::wake_window_on_new_frames();
    start_speech(options);
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
