#include "terminal/colour_sgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/terminal_screen.h"

namespace terminal {
namespace {

using test_support::vga_palette;

TEST(ColourSgr, DepthFromWhatTheTerminalSays) {
    struct Row {
        const char* colorterm;
        const char* term;
        int colours;
        ColourDepth depth;
    } rows[] = {
        {"truecolor", "xterm-256color", 256, ColourDepth::direct},
        {"24bit", "xterm", 8, ColourDepth::direct},
        {"", "xterm-256color", 256, ColourDepth::ansi16},
        {"", "rxvt-unicode", 88, ColourDepth::ansi16},
        {"yes", "xterm-16color", 16, ColourDepth::ansi16},
        {"", "xterm-new", -1, ColourDepth::ansi16},
        // terminfo says 8 colours, yet the bright foregrounds (SGR 90-97) are there; bold would
        // be a heavier face only in many of these.
        {"", "xterm", 8, ColourDepth::ansi16},
        {"", "screen", 8, ColourDepth::ansi16},
        {"", "tmux", 8, ColourDepth::ansi16},
        {"", "vt220", 2, ColourDepth::ansi16},
        {"", "rxvt", 8, ColourDepth::ansi16},
        // The Linux console draws bold as bright.
        {"", "linux", 8, ColourDepth::ansi8},
        {"", "linux-vt", 8, ColourDepth::ansi8},
        {"", "linux-16color", 16, ColourDepth::ansi16},
        {"truecolor", "linux", 8, ColourDepth::direct},
        {"", "linuxish", 8, ColourDepth::ansi16},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(colour_depth(row.colorterm, row.term, row.colours), row.depth) << row.colorterm << " " << row.term << " " << row.colours;
    }
}

// The colours a terminal that draws bold as a heavier face shows for an SGR sequence: ANSI colour
// numbers 0-15 (bold brightens nothing), -1 for a colour never set.
struct Drawn {
    int fg = -1;
    int bg = -1;
};

Drawn drawn_by_bold_as_weight(const std::string& sgr) {
    Drawn drawn;
    std::string parameters = sgr.substr(2, sgr.size() - 3);
    size_t start = 0;
    while (start <= parameters.size()) {
        const size_t end = std::min(parameters.find(';', start), parameters.size());
        const int value = std::stoi(parameters.substr(start, end - start));
        if (value == 0) drawn = {};
        if (value >= 30 && value <= 37) drawn.fg = value - 30;
        if (value >= 90 && value <= 97) drawn.fg = value - 90 + 8;
        if (value >= 40 && value <= 47) drawn.bg = value - 40;
        start = end + 1;
    }
    return drawn;
}

TEST(ColourSgr, NoForegroundDrawnAsItsBackgroundWithoutDirectColour) {
    // Every attribute whose colours differ, for the terminals that do not brighten bold.
    for (const char* term : {"xterm", "screen", "xterm-256color", "vt100"}) {
        for (const int colours : {8, 256, -1}) {
            const ColourDepth depth = colour_depth("", term, colours);
            for (int attribute = 0; attribute < 128; ++attribute) {
                const int fg = attribute & 15, bg = attribute >> 4 & 7;
                const Drawn drawn = drawn_by_bold_as_weight(attribute_change(-1, static_cast<uint8_t>(attribute), vga_palette, depth));
                // VGA 0-15 to ANSI 0-15: the order of the low three bits differs, brightness is bit 3.
                EXPECT_EQ(drawn.fg, ansi_colour(fg) + (fg & 8)) << term << " " << colours << " attribute " << attribute;
                EXPECT_EQ(drawn.bg, ansi_colour(bg)) << term << " " << colours << " attribute " << attribute;
                if (fg != bg) {
                    EXPECT_NE(drawn.fg, drawn.bg) << term << " " << colours << " attribute " << attribute;
                }
            }
        }
    }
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
        {0x08, ColourDepth::ansi8, "\x1b[0;1;30;40m"},  // the Linux console only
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
