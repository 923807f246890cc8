#include "terminal/terminal_text.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(TerminalText, SizeNotice) {
    EXPECT_EQ(size_notice(80, 25, 100, 20), "Marrowgate needs a terminal of at least 80 x 25; this one is 100 x 20.");
    // Cut to the terminal's width, so that it stays one line.
    EXPECT_EQ(size_notice(80, 25, 20, 10), "Marrowgate needs a t");
}

TEST(TerminalText, TitleSequence) {
    EXPECT_EQ(title_sequence("Case File"), "\x1b]2;Case File\x07");
    // Code page 437 as UTF-8 (130 is e acute), control characters left out, the NUL ends it.
    EXPECT_EQ(title_sequence("Caf\x82\x07!"), "\x1b]2;Caf\xc3\xa9!\x07");
    EXPECT_EQ(title_sequence(std::string_view("ab\0cd", 5)), "\x1b]2;ab\x07");
}

}  // namespace
}  // namespace terminal
