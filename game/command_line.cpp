/*
 * Parses the game's options, builds the usage and help texts, and chooses the front end.
 * parse_command_line walks the arguments from index 1 and stops at "--" or at the first error. It
 * leaves a message in error and returns the options parsed so far. option_named and take_value let
 * valued options be written "--name=value" or "--name value". choose_front_end is separate and
 * takes the environment's facts as arguments rather than reading them itself.
 */
#include "game/command_line.h"

#include <charconv>

#include "frames/window_state/window_scale.h"

namespace game {

namespace {

// "--name=value" and "--name value" both give a value; the second takes the next argument.
bool take_value(const std::vector<std::string_view>& arguments, size_t& i, std::string_view name,
                std::string_view& value, std::string& error) {
    // The caller has already matched the name through option_named, so the argument is either the
    // bare name or name followed by '='. Example: "--scale=3" gives "3", and "--scale=" gives an
    // empty value.
    const std::string_view argument = arguments[i];
    if (argument.size() > name.size() && argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    // The bare name as the last argument has no value to take, so "--scale" alone is an error.
    if (i + 1 >= arguments.size()) {
        error = "option '" + std::string(name) + "' requires an argument";
        return false;
    }
    // i is advanced so the outer loop skips the value. The next argument is taken even if it
    // starts with '-': "--scale --help" gives the value "--help", an invalid scale.
    value = arguments[++i];
    return true;
}

bool option_named(std::string_view argument, std::string_view name) {
    // Only the exact name or the name followed by '=' matches, so "--scalex" falls through to the
    // unrecognised-option error.
    return argument == name || (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
                                argument[name.size()] == '=');
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    std::string& error = parsed.error;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Arguments after "--" are not checked at all.
        if (argument == "--") break;
        // A lone "-" and anything not starting with '-' are skipped, not refused.
        if (argument.size() < 2 || argument[0] != '-') continue;
        std::string_view value;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--terminal") {
            options.front_end = FrontEnd::terminal;
        } else if (argument == "--plain") {
            options.front_end = FrontEnd::plain;
        } else if (argument == "--speak") {
            options.speak = true;
        } else if (option_named(argument, "--scale")) {
            if (!take_value(arguments, i, "--scale", value, error)) return parsed;
            // auto sets scale to 0. When --scale appears more than once, the last one wins, and a
            // number clears scale_auto again.
            if (value == "auto") {
                options.scale_auto = true;
                options.scale = 0;
                continue;
            }
            int scale = 0;
            // from_chars refuses a leading '+' or space, and the end check refuses trailing
            // characters. Examples: "3x" is an error and "08" gives 8.
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), scale);
            if (status != std::errc{} || end != value.data() + value.size() || scale < 1 ||
                scale > display::max_window_scale) {
                error = "invalid scale '" + std::string(value) + "' (a whole number from 1 to " +
                        std::to_string(display::max_window_scale) + ", or auto)";
                return parsed;
            }
            options.scale = scale;
            options.scale_auto = false;
        } else if (option_named(argument, "--transcript")) {
            if (!take_value(arguments, i, "--transcript", value, error)) return parsed;
            // "--transcript=" reaches here with an empty value.
            if (value.empty()) {
                error = "option '--transcript' requires a file name";
                return parsed;
            }
            options.transcript = std::string(value);
        } else {
            // Any other argument starting with '-', including unknown short forms such as "-v", is
            // refused.
            error = "unrecognised option '" + std::string(argument) + "'";
            return parsed;
        }
    }
    return parsed;
}

std::string usage_line(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [--fullscreen] [--scale N|auto] [--terminal] [--plain] [--speak] [--transcript FILE] [--help] [--version]";
}

std::string help_text(std::string_view program) {
    // The upper bound printed for --scale comes from the same constant the parser checks against.
    return usage_line(program) +
           "\n"
           "Marrowgate, Episode Four of the Quillon series: a detective text adventure on an 80 x 25\n"
           "colour text screen.\n"
           "\n"
           "Options:\n"
           "  --fullscreen        start in full screen\n"
           "  --scale N           a window N times 640 x 400 (N from 1 to " +
           std::to_string(display::max_window_scale) + ")\n"
           "  --scale auto        the largest such window that fits the screen\n"
           "  --terminal          play in this terminal instead of a window\n"
           "  --plain             play as lines of text on standard input and output (for a\n"
           "                      screen reader, a Braille display or a pipe); chosen by itself\n"
           "                      in a \"dumb\" terminal, and without an X display where there\n"
           "                      is no terminal\n"
           "  --speak             speak the screens aloud through speech-dispatcher\n"
           "  --transcript FILE   append each screen and each command to FILE (UTF-8 text);\n"
           "                      a FILE that cannot be opened stops the start with code 1\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Keys of the window:\n"
           "  Pause               freeze the game until the next key\n"
           "  Ctrl+Break          end the game\n"
           "  Alt+Enter           switch between the window and full screen\n"
           "\n"
           "Keys in a terminal:\n"
           "  Ctrl+S              Pause: freeze the game until the next key\n"
           "  Ctrl+C              Break: end the game\n"
           "  Ctrl+Z              suspend to the shell (fg to go on)\n"
           "\n"
           "Lines as plain text (with --plain):\n"
           "  a line              typed at the prompt, then Enter; where the game waits for a\n"
           "                      key, any line (an empty one too) goes on\n"
           "  /time               say the time left on the clock\n"
           "  /again              show the last screen again\n"
           "  end of input        end the game\n"
           "\n"
           "Keys of speech (with --speak; they do not reach the game then):\n"
           "  F2                  read the whole screen again\n"
           "  F3                  say the time left on the clock\n"
           "  F4                  speak slower, for the rest of the game\n"
           "  F5                  speak faster, for the rest of the game\n"
           "  any other key       stops what is being said; letters, spaces and Backspace\n"
           "                      typed at the prompt are spoken as characters\n";
}

FrontEnd choose_front_end(FrontEnd asked, bool has_x_display, bool stdin_is_tty, bool stdout_is_tty,
                          std::string_view term) {
    // An explicit --terminal or --plain wins over every check below.
    if (asked != FrontEnd::automatic) return asked;
    // With an X display, plain text is chosen only when a terminal is on either side and TERM is
    // "dumb". Example: stdin a terminal, stdout a file and TERM "dumb" give plain.
    if (has_x_display) return (stdin_is_tty || stdout_is_tty) && term == "dumb" ? FrontEnd::plain : FrontEnd::window;
    const bool draws_pages = !term.empty() && term != "dumb";
    // Without an X display, both streams must be terminals. Example: output piped, or TERM unset,
    // gives plain.
    return stdin_is_tty && stdout_is_tty && draws_pages ? FrontEnd::terminal : FrontEnd::plain;
}

}  // namespace game
