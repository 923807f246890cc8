// The executable's command line: what each accepted form sets, what each refused one says, and
// which front end runs where.
#include "game/command_line.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Puts the program name in front, so each test below lists only the arguments that follow it.
ParsedCommandLine parse(std::vector<std::string_view> rest) {
    rest.insert(rest.begin(), "marrowgate");
    return parse_command_line(rest);
}

// Scale 0 with scale_auto false is what a command line without --scale leaves; every flag stays
// off, the front end stays automatic and the transcript name stays empty.
TEST(CommandLine, NoArgumentsIsTheWindowAtItsOwnSize) {
    const ParsedCommandLine parsed = parse({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.help || parsed.options.version || parsed.options.fullscreen || parsed.options.speak);
    EXPECT_EQ(parsed.options.scale, 0);
    EXPECT_FALSE(parsed.options.scale_auto);
    EXPECT_EQ(parsed.options.front_end, FrontEnd::automatic);
    EXPECT_EQ(parsed.options.transcript, "");
}

// Each row gives the scale, scale_auto and transcript the arguments must leave; the arguments'
// other effects are checked after the loop.
TEST(CommandLine, AcceptedForms) {
    struct Row {
        std::vector<std::string_view> arguments;
        int scale;
        bool scale_auto;
        std::string transcript;
    };
    // Both the separate and the "=" forms are accepted, a later --scale replaces an earlier one
    // (so "auto" then "3" leaves scale_auto false), and an option's value is taken even when it
    // looks like another option.
    const Row rows[] = {
        {{"--scale", "2"}, 2, false, ""},
        {{"--scale=8"}, 8, false, ""},
        {{"--scale", "1"}, 1, false, ""},
        {{"--scale", "auto"}, 0, true, ""},
        {{"--scale", "auto", "--scale", "3"}, 3, false, ""},  // the last one given holds
        {{"--transcript", "case.txt"}, 0, false, "case.txt"},
        {{"--transcript=/tmp/a b.txt"}, 0, false, "/tmp/a b.txt"},
        {{"--transcript", "--scale"}, 0, false, "--scale"},    // a value is taken as it stands
        {{"plain", "words", "--", "--bogus"}, 0, false, ""},  // COMMAND$'s alone
    };
    for (const Row& row : rows) {
        const ParsedCommandLine parsed = parse(row.arguments);
        // Failures are labelled with the row's first argument only, so rows starting with
        // "--scale" are told apart by the values shown in the failure.
        SCOPED_TRACE(row.arguments.front());
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.scale, row.scale);
        EXPECT_EQ(parsed.options.scale_auto, row.scale_auto);
        EXPECT_EQ(parsed.options.transcript, row.transcript);
    }
    // All five flags on one line: each sets its own field, and --terminal also picks the terminal
    // front end.
    const Options flags = parse({"--help", "--version", "--fullscreen", "--terminal", "--speak"}).options;
    EXPECT_TRUE(flags.help && flags.version && flags.fullscreen && flags.speak);
    EXPECT_EQ(flags.front_end, FrontEnd::terminal);
    EXPECT_EQ(parse({"--plain"}).options.front_end, FrontEnd::plain);
    // --terminal and --plain replace each other, as --scale does.
    EXPECT_EQ(parse({"--terminal", "--plain"}).options.front_end, FrontEnd::plain) << "the last one given holds";
    EXPECT_TRUE(parse({"-h"}).options.help);
}

// Each error quotes the argument as it was typed, "=value" included. A missing value ("--scale"
// alone) and an empty "--transcript=" get different messages, while an empty scale is quoted as
// ''.
TEST(CommandLine, RefusedFormsNameTheOption) {
    const std::pair<std::vector<std::string_view>, std::string> rows[] = {
        {{"--bogus"}, "unrecognised option '--bogus'"},
        {{"-x"}, "unrecognised option '-x'"},
        {{"--scale"}, "option '--scale' requires an argument"},
        {{"--scale", "0"}, "invalid scale '0' (a whole number from 1 to 8, or auto)"},
        {{"--scale", "9"}, "invalid scale '9' (a whole number from 1 to 8, or auto)"},
        {{"--scale=2x"}, "invalid scale '2x' (a whole number from 1 to 8, or auto)"},
        {{"--scale", ""}, "invalid scale '' (a whole number from 1 to 8, or auto)"},
        {{"--scale", "-1"}, "invalid scale '-1' (a whole number from 1 to 8, or auto)"},
        {{"--transcript"}, "option '--transcript' requires an argument"},
        {{"--transcript="}, "option '--transcript' requires a file name"},
        {{"--fullscreen=yes"}, "unrecognised option '--fullscreen=yes'"},
    };
    for (const auto& [arguments, error] : rows) EXPECT_EQ(parse(arguments).error, error);
}

// As the rows show, with an X display and automatic asked the window is chosen unless TERM is
// "dumb" and stdin or stdout is a terminal. Without X, the terminal front end is chosen only when
// both are terminals and TERM is set and not "dumb". Otherwise the plain one is chosen, and an
// explicit choice always stands.
TEST(CommandLine, FrontEndChoice) {
    using enum FrontEnd;
    struct Row {
        FrontEnd asked;
        bool x_display, stdin_tty, stdout_tty;
        std::string_view term;  // empty: TERM unset
        FrontEnd chosen;
    };
    const Row rows[] = {
        {automatic, true, true, true, "xterm-256color", window},
        {automatic, true, true, true, "", window},
        {automatic, true, true, true, "dumb", plain},
        // Started from a desktop menu: no terminal on either side, whatever TERM the session has.
        {automatic, true, false, false, "", window},
        {automatic, true, false, false, "dumb", window},
        // Output kept in a file or piped on, as test harnesses and scripts under X have it.
        {automatic, true, true, false, "xterm", window},
        {automatic, true, false, true, "xterm", window},
        {automatic, true, true, false, "dumb", plain},
        {automatic, true, false, true, "dumb", plain},
        {automatic, false, true, true, "xterm", terminal},
        {automatic, false, true, true, "linux", terminal},
        {automatic, false, true, true, "dumb", plain},
        {automatic, false, true, true, "", plain},
        {automatic, false, true, false, "xterm", plain},
        {automatic, false, false, true, "xterm", plain},
        {automatic, false, false, false, "", plain},
        {terminal, true, true, true, "xterm", terminal},
        {terminal, false, false, false, "dumb", terminal},
        {window, false, true, true, "xterm", window},
        {plain, true, true, true, "xterm-256color", plain},
    };
    for (const Row& row : rows) {
        // The asked front end is printed as its underlying number.
        EXPECT_EQ(choose_front_end(row.asked, row.x_display, row.stdin_tty, row.stdout_tty, row.term), row.chosen)
            << static_cast<int>(row.asked) << " x:" << row.x_display << " in:" << row.stdin_tty
            << " out:" << row.stdout_tty << " TERM=" << row.term;
    }
}

}  // namespace
}  // namespace game
