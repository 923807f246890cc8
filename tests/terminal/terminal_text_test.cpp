#include "terminal/terminal_text.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

using Lines = std::vector<std::string>;

TEST(TerminalText, SizeNoticeSaysWhatToDo) {
    struct Row {
        TerminalSize terminal;
        CharacterSet set;
        Lines notice;
    } rows[] = {
        // The size most terminals open at.
        {{80, 24}, CharacterSet::utf8, {"Make this window one row taller: 80 \u00d7 25 needed, 80 \u00d7 24 now"}},
        {{80, 24}, CharacterSet::ascii, {"Make this window one row taller: 80 x 25 needed, 80 x 24 now"}},
        {{100, 20}, CharacterSet::ascii, {"Make this window 5 rows taller: 80 x 25 needed, 100 x 20 now"}},
        {{79, 30}, CharacterSet::ascii, {"Make this window one column wider: 80 x 25 needed, 79 x 30 now"}},
        // Words wrapped to a narrow terminal's width (as Python's textwrap wraps them); the sign
        // counts one column in UTF-8 too.
        {{60, 20},
         CharacterSet::utf8,
         {"Make this window 20 columns wider and 5 rows taller: 80 \u00d7 25", "needed, 60 \u00d7 20 now"}},
        {{20, 10}, CharacterSet::ascii, {"Make this window 60", "columns wider and 15", "rows taller: 80 x 25", "needed, 20 x 10 now"}},
        // Cut to the rows there are; a word longer than the width fills what is left of its line.
        {{20, 2}, CharacterSet::ascii, {"Make this window 60", "columns wider and 23"}},
        {{4, 30},
         CharacterSet::ascii,
         {"Make", "this", "wind", "ow", "76 c", "olum", "ns w", "ider", ": 80", "x 25", "need", "ed,", "4 x", "30", "now"}},
        {{7, 25}, CharacterSet::ascii, {"Make", "this", "window", "73", "columns", "wider:", "80 x 25", "needed,", "7 x 25", "now"}},
    };
    for (const Row& row : rows) {
        const Lines notice = size_notice({80, 25}, row.terminal, row.set);
        EXPECT_EQ(notice, row.notice) << row.terminal.columns << " x " << row.terminal.rows;
        for (const std::string& line : notice) {
            // Columns, not bytes: the multiplication sign is two bytes and one column.
            size_t columns = 0;
            for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            EXPECT_LE(columns, static_cast<size_t>(row.terminal.columns)) << line;
        }
    }
}

TEST(TerminalText, TitleSequence) {
    EXPECT_EQ(title_sequence("Case File", CharacterSet::utf8), "\x1b]2;Case File\x07");
    // Code page 437 as UTF-8 (130 is e acute), control characters left out, the NUL ends it.
    EXPECT_EQ(title_sequence("Caf\x82\x07!", CharacterSet::utf8), "\x1b]2;Caf\xc3\xa9!\x07");
    EXPECT_EQ(title_sequence(std::string_view("ab\0cd", 5), CharacterSet::utf8), "\x1b]2;ab\x07");
    // Where the terminal is not UTF-8, the look-alike letter.
    EXPECT_EQ(title_sequence("Caf\x82", CharacterSet::ascii), "\x1b]2;Cafe\x07");
}

}  // namespace
}  // namespace terminal
