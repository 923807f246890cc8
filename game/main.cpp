#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "display/frames/produce_frame.h"
#include "display/glut_window.h"
#include "display/x11_frame_wakeup.h"
#include "display/x11_message_box.h"
#include "display/x11_window_check.h"
#include "game/command_line.h"
#include "game/marrowgate.h"
#include "runtime/program/startup.h"
#include "speech/speech_service.h"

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
    display::require_window();
    display::install_x11_message_box();
    const game::Options& options = command_line.options;
    display::GlutWindow window({options.scale, options.scale_auto, options.fullscreen});
    display::install_frame_production();
    display::wake_window_on_new_frames();
    // After the frame hooks, which it watches. A transcript that cannot be opened is exit code 1, as
    // any failure to start; 2 is kept for wrong command lines.
    if (const std::string error = speech::start_game_speech(options.speak, options.transcript);
        !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.data(), error.c_str());
        return 1;
    }
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
