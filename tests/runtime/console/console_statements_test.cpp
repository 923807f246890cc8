// The console statements on the text screen: what each accepted form does to the pages.
#include <string>

#include "console_fixture.h"

namespace console_test {
namespace {

// In every statement call, the last argument's bits mark which arguments were given. For example,
// 4 alone in color marks the border, and 0 marks nothing.
class ConsoleStatements : public ConsoleTest {
protected:
    // Every row of the active page holds text, row r starting with the letter 'a' + r - 1. The
    // scroll region is put back afterwards (which homes the cursor to its top).
    static void write_every_row() {
        // view_print(0, 0, 0) opens the region to rows 1 to 25 so that every row can be written,
        // which is why the old bounds are saved first.
        const int32_t top = page().view_top, bottom = page().view_bottom;
        rt::view_print(0, 0, 0);
        for (int32_t row = 1; row <= page().height; ++row) {
            at(row, 1);
            // The 25 rows get 'a' to 'y', so row 25 reads "y row".
            print(std::string(1, static_cast<char>('a' + row - 1)) + " row");
        }
        rt::view_print(top, bottom, 1);
    }
    static bool row_blank(int32_t row) { return row_text(row) == std::string(page().width, ' '); }
};

TEST_F(ConsoleStatements, ClsClearsTheRegionAndTheLastRowAndCls2OnlyTheRegion) {
    write_every_row();
    // With no method passed, cls clears the region and the last row, which here is all 25 rows,
    // and puts the cursor on row 1.
    rt::cls(0, 0, 0);
    for (int32_t row = 1; row <= 25; ++row) EXPECT_TRUE(row_blank(row)) << row;
    EXPECT_EQ(page().cursor_row, 1);

    write_every_row();
    // Method 2 clears only the scroll region, so row 25 keeps its text.
    rt::cls(2, 0, 1);
    for (int32_t row = 1; row <= 24; ++row) EXPECT_TRUE(row_blank(row)) << row;
    EXPECT_EQ(row_text(25).substr(0, 5), "y row");
}

TEST_F(ConsoleStatements, ClsMethodsZeroAndOneAndTheScrollRegion) {
    rt::view_print(5, 20, 1);
    write_every_row();
    // Method 2 clears rows 5 to 20 and homes the cursor to the region's top-left corner, 5, 1.
    rt::cls(2, 0, 1);
    EXPECT_EQ(page().cursor_row, 5);
    EXPECT_EQ(page().cursor_col, 1);
    EXPECT_FALSE(row_blank(4));
    EXPECT_TRUE(row_blank(5));
    EXPECT_TRUE(row_blank(20));
    EXPECT_FALSE(row_blank(21));

    write_every_row();
    rt::cls(0, 0, 0);  // no method: the region and the last row
    EXPECT_FALSE(row_blank(4));
    EXPECT_FALSE(row_blank(21));
    // Rows outside the region stay, except the last row.
    EXPECT_TRUE(row_blank(25));

    write_every_row();
    at(12, 30);
    rt::cls(1, 0, 1);  // the graphics viewport only: no cell changes, the cursor goes home
    EXPECT_FALSE(row_blank(5));
    EXPECT_EQ(page().cursor_row, 5);
    EXPECT_EQ(page().cursor_col, 1);

    // Method 0 given explicitly clears every row, even with the region set to 5 to 20.
    rt::cls(0, 0, 1);
    for (int32_t row = 1; row <= 25; ++row) EXPECT_TRUE(row_blank(row)) << row;
}

TEST_F(ConsoleStatements, ClsFillsWithTheFillColourAndTheCurrentForeground) {
    rt::color(28, 2, 0, 3);
    // The attribute 0xCC is 0x80 for a foreground above 15, plus background 4 in the next three
    // bits, plus 12, the foreground's low four bits. The character is a space, 0x20.
    rt::cls(0, 12, 1 | 2);  // fill 12 keeps its low three bits: background 4
    for (int32_t column = 1; column <= 80; ++column) ASSERT_EQ(cell(page(), 13, column), 0xCC20);
    rt::cls(0, 0, 1);  // without a fill: the page's background
    // Background 2 in the same bits gives 0xAC.
    EXPECT_EQ(cell(page(), 13, 1), 0xAC20);
}

TEST_F(ConsoleStatements, ClsClearsADeferredBreak) {
    // 80 characters fill row 1, and the break to row 2 is held pending instead of being done.
    print(std::string(80, '-'));
    ASSERT_EQ(page().wrap_pending, 1);
    rt::cls(0, 0, 0);
    EXPECT_EQ(page().wrap_pending, 0);
    print("x");
    // Had the pending break survived, the x would have gone to row 2.
    EXPECT_EQ(row_text(1)[0], 'x');
    EXPECT_EQ(page().cursor_col, 2);
}

TEST_F(ConsoleStatements, ColorStoresTheForegroundAsGivenAndTheBackgroundsLowBits) {
    // Background 9 keeps only its low three bits and is stored as 1.
    rt::color(7, 9, 0, 3);
    EXPECT_EQ(page().bg_color, 1u);
    // Only the foreground bit is passed, so 31 is stored as given and the background stays.
    rt::color(31, 0, 0, 1);
    EXPECT_EQ(page().fg_color, 31u);
    EXPECT_EQ(page().bg_color, 1u);
    rt::color(0, 6, 0, 2);
    EXPECT_EQ(page().fg_color, 31u);
    EXPECT_EQ(page().bg_color, 6u);
    rt::color(99, 99, INT32_MAX, 4);  // the border alone: accepted and ignored
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(page().fg_color, 31u);
    rt::color(99, 99, 99, 0);  // nothing passed: nothing happens
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(page().bg_color, 6u);
}

TEST_F(ConsoleStatements, Locate25IsAcceptedOutsideTheRegion) {
    rt::locate(25, 1, 0, 0, 0, 3);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(page().cursor_row, 25);
    EXPECT_EQ(page().height, 25);
}

TEST_F(ConsoleStatements, Locate26TurnsTheUntouchedScreenInto80x50KeepingTextAndColours) {
    rt::color(14, 1, 0, 3);
    write_every_row();
    // The first locate to row 26 on an untouched screen rebuilds it as 80 x 50 with the 8-row
    // font, then puts the cursor at 26, 3.
    rt::locate(26, 3, 0, 0, 0, 3);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(page().width, 80);
    EXPECT_EQ(page().height, 50);
    EXPECT_EQ(page().font, 8u);
    EXPECT_EQ(page().fg_color, 14u);
    EXPECT_EQ(page().bg_color, 1u);
    EXPECT_EQ(page().cursor_row, 26);
    EXPECT_EQ(page().cursor_col, 3);
    for (int32_t row = 1; row <= 25; ++row) {
        EXPECT_EQ(row_text(row).substr(0, 5), std::string(1, static_cast<char>('a' + row - 1)) + " row") << row;
        // Every old row keeps attribute 0x1E, which is foreground 14 on background 1.
        EXPECT_EQ(cell(page(), row, 1) >> 8, 0x1E) << row;
    }
    EXPECT_TRUE(row_blank(26));
    EXPECT_FALSE(rt::console.auto_tall_screen);
    rt::locate(51, 1, 0, 0, 0, 1);
    // On the 50-row page, row 51 raises error 5 and row 50 is accepted.
    EXPECT_EQ(take_error(), 5u);
    rt::locate(50, 1, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(ConsoleStatements, Locate26IsRefusedOnceTheScreenWasTouched) {
    struct Touch {
        const char* name;
        void (*run)();
    };
    // Each of these counts as touching the screen, even one that sets only the printer width or
    // repeats the current geometry.
    const Touch touches[] = {
        {"WIDTH 80, 25", [] { rt::width(0, 80, 25, 3); }},
        {"WIDTH LPRINT 100", [] { rt::width(2, 100, 0, 1); }},
        {"SCREEN 0, , 0", [] { rt::screen(0, 0, 0, 0, 1 | 4); }},
        {"SCREEN , , 1, 1", [] { rt::screen(0, 0, 1, 1, 4 | 8); }},
    };
    for (const Touch& touch : touches) {
        restart_console();
        touch.run();
        ASSERT_EQ(take_error(), 0u) << touch.name;
        rt::locate(26, 1, 0, 0, 0, 3);
        // The result is error 5, and the page stays 25 rows high.
        EXPECT_EQ(take_error(), 5u) << touch.name;
        EXPECT_EQ(page().height, 25) << touch.name;
    }
    restart_console();
    rt::screen(0, 0, 0, 0, 1);  // plain SCREEN 0 leaves the screen untouched
    rt::locate(26, 1, 0, 0, 0, 3);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(page().height, 50);
}

TEST_F(ConsoleStatements, LocateWithoutCoordinatesKeepsADeferredBreakAsState2) {
    at(3, 1);
    // Eighty characters from row 3 leave a pending break, which csrlin and pos report as row 4,
    // column 1.
    print(std::string(80, '='));
    EXPECT_EQ(rt::csrlin(), 4);
    EXPECT_EQ(rt::pos(0), 1);
    // Only the cursor-visibility bit is passed. The pending break is kept but marked as state 2,
    // and csrlin still reads 4.
    rt::locate(0, 0, 1, 0, 0, 4);
    EXPECT_EQ(page().wrap_pending, 2);
    EXPECT_EQ(page().cursor_visible, 1);
    EXPECT_EQ(rt::csrlin(), 4);
    rt::locate(0, 40, 0, 0, 0, 2);
    // Setting the column alone drops the pending break. The cursor is back on row 3, the row the
    // break was held on, at column 40.
    EXPECT_EQ(page().wrap_pending, 0);
    EXPECT_EQ(rt::pos(0), 40);
    EXPECT_EQ(rt::csrlin(), 3);
}

TEST_F(ConsoleStatements, CsrlinStaysInTheRegionWithADeferredBreakOnItsLastRow) {
    // Whether on row 24 or row 25, a character printed in column 80 leaves a break that csrlin
    // reports as row 24, column 1.
    for (int32_t row : {24, 25}) {
        at(row, 80);
        print("!");
        EXPECT_EQ(rt::csrlin(), 24) << row;
        EXPECT_EQ(rt::pos(0), 1) << row;
    }
}

TEST_F(ConsoleStatements, CursorVisibilityAndShapeApplyToEveryPage) {
    ASSERT_EQ(rt::image_width(9, 1), 80);
    rt::locate(0, 0, 1, 0, 7, 4 | 8 | 16);
    // Table entries of 0 are skipped. Every other page gets the visibility and shape from the one
    // locate with bits 4, 8 and 16.
    for (uint32_t slot : rt::page_table) {
        if (!slot) continue;
        const rt::ScreenImage& p = *rt::image_at(slot);
        EXPECT_EQ(p.cursor_visible, 1);
        EXPECT_EQ(p.cursor_start, 0);
        EXPECT_EQ(p.cursor_end, 7);
    }
    // Passing bit 4 alone hides the cursor on every page but leaves the shape, as page 3's end
    // line of 7 shows.
    rt::locate(0, 0, 0, 0, 0, 4);
    for (uint32_t slot : rt::page_table) {
        if (slot) {
            EXPECT_EQ(rt::image_at(slot)->cursor_visible, 0);
        }
    }
    EXPECT_EQ(page_record(3).cursor_end, 7);
}

TEST_F(ConsoleStatements, ViewPrintSetsTheRegionAndHomesTheCursor) {
    at(10, 10);
    // The cursor moves from 10, 10 to the region's top-left corner, 5, 1.
    rt::view_print(5, 20, 1);
    EXPECT_EQ(page().view_top, 5);
    EXPECT_EQ(page().view_bottom, 20);
    EXPECT_EQ(page().cursor_row, 5);
    EXPECT_EQ(page().cursor_col, 1);
    // Row 4 lies above the region and raises error 5, while row 25 below it is accepted.
    rt::locate(4, 1, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 5u);
    rt::locate(25, 1, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 0u);
    print(std::string(80, '*'));
    ASSERT_EQ(page().wrap_pending, 1);
    // With no bounds, the region becomes rows 1 to 25, the cursor goes home, and the pending break
    // from the row of stars is cleared.
    rt::view_print(0, 0, 0);
    EXPECT_EQ(page().view_top, 1);
    EXPECT_EQ(page().view_bottom, 25);
    EXPECT_EQ(page().cursor_row, 1);
    EXPECT_EQ(page().wrap_pending, 0);
}

TEST_F(ConsoleStatements, WidthRebuildsWithTheFontThatFollowsTheRows) {
    struct Case {
        int32_t columns, rows;
        uint32_t passed;
        int32_t width, height;
        uint32_t font;
    };
    // Up to 42 rows take the 16-row font, 43 to 49 rows the 14-row font, and 50 rows the 8-row
    // font. Widths up to 40 take the double-width odd number, so 40 x 25 gets 17 and 41 x 50 gets
    // 8. A count that is not passed keeps the current one.
    const Case cases[] = {
        {40, 0, 1, 40, 25, 17}, {0, 43, 2, 80, 43, 14}, {0, 42, 2, 80, 42, 16}, {40, 49, 3, 40, 49, 15},
        {41, 50, 3, 41, 50, 8}, {40, 50, 3, 40, 50, 9},  {100, 30, 3, 100, 30, 16}, {1, 1, 3, 1, 1, 17},
    };
    for (const Case& c : cases) {
        restart_console();
        rt::color(14, 1, 0, 3);
        at(5, 5);
        rt::width(0, c.columns, c.rows, c.passed);
        ASSERT_EQ(take_error(), 0u);
        EXPECT_EQ(page().width, c.width);
        EXPECT_EQ(page().height, c.height);
        EXPECT_EQ(page().font, c.font) << c.columns << "x" << c.rows;
        EXPECT_EQ(page().fg_color, 7u);  // colours of a new page
        // The rebuilt page puts the cursor back on row 1 rather than row 5.
        EXPECT_EQ(page().cursor_row, 1);
        EXPECT_FALSE(rt::console.auto_tall_screen);
    }
}

TEST_F(ConsoleStatements, WidthOfTheCurrentGeometryKeepsTheScreen) {
    print("keep me");
    const uint32_t generation = rt::page_set_generation;
    rt::width(0, 80, 25, 3);
    rt::width(0, 80, 0, 1);
    EXPECT_EQ(take_error(), 0u);
    // Asking for the current 80 x 25 rebuilds nothing, so the generation is unchanged and the text
    // stays.
    EXPECT_EQ(rt::page_set_generation, generation);
    EXPECT_EQ(row_text(1).substr(0, 7), "keep me");
}

TEST_F(ConsoleStatements, WidthOnThePrinterSetsOnlyThePrinterWidth) {
    // Device 2 changes only the printer width, and the screen stays 80 columns wide.
    rt::width(2, 132, 0, 1);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(rt::console.printer_width, 132);
    EXPECT_EQ(page().width, 80);
    for (int32_t columns : {1, 255}) {
        rt::width(2, columns, 0, 1);
        EXPECT_EQ(rt::console.printer_width, columns);
    }
}

TEST_F(ConsoleStatements, ScreenZeroOnTheTextScreenDoesNothing) {
    print("still there");
    const ConsoleSnapshot before = ConsoleSnapshot::take();
    rt::screen(0, 0, 0, 0, 1);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(ConsoleSnapshot::take().difference(before), "");
}

TEST_F(ConsoleStatements, ScreenSelectsTheActiveAndVisualPages) {
    // Passing the active page 1 without a visual page makes page 1 the active, source and visual
    // page at once.
    rt::screen(0, 0, 1, 0, 1 | 4);
    EXPECT_EQ(rt::active_page.slot, rt::page_table[1]);
    EXPECT_EQ(rt::source_page.slot, rt::page_table[1]);
    EXPECT_EQ(rt::visual_page.slot, rt::page_table[1]);
    print("on page one");
    // Page 1's cells start at 0xB9000, 0x1000 above page 0's at 0xB8000. The text lands there, and
    // page 0 stays blank.
    EXPECT_EQ(rt::emulated_memory.byte(0xB9000), 'o');
    EXPECT_EQ(rt::emulated_memory.byte(0xB8000), ' ');

    rt::screen(0, 0, 2, 0, 4 | 8);
    EXPECT_EQ(rt::active_page.slot, rt::page_table[2]);
    EXPECT_EQ(rt::visual_page.slot, rt::page_table[0]);

    // Passing only the visual page leaves the active page alone. Page 12 is made on first use, and
    // its image becomes the one shown.
    rt::screen(0, 0, 0, 12, 8);
    EXPECT_EQ(rt::active_page.slot, rt::page_table[2]);
    ASSERT_GT(rt::page_table.size(), 12u);
    EXPECT_EQ(rt::visual_page.slot, rt::page_table[12]);
    EXPECT_EQ(rt::visual_page.image.load(), rt::image_at(rt::page_table[12]));
}

TEST_F(ConsoleStatements, PcopyThereAndBackRestoresEveryCellButNotTheCursor) {
    rt::color(3, 4, 0, 3);
    for (int32_t row = 1; row <= 25; ++row) {
        at(row, 1);
        std::string line;
        // Every cell gets (row * 80 + column) % 256, so all 256 codes appear. literal_controls is
        // on while printing so that control codes are stored as cells too.
        for (int32_t column = 1; column <= 80; ++column) line += static_cast<char>((row * 80 + column) % 256);
        rt::literal_controls = true;
        print(line);
        rt::literal_controls = false;
    }
    const std::vector<uint8_t> cells(rt::emulated_memory.at(0xB8000), rt::emulated_memory.at(0xB8000) + 4000);
    rt::pcopy(0, 1);
    EXPECT_EQ(std::vector<uint8_t>(rt::emulated_memory.at(0xB9000), rt::emulated_memory.at(0xB9000) + 4000), cells);
    at(2, 2);
    // cls puts the cursor at 1, 1, and copying the cells back leaves it there.
    rt::cls(0, 0, 1);
    rt::pcopy(1, 0);
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(std::vector<uint8_t>(rt::emulated_memory.at(0xB8000), rt::emulated_memory.at(0xB8000) + 4000), cells);
    EXPECT_EQ(page().cursor_row, 1);
    EXPECT_EQ(page().cursor_col, 1);
    // The 96 bytes behind page 1's cells are not part of the copy.
    for (uint32_t offset = 0xB9FA0; offset < 0xBA000; offset += 2) EXPECT_EQ(rt::emulated_memory.word(offset), 0x0720);
}

TEST_F(ConsoleStatements, PcopyCreatesPagesOnFirstUseAndTakesHandles) {
    print("copied");
    // Page 9 does not exist yet, so pcopy creates it. Its first cell is 'c' with attribute 7.
    rt::pcopy(0, 9);
    EXPECT_EQ(take_error(), 0u);
    ASSERT_GT(rt::page_table.size(), 9u);
    EXPECT_EQ(cell(page_record(9), 1, 1), 0x0763);

    const uint32_t slot = rt::image_new_text(80, 25, 16);
    // A negated slot names an image, so the copy reaches the new image. The sixth letter of
    // "copied", 'd', lands in column 6.
    rt::pcopy(9, -static_cast<int32_t>(slot));
    EXPECT_EQ(take_error(), 0u);
    EXPECT_EQ(cell(*rt::image_at(slot), 1, 6), 0x0764);
    // Copying a page or an image onto itself raises no error.
    rt::pcopy(3, 3);
    rt::pcopy(-static_cast<int32_t>(slot), -static_cast<int32_t>(slot));
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(ConsoleStatements, WidthAndHeightOfPagesAndImages) {
    EXPECT_EQ(rt::image_width(0, 0), 80);
    EXPECT_EQ(rt::image_height(0, 0), 25);
    const uint32_t slot = rt::image_new_text(33, 7, 16);
    // With 1 as the second argument, a negated slot reads that image's own 33 x 7.
    EXPECT_EQ(rt::image_width(-static_cast<int32_t>(slot), 1), 33);
    EXPECT_EQ(rt::image_height(-static_cast<int32_t>(slot), 1), 7);
    rt::width(0, 40, 50, 3);
    // After WIDTH 40, 50, pages 5 and 200 both report the new geometry, and neither raises an
    // error.
    EXPECT_EQ(rt::image_width(5, 1), 40);
    EXPECT_EQ(rt::image_height(200, 1), 50);
    EXPECT_EQ(take_error(), 0u);
}

TEST_F(ConsoleStatements, KeyOnDrawsTenLabelsOnThe80ColumnScreenAndKeyOffClearsThem) {
    rt::soft_key_texts[1] = "LIST";
    rt::soft_key_texts[2] = "RUN\r";
    rt::soft_key_texts[10] = "A LONG KEY TEXT";
    rt::soft_key_texts[30] = "ELEVEN";
    rt::color(2, 0, 0, 3);
    at(3, 3);
    // The labels go on row 25 in eight-column slots, ten of them on 80 columns, while the cursor
    // stays at 3, 3.
    rt::key_on();
    // Number in the current colours (2 on 0), text in reverse video (0 on 7), last column blank.
    const uint16_t n = 0x0200, r = 0x7000;
    const uint16_t expected[16] = {
        n | '1', r | 'L', r | 'I', r | 'S', r | 'T', r | ' ', r | ' ', n | ' ',
        n | '2', r | 'R', r | 'U', r | 'N', r | 27,  r | ' ', r | ' ', n | ' ',
    };
    for (int32_t column = 1; column <= 16; ++column) EXPECT_EQ(cell(page(), 25, column), expected[column - 1]) << column;
    // Key 3 has no text, so its slot holds only the number.
    EXPECT_EQ(row_text(25).substr(16, 8), "3       ");
    // Key 10's two-digit number leaves five columns, so its text is cut to "A LON" and the slot's
    // last column stays blank.
    EXPECT_EQ(row_text(25).substr(72, 8), "10A LON ");
    EXPECT_EQ(cell(page(), 25, 75) >> 8, 0x70);
    EXPECT_EQ(page().cursor_row, 3);
    EXPECT_EQ(page().cursor_col, 3);

    // KEY OFF blanks row 25 with spaces in the current colours, 2 on 0.
    rt::key_off();
    EXPECT_TRUE(row_blank(25));
    EXPECT_EQ(cell(page(), 25, 1), 0x0220);
}

TEST_F(ConsoleStatements, KeyOnShowsTheKeyNumberWhateverTheSlotWidth) {
    rt::soft_key_texts[1] = "LIST";
    rt::width(0, 1, 0, 1);
    rt::key_on();
    EXPECT_EQ(row_text(25), "1");
    rt::width(0, 3, 0, 1);
    EXPECT_EQ(row_text(25), "1L ") << "the label still leaves the slot's last column blank";
}

TEST_F(ConsoleStatements, TheKeyBarReturnsAfterClsAndWidthButNotAfterCls2) {
    rt::key_on();
    // cls 2 does not touch row 25, so the bar remains. cls with no method clears row 25 and then
    // draws the bar again.
    rt::cls(2, 0, 1);
    EXPECT_EQ(row_text(25)[0], '1');
    rt::cls(0, 0, 0);
    EXPECT_EQ(row_text(25)[0], '1');
    rt::width(0, 40, 0, 1);
    // WIDTH 40 gives five slots, and with no key texts set, each shows only its number.
    EXPECT_EQ(row_text(25), "1       2       3       4       5       ");
}

TEST_F(ConsoleStatements, KeyOnAndKeyOffDrawOnlyWhenTheStateChanges) {
    rt::key_on();
    at(25, 1);
    print("over the bar");
    // The bar is already on, so KEY ON again does not redraw over the printed text. Likewise, KEY
    // OFF while off leaves row 25 alone.
    rt::key_on();
    EXPECT_EQ(row_text(25).substr(0, 12), "over the bar");
    rt::key_off();
    EXPECT_TRUE(row_blank(25));
    at(25, 1);
    print("after the bar");
    rt::key_off();
    EXPECT_EQ(row_text(25).substr(0, 13), "after the bar");
    rt::key_on();
    EXPECT_EQ(row_text(25)[0], '1');
}

TEST_F(ConsoleStatements, StatementsDoNothingWhileAnErrorIsPending) {
    print("text");
    const ConsoleSnapshot before = ConsoleSnapshot::take();
    // While error 9 is pending, every statement below leaves the console alone, and csrlin, pos
    // and the size functions answer 0.
    rt::raise_error(9);
    rt::cls(0, 0, 0);
    rt::color(1, 2, 0, 3);
    rt::locate(26, 1, 1, 0, 7, 31);
    rt::view_print(3, 4, 1);
    rt::width(0, 40, 50, 3);
    rt::screen(0, 0, 1, 1, 15);
    rt::pcopy(1, 0);
    rt::key_on();
    EXPECT_EQ(rt::csrlin(), 0);
    EXPECT_EQ(rt::pos(0), 0);
    EXPECT_EQ(rt::image_width(0, 0), 0);
    EXPECT_EQ(rt::image_height(0, 0), 0);
    // The pending error is still 9, not replaced by any error of these statements, and the
    // snapshot finds no change.
    EXPECT_EQ(take_error(), 9u);
    EXPECT_EQ(ConsoleSnapshot::take().difference(before), "");
}

}  // namespace
}  // namespace console_test
