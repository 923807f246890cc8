#include "terminal/character_set.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(CharacterSet, FromTheLocalesCodeset) {
    struct Row {
        const char* codeset;
        CharacterSet set;
    } rows[] = {
        {"UTF-8", CharacterSet::utf8},          {"utf8", CharacterSet::utf8},       {"UTF8", CharacterSet::utf8},
        {"ANSI_X3.4-1968", CharacterSet::ascii}, {"ISO-8859-1", CharacterSet::ascii}, {"ISO-8859-15", CharacterSet::ascii},
        {"KOI8-R", CharacterSet::ascii},         {"", CharacterSet::ascii},
    };
    for (const Row& row : rows) EXPECT_EQ(character_set(row.codeset), row.set) << row.codeset;
}

TEST(CharacterSet, AsciiLookAlikes) {
    struct Row {
        uint8_t code;
        char shown;
    } rows[] = {
        {'A', 'A'}, {' ', ' '}, {'~', '~'}, {0, ' '},
        // The double-line box: corners, edges.
        {201, '+'}, {187, '+'}, {200, '+'}, {188, '+'}, {205, '='}, {186, '|'},
        // Single lines and blocks.
        {196, '-'}, {179, '|'}, {218, '+'}, {219, '#'},
        // Letters with accents as their base letter: e acute, u diaeresis, capital C cedilla.
        {130, 'e'}, {129, 'u'}, {128, 'C'}, {164, 'n'}, {165, 'N'},
        // Arrows.
        {24, '^'}, {25, 'v'}, {26, '>'}, {27, '<'},
    };
    for (const Row& row : rows) EXPECT_EQ(cp437_ascii(row.code), row.shown) << int(row.code);
    for (int code = 0; code < 256; ++code) {
        const char c = cp437_ascii(static_cast<uint8_t>(code));
        EXPECT_TRUE(c >= 32 && c < 127) << code << " is no printable ASCII";
        EXPECT_EQ(cp437_text(static_cast<uint8_t>(code), CharacterSet::ascii), std::string(1, c));
    }
    // UTF-8 where the terminal is: the box corner U+2554.
    EXPECT_EQ(cp437_text(201, CharacterSet::utf8), "\u2554");
}

}  // namespace
}  // namespace terminal
