#pragma once
// What the game's screens must look like, typed from the game's rules: the turn header of every
// room, the row layout of replies and endings, the attributes of the two colour schemes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_game.h"

namespace game_test {

inline constexpr uint8_t dark_grey_on_black = 0x08;
inline constexpr uint8_t yellow_on_blue = 0x1E;

// Checks rows from `first` on against a pattern, one character a row: 'T' a row with text, '-' an
// empty row; every row after the pattern up to `last` must be empty.
inline void expect_layout(const Screen& screen, const std::string& pattern, const std::string& what, int32_t first = 1,
                          int32_t last = 24) {
    for (int32_t row = first; row <= last; ++row) {
        const size_t index = static_cast<size_t>(row - first);
        const bool text_expected = index < pattern.size() && pattern[index] == 'T';
        EXPECT_EQ(!screen.row(row).empty(), text_expected)
            << what << ": row " << row << " is \"" << screen.row(row) << "\"";
    }
}

// The exits a room's compass shows, from the exits table.
struct Compass {
    bool north, west, east, south;
};

// Rows 1 to 16 of the turn screen, without trailing spaces.
inline std::vector<std::string> turn_header(const Compass& c) {
    std::vector<std::string> rows(16);
    rows[3] = std::string(23, ' ') + std::string(32, '_');
    rows[4] = std::string(22, ' ') + "/Quillon" + std::string(25, ' ') + "\\";
    rows[5] = std::string(22, ' ') + "/Written by: Norvale" + std::string(13, ' ') + "\\";
    rows[6] = std::string(22, ' ') + "/" + std::string(32, '_') + "\\";
    rows[8] = std::string(33, ' ') + "Episode Four:";
    rows[9] = std::string(27, ' ') + "Marrowgate";
    rows[10] = c.north ? std::string(38, ' ') + "N" : "";
    rows[11] = "*" + std::string(33, '-') + "* " + (c.west ? "W" : " ") + " + " + (c.east ? "E" : " ") + " *" +
               std::string(36, '-') + "*";
    rows[12] = c.south ? std::string(38, ' ') + "S" : "";
    rows[14] = "If you are stuck just type HELP.";
    return rows;
}

// Rows 1 to 16 of a turn screen but row 2, where the clock runs once the entry has drawn a frame.
inline void expect_turn_header(const Screen& screen, const Compass& compass, const std::string& what) {
    const std::vector<std::string> expected = turn_header(compass);
    for (int32_t row = 1; row <= 16; ++row) {
        if (row == 2) continue;
        EXPECT_EQ(screen.row(row), expected[static_cast<size_t>(row - 1)]) << what << ": row " << row;
    }
}

}  // namespace game_test
