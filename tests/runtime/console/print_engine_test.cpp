// The print engine: wrapping and the deferred break, scrolling of the VIEW PRINT region, control
// codes, print zones and make_fit, read back from the page cells.
#include <string>
#include <vector>

#include "console_fixture.h"
#include "runtime/core/time_source.h"

namespace console_test {
namespace {

// Every test starts on a fresh page from ConsoleTest and reads results back from the page cells,
// so each expectation covers what was stored, not only where the cursor went.
class PrintEngine : public ConsoleTest {
protected:
    // One string per row from 1 to page().height, so a comparison also covers rows outside any
    // scrolling region, such as row 25.
    static std::vector<std::string> screen_rows() {
        std::vector<std::string> rows;
        for (int32_t row = 1; row <= page().height; ++row) rows.push_back(row_text(row));
        return rows;
    }
    // Row r (1-based) holds the letter 'A' + r - 1 across all 80 columns.
    static std::vector<std::string> fill_rows_with_letters() {
        std::vector<std::string> model;
        for (int32_t row = 1; row <= 25; ++row) {
            const std::string line(80, static_cast<char>('A' + row - 1));
            // Each line is printed without a line break, so the 80th character leaves only a
            // deferred break; on row 25 the page therefore does not scroll while it is being
            // filled.
            at(row, 1);
            print(line);
            model.push_back(line);
        }
        return model;
    }
    // wrap_pending defaults to 0, so every call without a third argument also asserts that no
    // break is pending.
    static void expect_cursor(int32_t row, int32_t column, int wrap = 0) {
        EXPECT_EQ(page().cursor_row, row);
        EXPECT_EQ(page().cursor_col, column);
        EXPECT_EQ(page().wrap_pending, wrap);
    }
};

TEST_F(PrintEngine, AnEightyCharacterLineAtColumnOneTakesOneRow) {
    const std::string line(80, 'x');
    // The 80 characters fill row 1 and the requested break moves down once, to row 2 column 1, not
    // twice.
    print(line, 1);
    expect_cursor(2, 1);
    EXPECT_EQ(row_text(1), line);
    EXPECT_EQ(row_text(2), std::string(80, ' '));
}

TEST_F(PrintEngine, ALongerLineWrapsOnceAtTheEdge) {
    // The 81st character lands on row 2 column 1, and the requested break then takes the cursor to
    // row 3.
    print(std::string(81, 'y'), 1);
    expect_cursor(3, 1);
    EXPECT_EQ(row_text(2), "y" + std::string(79, ' '));
}

TEST_F(PrintEngine, ACharacterWithSemicolonOnColumn80DefersTheBreakUntilTheNextOutput) {
    at(5, 80);
    print("a");
    expect_cursor(5, 80, 1);
    // The page fields keep 5,80, while csrlin and pos report where the pending break will put the
    // cursor: row 6, column 1.
    EXPECT_EQ(rt::csrlin(), 6);
    EXPECT_EQ(rt::pos(0), 1);
    print("b");
    EXPECT_EQ(row_text(6)[0], 'b');
    expect_cursor(6, 2);
}

TEST_F(PrintEngine, ABarePrintAfterADeferredBreakMovesDownOnce) {
    at(5, 80);
    print("a");
    // The pending break and the requested break together move down one row: 6,1, not 7,1.
    print("", 1);
    expect_cursor(6, 1);
}

TEST_F(PrintEngine, AnEmptyStringWithoutBreakKeepsTheDeferredBreak) {
    at(5, 80);
    print("a");
    print("");
    expect_cursor(5, 80, 1);
}

TEST_F(PrintEngine, ABreakOnTheRegionsLastRowScrollsOnlyTheRegion) {
    // Rows 1 to 24 scroll here and row 25 is left alone. A break from row 25, outside that range,
    // still scrolls them and puts the cursor on row 24.
    for (int32_t start_row : {24, 25}) {
        restart_console();
        std::vector<std::string> model = fill_rows_with_letters();
        at(start_row, 1);
        print("", 1);
        // Rows 2-24 move up one, row 24 becomes blank, row 25 stays.
        model.erase(model.begin());
        // Model index 23 is row 24; row 25 ('Y') stays at index 24.
        model.insert(model.begin() + 23, std::string(80, ' '));
        EXPECT_EQ(screen_rows(), model) << "break on row " << start_row;
        expect_cursor(24, 1);
    }
}

TEST_F(PrintEngine, LongStringsWithCodesInsideMatchARowModel) {
    // Printable runs of every length around the four-code groups, with line feeds and glyph-only
    // codes (1, 8, 27) among them, wrapping at column 80.
    std::string text;
    for (int run = 0; run < 24; ++run) {
        for (int k = 0; k < run; ++k) text += static_cast<char>(33 + (run * 7 + k) % 90);
        // The terminator after each run is picked by run % 3 and run % 4. For example, run 2 gets
        // backspace (8), run 8 gets escape (27) and run 4 gets code 1.
        text += run % 3 == 0 ? '\n' : run % 3 == 1 ? '\x01' : run % 4 == 0 ? '\x1b' : '\x08';
    }
    at(2, 1);  // column 1: make_fit leaves the long string where it is
    print(text, 1);

    std::vector<std::string> model(25, std::string(80, ' '));
    // Printing starts on row 2, which is index 1 in this 0-based model; column is 0-based too.
    size_t row = 1, column = 0;
    for (char c : text) {
        if (c == '\n') {
            ++row;
            column = 0;
            continue;
        }
        // Codes 1, 8 and 27 are stored as glyphs like any other character, and a full row of 80
        // wraps.
        model[row][column] = c;
        if (++column == 80) {
            ++row;
            column = 0;
        }
    }
    EXPECT_EQ(screen_rows(), model);
    // The model row is 0-based, so one is added for 1-based rows and one more for the requested
    // final break.
    expect_cursor(static_cast<int32_t>(row) + 2, 1);
}

TEST_F(PrintEngine, ScrollingFillsTheNewRowInTheCurrentColours) {
    rt::color(30, 5, 0, 3);
    at(24, 1);
    print("", 1);
    // Worked value: fg 30 is 16 + 14, which gives blink 0x80 plus 0x0E, and bg 5 gives 0x50;
    // together that is attribute 0xDE. The fill code is a space (0x20).
    for (int32_t column = 1; column <= 80; ++column) ASSERT_EQ(cell(page(), 24, column), 0xDE20);
}

TEST_F(PrintEngine, AViewPrintRegionScrollsAloneAndAWholePageRegionScrollsRow25) {
    std::vector<std::string> model = fill_rows_with_letters();
    // Rows 5 to 20 form the region: row 5 drops out, row 20 turns blank, and rows 1-4 and 21-25
    // keep their letters.
    rt::view_print(5, 20, 1);
    at(20, 1);
    print("", 1);
    model.erase(model.begin() + 4);
    model.insert(model.begin() + 19, std::string(80, ' '));
    EXPECT_EQ(screen_rows(), model);

    // After this call a break on row 25 scrolls all 25 rows and the cursor stays on row 25.
    rt::view_print(0, 0, 0);
    at(25, 1);
    print("", 1);
    model.erase(model.begin());
    model.push_back(std::string(80, ' '));
    EXPECT_EQ(screen_rows(), model);
    expect_cursor(25, 1);
}

TEST_F(PrintEngine, GlyphsTakeTheAttributeOfTheCurrentColours) {
    struct Case {
        int32_t fg, bg;
        uint8_t attribute;
    };
    // The expected attributes show the mapping. Background bits come from bg & 7 at bits 4-6 (bg 9
    // gives 0x10). fg 16-31 add blink 0x80 to fg - 16. So 31,1 gives 0x9F and 16,7 gives 0xF0.
    for (const Case& c : {Case{14, 1, 0x1E}, Case{8, 0, 0x08}, Case{31, 1, 0x9F}, Case{7, 9, 0x17}, Case{16, 7, 0xF0}}) {
        rt::color(c.fg, c.bg, 0, 3);
        at(1, 1);
        print("Z");
        EXPECT_EQ(cell(page(), 1, 1), (c.attribute << 8) | 'Z') << c.fg << "," << c.bg;
    }
}

TEST_F(PrintEngine, BackspaceAndOtherCodesArePrintedAsGlyphs) {
    // Codes 0 and 0xFF are included; each code takes one cell and advances the cursor one column.
    const std::string codes{'\x08', '\x01', '\x06', '\x0e', '\x1b', '\x00', '\xff'};
    print(codes);
    EXPECT_EQ(row_text(1).substr(0, codes.size()), codes);
    expect_cursor(1, static_cast<int32_t>(codes.size()) + 1);
}

TEST_F(PrintEngine, TabAdvancesToTheColumnAfterTheNextMultipleOfEight) {
    // A tab fills through the next multiple of 8 at or after the current column. From 8 it stops
    // at 9; from 73 it passes 80, so '!' goes to row 4 column 1.
    for (auto [from, to] : {std::pair{1, 9}, {8, 9}, {9, 17}, {16, 17}, {72, 73}, {73, 81}}) {
        at(3, from);
        print("\t!");
        if (to <= 80) {
            EXPECT_EQ(row_text(3).substr(from - 1, to - from), std::string(to - from, ' ')) << from;
            EXPECT_EQ(row_text(3)[to - 1], '!') << from;
        } else {
            EXPECT_EQ(page().cursor_row, 4) << from;
            EXPECT_EQ(row_text(4)[0], '!');
        }
        restart_console();
    }
}

TEST_F(PrintEngine, ATabStopsAtTheRightEdgeOfPagesWhoseWidthIsNoMultipleOfEight) {
    // At width 75 a tab from 73 fills columns 73-75 and stops on the edge with the break deferred.
    // The next character then starts row 2.
    rt::width(0, 75, 0, 1);
    at(1, 73);
    print("\t");
    expect_cursor(1, 75, 1);
    print("x");
    expect_cursor(2, 2);

    rt::width(0, 5, 0, 1);
    print("\t");
    expect_cursor(1, 5, 1);
    print("\t", 1);  // the deferred break, then a tab that fills row 2 and breaks once
    expect_cursor(3, 1);
    EXPECT_EQ(row_text(1), "     ");
    EXPECT_EQ(row_text(2), "     ");
}

TEST_F(PrintEngine, ATabThatBreaksTheLineGoesOnToColumn9OfTheNextRow) {
    rt::width(0, 100, 0, 1);
    // The next multiple of 8 after 97 is 104, past the 100-column edge. Columns 97-100 fill, the
    // line breaks, and 8 more spaces put '!' on row 4 column 9.
    at(3, 97);
    print("\t!");
    expect_cursor(4, 10);
    EXPECT_EQ(row_text(3).substr(96), "    ");
    EXPECT_EQ(row_text(4).substr(0, 9), "        !");

    at(10, 97);
    print("\t", 1);  // the tab is the last code, but the line break is asked: no deferral
    expect_cursor(12, 1);
    EXPECT_EQ(row_text(11).substr(0, 9), std::string(9, ' '));

    rt::width(0, 8, 0, 1);  // 8 columns: the space on column 8 ends the tab at the edge
    at(2, 5);
    print("\tx");
    expect_cursor(3, 2);
}

TEST_F(PrintEngine, CarriageReturnAndLineFeedEachBreakOnce) {
    // \r and \n each move down a row, so 'b' lands on row 3. In "c\n" the trailing line feed and
    // the requested break both count, which gives row 6.
    print("a\r\nb", 1);
    EXPECT_EQ(row_text(1)[0], 'a');
    EXPECT_EQ(row_text(3)[0], 'b');
    expect_cursor(4, 1);
    print("c\n", 1);
    expect_cursor(6, 1);
}

TEST_F(PrintEngine, CursorCodesMoveWithinTheirLimits) {
    struct Case {
        int32_t row, column;
        char code;
        int32_t to_row, to_column;
    };
    // Codes used here: 28 right, 29 left, 30 up, 31 down, 11 home. From 5,80 a right move goes on
    // to 6,1 and a left move from 5,1 goes back to 4,80; on rows 24 and 25 a move that would leave
    // the row is held.
    const Case cases[] = {
        {5, 10, 28, 5, 11}, {5, 80, 28, 6, 1},   {24, 80, 28, 24, 80}, {25, 10, 28, 25, 11}, {25, 80, 28, 25, 80},
        {5, 10, 29, 5, 9},  {5, 1, 29, 4, 80},   {1, 1, 29, 1, 1},     {25, 1, 29, 25, 1},   {25, 5, 29, 25, 4},
        {5, 10, 30, 4, 10}, {1, 10, 30, 1, 10},  {25, 10, 30, 25, 10}, {5, 10, 31, 6, 10},  {24, 10, 31, 24, 10},
        {25, 10, 31, 25, 10}, {12, 40, 11, 1, 1},
    };
    for (const Case& c : cases) {
        at(c.row, c.column);
        print(std::string(1, c.code));
        EXPECT_EQ(page().cursor_row, c.to_row) << int(c.code) << " from " << c.row << "," << c.column;
        EXPECT_EQ(page().cursor_col, c.to_column) << int(c.code) << " from " << c.row << "," << c.column;
    }
    // No cursor code stores a glyph, so rows 1 and 25 stay blank.
    EXPECT_EQ(row_text(1), std::string(80, ' '));
    EXPECT_EQ(row_text(25), std::string(80, ' '));
}

TEST_F(PrintEngine, FormFeedClearsTheScreen) {
    print("abc", 1);
    // Form feed (12) blanks the page before 'X', so the "abc" on row 1 is gone.
    print("\x0cX");
    EXPECT_EQ(row_text(1), "X" + std::string(79, ' '));
    EXPECT_EQ(row_text(2), std::string(80, ' '));
}

TEST_F(PrintEngine, LiteralControlsPrintEveryCodeAsAGlyph) {
    rt::literal_controls = true;
    std::string codes;
    for (char code = 7; code <= 31; ++code) codes += code;
    print(codes);
    EXPECT_EQ(row_text(1).substr(0, codes.size()), codes);
    expect_cursor(1, static_cast<int32_t>(codes.size()) + 1);
}

// A clock that counts the sleeps it is asked for and sets event_pending once, in the first one.
class RecordingTime final : public rt::TimeSource {
public:
    uint32_t clock_ms() override { return now_ms; }
    void sleep_ms(uint32_t ms) override {
        now_ms += ms;
        longest_sleep_ms = std::max(longest_sleep_ms, ms);
        // Only the first sleep raises event_pending, so a single statement check must take it
        // during the pause.
        if (sleeps++ == 0) rt::flags.event_pending = 1;
    }
    int64_t calendar_seconds() override { return 0; }
    int32_t local_second_of_day(int64_t) override { return 0; }
    // Starting at 1000 ms, the 1250 expected below means 250 ms of sleeps in total.
    uint32_t now_ms = 1000;
    uint32_t longest_sleep_ms = 0;
    int sleeps = 0;
};

TEST_F(PrintEngine, BellPausesAQuarterSecondInSlicesServingTheStatementCheck) {
    RecordingTime time;
    rt::set_time_source(&time);
    print("\a");
    rt::set_time_source(nullptr);
    EXPECT_EQ(time.now_ms, 1250u);
    EXPECT_LE(time.longest_sleep_ms, 9u);
    EXPECT_EQ(rt::flags.event_pending.load(), 0);  // line_event ran and took it
    expect_cursor(1, 1);
    EXPECT_EQ(row_text(1), std::string(80, ' '));
}

TEST_F(PrintEngine, MakeFitBreaksOnlyWhenTheStringWouldPassTheEdge) {
    Text ten("0123456789");
    // Ten characters from column 71 end exactly on column 80 and fit. From 75 they would reach 84,
    // so make_fit breaks. From column 1 nothing moves.
    for (auto [column, row_after] : {std::pair{71, 1}, {75, 2}, {1, 1}}) {
        at(1, column);
        rt::make_fit(ten.s);
        EXPECT_EQ(page().cursor_row, row_after) << column;
    }
    Text huge("x");
    huge.s.length = INT32_MAX;  // never read: only the length is measured
    at(1, 2);
    // From column 2 a string of INT32_MAX characters cannot fit, so make_fit breaks to row 2.
    rt::make_fit(huge.s);
    EXPECT_EQ(page().cursor_row, 2);
}

TEST_F(PrintEngine, CommasMoveToTheFourteenColumnZones) {
    // Zones are 14 columns wide, so 1 and 2 go to 15 and 43 goes to 57. Columns 57 and beyond go
    // to column 80; no case breaks the line.
    for (auto [from, to] : {std::pair{1, 15}, {2, 15}, {15, 29}, {43, 57}, {57, 80}, {58, 80}, {71, 80}}) {
        at(2, from);
        rt::print_comma();
        EXPECT_EQ(page().cursor_col, to) << from;
        EXPECT_EQ(page().cursor_row, 2) << from;
        EXPECT_EQ(page().wrap_pending, 0) << from;
    }
}

TEST_F(PrintEngine, ACommaOnColumn80PrintsThereAndDefersTheBreak) {
    at(2, 80);
    print("");
    // The first comma on column 80 stays there with the break pending; the second takes that
    // break.
    rt::print_comma();
    expect_cursor(2, 80, 1);
    rt::print_comma();
    expect_cursor(3, 1);
}

TEST_F(PrintEngine, NothingIsPrintedWhileAnErrorIsPending) {
    // Error 5 stays pending through every call below, and each of them does nothing; take_error
    // clears it at the end.
    rt::raise_error(5);
    print("abc", 1);
    rt::print_comma();
    rt::next_line();
    rt::put_glyph('Q');
    take_error();
    expect_cursor(1, 1);
    EXPECT_EQ(row_text(1), std::string(80, ' '));
}

TEST_F(PrintEngine, PutGlyphStoresWithoutMoving) {
    at(3, 7);
    rt::color(2, 4, 0, 3);
    rt::put_glyph('#');
    // color(2, 4) gives attribute 0x42 and '#' is 0x23; the cursor stays on 3,7.
    EXPECT_EQ(cell(page(), 3, 7), 0x4223);
    expect_cursor(3, 7);
}

}  // namespace
}  // namespace console_test
