/*
 * Table test of terminal_refusal. Given TERM (null or not) and whether standard input and output
 * are terminals, it returns an empty string when the page can be drawn, or else a one-line message
 * naming --plain. The dumb row where neither stream is a terminal shows that standard output is
 * judged before TERM. Null and empty TERM are refused alike.
 */
#include "terminal/terminal_refusal.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(TerminalRefusal, RefusesWhatCannotDrawThePageNamingThePlainMode) {
    struct Row {
        const char* term;
        bool stdin_is_tty;
        bool stdout_is_tty;
        const char* refusal;
    } rows[] = {
        {"xterm-256color", true, true, ""},
        {"xterm", true, true, ""},
        {"linux", true, true, ""},
        {"screen", true, true, ""},
        {"dumb", true, true, "marrowgate: TERM=dumb cannot draw the page; play with --plain\n"},
        {nullptr, true, true, "marrowgate: TERM is not set, so the page cannot be drawn; play with --plain\n"},
        {"", true, true, "marrowgate: TERM is not set, so the page cannot be drawn; play with --plain\n"},
        {"xterm", true, false, "marrowgate: standard output is not a terminal; play with --plain\n"},
        {"dumb", false, false, "marrowgate: standard output is not a terminal; play with --plain\n"},
        {"xterm", false, true, "marrowgate: standard input is not a terminal; play with --plain\n"},
    };
    for (const Row& row : rows) {
        const std::string refusal = terminal_refusal(row.term, row.stdin_is_tty, row.stdout_is_tty);
        // A null TERM prints as "(unset)", since streaming a null char pointer is undefined.
        EXPECT_EQ(refusal, row.refusal) << (row.term ? row.term : "(unset)") << " " << row.stdin_is_tty << row.stdout_is_tty;
        // One line, which fits the narrowest usual terminal.
        if (!refusal.empty()) {
            // The first newline being the last byte means the message is exactly one line.
            EXPECT_EQ(refusal.find('\n'), refusal.size() - 1);
            EXPECT_LE(refusal.size() - 1, 80u);
        }
    }
}

}  // namespace
}  // namespace terminal
