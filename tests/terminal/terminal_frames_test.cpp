/*
 * Checks produce_terminal_frame and take_new_page against a console fixture. Producing a frame
 * snapshots page record 0 into a PageSnapshot only when the page changed, and take_new_page hands
 * that snapshot over once, returning false when nothing new is waiting. The snapshot holds the
 * cells as character and attribute bytes, the palette and a zero-based cursor. Frame production
 * also follows the runtime's shared flags: it acknowledges a request to stop automatic frames,
 * grants a screen change pause without handing over a page, and does nothing while the screen is
 * hidden.
 */
#include "terminal/terminal_frames.h"

#include <gtest/gtest.h>

#include "runtime/console/console_fixture.h"
#include "runtime/console/page_cells.h"

namespace terminal {
namespace {

class TerminalFrames : public console_test::ConsoleTest {
protected:
    void SetUp() override {
        console_test::ConsoleTest::SetUp();
        // Takes any page already waiting after fixture setup, so each test sees only the frames it
        // produces itself.
        PageSnapshot drained;
        take_new_page(drained);
    }
    static rt::ScreenImage& page() { return console_test::page_record(0); }
};

TEST_F(TerminalFrames, AChangedPageIsHandedOverOnceWithItsCellsColoursAndCursor) {
    rt::store_cell(rt::cell_at(page(), 3, 5), rt::text_cell('Q', 0x1E));
    page().cursor_row = 4;
    page().cursor_col = 7;
    produce_terminal_frame();
    PageSnapshot got;
    ASSERT_TRUE(take_new_page(got));
    EXPECT_EQ(got.columns, 80);
    EXPECT_EQ(got.rows, 25);
    // Row 3, column 5 (1-based) is cell (2 * 80 + 4) = 164, so its bytes start at index 328.
    const size_t i = ((3 - 1) * 80 + (5 - 1)) * 2;
    EXPECT_EQ(got.cells[i], 'Q');
    EXPECT_EQ(got.cells[i + 1], 0x1E);
    EXPECT_EQ(got.cells[0], ' ');
    EXPECT_EQ(got.cells[1], 0x07);
    // Zero-based, from the page's 1-based row 4, column 7.
    EXPECT_EQ(got.cursor.row, 3);
    EXPECT_EQ(got.cursor.column, 6);
    EXPECT_EQ(got.palette[1], page().palette[1]);

    produce_terminal_frame();
    // A frame from an unchanged page hands nothing over.
    EXPECT_FALSE(take_new_page(got)) << "an unchanged page is not handed over again";
    rt::store_cell(rt::cell_at(page(), 25, 80), rt::text_cell('Z', 0x8F));
    produce_terminal_frame();
    ASSERT_TRUE(take_new_page(got));
    EXPECT_EQ(got.cells[(24 * 80 + 79) * 2], 'Z');
    EXPECT_EQ(got.cells[(24 * 80 + 79) * 2 + 1], 0x8F);
}

TEST_F(TerminalFrames, ADeferredBreakShowsTheCursorAtTheNextRowsStart) {
    // Column 80 is the last column, and wrap_pending marks a line break not yet taken.
    page().cursor_row = 10;
    page().cursor_col = 80;
    page().wrap_pending = 2;
    produce_terminal_frame();
    PageSnapshot got;
    ASSERT_TRUE(take_new_page(got));
    // Row 10 (1-based) is zero-based 9, so the reported row 10 is the start of the next row.
    EXPECT_EQ(got.cursor.row, 10);
    EXPECT_EQ(got.cursor.column, 0);
}

TEST_F(TerminalFrames, KeepsTheHandshakesOfFrameProduction) {
    // _DISPLAY's request to stop automatic frames is acknowledged by the attempt.
    rt::flags.autodisplay = -1;
    produce_terminal_frame();
    // Changes from -1 to 0.
    EXPECT_EQ(rt::flags.autodisplay.load(), 0);
    PageSnapshot got;
    take_new_page(got);
    // A page rebuild asking for the display is granted, and no page is taken meanwhile.
    rt::store_cell(rt::cell_at(page(), 1, 1), rt::text_cell('R', 0x07));
    rt::flags.screen_change_pause = 1;
    produce_terminal_frame();
    // Changes from 1 to 2, and the changed cell stays pending rather than being taken.
    EXPECT_EQ(rt::flags.screen_change_pause.load(), 2);
    EXPECT_FALSE(take_new_page(got));
    rt::flags.screen_change_pause = 0;
    // Hidden: nothing at all, not even the acknowledgement.
    rt::flags.screen_hidden = 1;
    rt::flags.autodisplay = -1;
    produce_terminal_frame();
    // While hidden, even the -1 request stays unacknowledged.
    EXPECT_EQ(rt::flags.autodisplay.load(), -1);
    EXPECT_FALSE(take_new_page(got));
    rt::flags.screen_hidden = 0;
    produce_terminal_frame();
    ASSERT_TRUE(take_new_page(got));
    // The 'R' stored before the pause and the hidden spell is handed over once the screen is
    // shown, so the change was kept rather than lost.
    EXPECT_EQ(got.cells[0], 'R');
}

}  // namespace
}  // namespace terminal
