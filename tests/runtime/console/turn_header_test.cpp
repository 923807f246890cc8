// The game's turn header printed with the PRINT statement form, checked cell by cell against a
// model of the 80 x 25 screen: each PRINT fills one row from column 1, an 80-character row
// included, and everything is dark grey on black. The
// statements end as the game's do, releasing their temporary strings.
#include <string>
#include <vector>

#include "console_fixture.h"
#include "runtime/console/print_statement.h"
#include "runtime/program/statement.h"
#include "runtime/strings/string_storage.h"

namespace console_test {
namespace {

struct Exits {
    const char* room;
    bool north, west, east, south;
};

class TurnHeader : public ConsoleTest, public ::testing::WithParamInterface<Exits> {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        rt::init_string_storage();
    }

    // The header as the game's turn loop prints it after its CLS, statement by statement.
    static void print_header(const Exits& exits) {
        using namespace rt;
        LINE(1, PRINT());
        LINE(2, PRINT());
        LINE(3, PRINT());
        LINE(4, PRINT(SPACE$(23), STRING$(32, 95), SPACE$(24)));
        LINE(5, PRINT(SPACE$(22), "/", LEFT$(StringValue("Quillon") + SPACE$(32), 32), "\\", SPACE$(21)));
        LINE(6, PRINT(SPACE$(22), "/", LEFT$(StringValue("Written by: ") + "Norvale" + SPACE$(32), 32), "\\", SPACE$(24)));
        LINE(7, PRINT(SPACE$(22), "/", STRING$(32, 95), "\\", SPACE$(20)));
        LINE(8, PRINT(SPACE$(76)));
        LINE(9, PRINT(SPACE$(33), "Episode Four:"));
        LINE(10, PRINT(SPACE$(27), "Marrowgate"));
        LINE(11, PRINT(SPACE$(38), semicolon));
        if (exits.north) LINE(12, PRINT("N")); else LINE(13, PRINT());
        LINE(14, PRINT("*---------------------------------* ", semicolon));
        if (exits.west) LINE(15, PRINT("W", semicolon)); else LINE(16, PRINT(" ", semicolon));
        LINE(17, PRINT(" + ", semicolon));
        if (exits.east) LINE(18, PRINT("E", semicolon)); else LINE(19, PRINT(" ", semicolon));
        LINE(20, PRINT(" *------------------------------------*"));
        LINE(21, PRINT(SPACE$(38), semicolon));
        if (exits.south) LINE(22, PRINT("S")); else LINE(23, PRINT());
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
