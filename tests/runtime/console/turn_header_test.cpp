// The game's turn header printed with the PRINT statement form, checked cell by cell against a
// model of the 80 x 25 screen: each PRINT fills one row from column 1, an 80-character row
// included, and everything is dark grey on black.
#include <string>
#include <vector>

#include "console_fixture.h"
#include "runtime/console/print_statement.h"

namespace console_test {
namespace {

using rt::PRINT;
using rt::semicolon;

struct Exits {
    const char* room;
    bool north, west, east, south;
};

std::string pad(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

class TurnHeader : public ConsoleTest, public ::testing::WithParamInterface<Exits> {
protected:
    static Text spaces(int n) { return Text(std::string(n, ' ')); }
    static Text line_of(char c, int n) { return Text(std::string(n, c)); }

    // The header as the game's turn loop prints it after its CLS.
    static void print_header(const Exits& exits) {
        PRINT();
        PRINT();
        PRINT();
        PRINT(spaces(23).s, line_of('_', 32).s, spaces(24).s);
        PRINT(spaces(22).s, "/", Text(pad("Quillon", 32)).s, "\\", spaces(21).s);
        PRINT(spaces(22).s, "/", Text(pad("Written by: Norvale", 32)).s, "\\", spaces(24).s);
        PRINT(spaces(22).s, "/", line_of('_', 32).s, "\\", spaces(20).s);
        PRINT(spaces(76).s);
        PRINT(spaces(33).s, "Episode Four:");
        PRINT(spaces(27).s, "Marrowgate");
        PRINT(spaces(38).s, semicolon);
        if (exits.north) PRINT("N"); else PRINT();
        PRINT("*---------------------------------* ", semicolon);
        PRINT(exits.west ? "W" : " ", semicolon);
        PRINT(" + ", semicolon);
        PRINT(exits.east ? "E" : " ", semicolon);
        PRINT(" *------------------------------------*");
        PRINT(spaces(38).s, semicolon);
        if (exits.south) PRINT("S"); else PRINT();
    }

    // The model: the text of each row from column 1, blank beyond.
    static std::vector<std::string> expected_rows(const Exits& exits) {
        std::vector<std::string> rows(25);
        rows[3] = std::string(23, ' ') + std::string(32, '_');
        rows[4] = std::string(22, ' ') + "/Quillon                         \\";
        rows[5] = std::string(22, ' ') + "/Written by: Norvale             \\";
        rows[6] = std::string(22, ' ') + "/________________________________\\";
        rows[8] = std::string(33, ' ') + "Episode Four:";
        rows[9] = std::string(27, ' ') + "Marrowgate";
        rows[10] = std::string(38, ' ') + (exits.north ? "N" : "");
        rows[11] = std::string("*") + std::string(33, '-') + "* " + (exits.west ? 'W' : ' ') + " + " +
                   (exits.east ? 'E' : ' ') + " *" + std::string(36, '-') + "*";
        rows[12] = std::string(38, ' ') + (exits.south ? "S" : "");
        for (std::string& row : rows) row.resize(80, ' ');
        return rows;
    }
};

TEST_P(TurnHeader, FillsRows4To13WithTheCompassOfTheRoom) {
    const Exits& exits = GetParam();
    rt::color(8, 0, 0, 3);
    rt::cls(0, 0, 0);
    at(25, 1);
    print("last row before CLS");
    rt::cls(0, 0, 0);
    print_header(exits);

    const std::vector<std::string> rows = expected_rows(exits);
    ASSERT_EQ(rows[5].size(), 80u);
    ASSERT_EQ(rows[11][38], '+');
    for (int32_t row = 1; row <= 25; ++row) {
        for (int32_t column = 1; column <= 80; ++column) {
            const uint16_t expected = static_cast<uint16_t>(0x0800 | static_cast<uint8_t>(rows[row - 1][column - 1]));
            ASSERT_EQ(cell(page(), row, column), expected) << exits.room << " row " << row << " column " << column;
        }
    }
    EXPECT_EQ(page().cursor_row, 14);
    EXPECT_EQ(page().cursor_col, 1);
    EXPECT_EQ(page().wrap_pending, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TurnHeader,
                         ::testing::Values(Exits{"room 1", true, true, false, true}, Exits{"room 16", false, false, false, true},
                                           Exits{"room 17", true, false, false, false}, Exits{"every exit", true, true, true, true}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace console_test
