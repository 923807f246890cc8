#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "display/frames/produce_frame.h"
#include "display/glut_window.h"
#include "display/x11_frame_wakeup.h"
#include "display/x11_message_box.h"
#include "game/command_line.h"
#include "game/marrowgate.h"
#include "runtime/program/startup.h"
#include "terminal/terminal_front_end.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const game::ParsedCommandLine command_line = game::parse_command_line(arguments);
    const std::string_view program = "marrowgate";
    if (!command_line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s\n", program.data(), command_line.error.c_str(), game::usage_line(program).c_str());
        return 2;
    }
    if (command_line.options.help) {
        std::fputs(game::help_text(program).c_str(), stdout);
        return 0;
    }
    if (command_line.options.version) {
        std::printf("%s %s\n", program.data(), MARROWGATE_VERSION);
        return 0;
    }
    const char* x_display = std::getenv("DISPLAY");
    if (game::choose_front_end(command_line.options.front_end, x_display && *x_display, isatty(STDIN_FILENO),
                               isatty(STDOUT_FILENO)) == game::FrontEnd::terminal) {
        terminal::run_in_terminal(argc, argv, game::marrowgate_main);
    }
    display::install_x11_message_box();
    display::GlutWindow window;
    display::install_frame_production();
    display::wake_window_on_new_frames();
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
