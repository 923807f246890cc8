#include "terminal/colour_sgr.h"

#include <gtest/gtest.h>

#include "support/terminal_screen.h"

namespace terminal {
namespace {

using test_support::vga_palette;

TEST(ColourSgr, DepthFromWhatTheTerminalSays) {
    struct Row {
        const char* colorterm;
        int colours;
        ColourDepth depth;
    } rows[] = {
        {"truecolor", 256, ColourDepth::direct}, {"24bit", 8, ColourDepth::direct},  {"", 256, ColourDepth::ansi16},
        {"", 16, ColourDepth::ansi16},           {"", 8, ColourDepth::ansi8},        {"", -1, ColourDepth::ansi16},
        {"yes", 88, ColourDepth::ansi16},        {"", 2, ColourDepth::ansi8},
    };
    for (const Row& row : rows) EXPECT_EQ(colour_depth(row.colorterm, row.colours), row.depth) << row.colorterm << row.colours;
}

TEST(ColourSgr, VgaOrderToAnsiOrder) {
    // VGA: black, blue, green, cyan, red, magenta, brown, light grey; ANSI: black, red, green,
    // yellow, blue, magenta, cyan, white.
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ansi_colour(i), expected[i]) << i;
}

TEST(ColourSgr, WholeAttributeAtEachDepth) {
    struct Row {
        uint8_t attribute;
        ColourDepth depth;
        const char* sgr;
    } rows[] = {
        // Dark grey on black, the game's turn screen.
        {0x08, ColourDepth::direct, "\x1b[0;38;2;85;85;85;48;2;0;0;0m"},
        {0x08, ColourDepth::ansi16, "\x1b[0;90;40m"},
        {0x08, ColourDepth::ansi8, "\x1b[0;1;30;40m"},
        // Yellow on blue, the endings.
        {0x1E, ColourDepth::direct, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
        {0x1E, ColourDepth::ansi16, "\x1b[0;93;44m"},
        {0x1E, ColourDepth::ansi8, "\x1b[0;1;33;44m"},
        // Blinking brown on red.
        {0xC6, ColourDepth::ansi16, "\x1b[0;5;33;41m"},
        {0x07, ColourDepth::ansi8, "\x1b[0;22;37;40m"},
    };
    for (const Row& row : rows) EXPECT_EQ(attribute_change(-1, row.attribute, vga_palette, row.depth), row.sgr) << int(row.attribute);
}

TEST(ColourSgr, OnlyWhatChanges) {
    EXPECT_EQ(attribute_change(0x1E, 0x1E, vga_palette, ColourDepth::direct), "");
    EXPECT_EQ(attribute_change(0x1E, 0x1F, vga_palette, ColourDepth::ansi16), "\x1b[97m");
    EXPECT_EQ(attribute_change(0x1E, 0x0E, vga_palette, ColourDepth::ansi16), "\x1b[40m");
    EXPECT_EQ(attribute_change(0x07, 0x87, vga_palette, ColourDepth::ansi16), "\x1b[5m");
    EXPECT_EQ(attribute_change(0x87, 0x07, vga_palette, ColourDepth::ansi16), "\x1b[25m");
    EXPECT_EQ(attribute_change(0x07, 0x1F, vga_palette, ColourDepth::direct), "\x1b[38;2;255;255;255;48;2;0;0;170m");
}

}  // namespace
}  // namespace terminal
