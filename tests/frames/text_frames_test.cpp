// Frames of text pages, pixel for pixel against the picture drawn straight from the glyph bytes and
// the palette: the first frame, single changes, blinking, the cursor, the fonts and the palette.
#include <algorithm>

#include "frames/frame_slots.h"
#include "frames_fixture.h"
#include "reference_picture.h"
#include "support/scripted_message_box.h"

namespace frames_test {
namespace {

using console_test::Text;

constexpr uint32_t black = 0xFF000000;
constexpr uint32_t light_grey = 0xFFAAAAAA;
constexpr uint32_t yellow = 0xFFFFFF55;
constexpr uint32_t blink_off = 8;  // a frame count with bit 3 set

class TextFrames : public FramesTest {
protected:
    // This draws the visual page, which can differ from page(), the page written to, once the
    // pages are switched.
    static std::vector<uint32_t> reference(uint32_t frame_counter = 0) {
        return reference_picture(*rt::visual_page.image.load(), frame_counter);
    }
    // The pixels in which two frames of the same size differ, as (x, y).
    static std::vector<std::pair<int32_t, int32_t>> differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int32_t width) {
        std::vector<std::pair<int32_t, int32_t>> found;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) found.emplace_back(static_cast<int32_t>(i % width), static_cast<int32_t>(i / width));
        }
        return found;
    }
};

// 80 columns of 8 pixels by 25 rows of 16 pixels gives 640 x 400; the first attempt takes number
// 1.
TEST_F(TextFrames, TheFirstFrameOfTheBlankScreenIsBlack640x400) {
    const std::vector<uint32_t> first = frame();
    ASSERT_EQ(first.size(), 640u * 400u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](uint32_t p) { return p == black; }));
    const display::DisplayFrame* shown = newest_slot();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 640);
    EXPECT_EQ(shown->height, 400);
    EXPECT_EQ(shown->number, 1);
    EXPECT_EQ(display::frame_slots.last_published_frame, 1);
}

TEST_F(TextFrames, OnePrintedCharacterChangesExactlyOneCell) {
    print("Marrowgate", 1);
    const std::vector<uint32_t> before = frame();
    ASSERT_EQ(before, reference());
    at(5, 10);
    print("A");
    const std::vector<uint32_t> after = frame();
    ASSERT_EQ(after, reference());
    const auto changed = differences(before, after, 640);
    ASSERT_FALSE(changed.empty());
    for (auto [x, y] : changed) {
        // Row 5, column 10 of the 8 x 16 cells covers x 72 to 79 (9 * 8) and y 64 to 79 (4 * 16).
        EXPECT_TRUE(x >= 72 && x < 80 && y >= 64 && y < 80) << x << "," << y;
    }
    // The A of the 8 x 16 font in light grey: its top rows are blank, row 2 has the apex.
    const uint8_t* glyph = rt::font_8x16_glyphs + 'A' * 128;
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            // Each glyph takes 128 bytes, one byte per pixel with 8 per row, so glyph[y * 8 + x]
            // is the pixel at x, y.
            EXPECT_EQ(after[(64 + y) * 640 + 72 + x], glyph[y * 8 + x] ? light_grey : black) << x << "," << y;
        }
    }
}

TEST_F(TextFrames, ABlinkingCharacterVanishesWhileBit3OfTheFrameCountIsSet) {
    rt::color(30, 0, 0, 1);  // yellow + 16 on black: attribute 0x8E
    print("X");
    ASSERT_EQ(console_test::cell(page(), 1, 1), 0x8E00 | 'X');
    const std::vector<uint32_t> on = frame(0);
    ASSERT_EQ(on, reference(0));
    // When the character is on, exactly the glyph's set bytes show in yellow, and everything else
    // is the black background.
    EXPECT_EQ(std::count(on.begin(), on.end(), yellow), std::count_if(rt::font_8x16_glyphs + 'X' * 128, rt::font_8x16_glyphs + 'X' * 128 + 128, [](uint8_t b) { return b != 0; }));
    // With bit 3 set, the blinking cell shows only its background, so the whole frame is black.
    const std::vector<uint32_t> off = frame(blink_off);
    ASSERT_EQ(off, reference(blink_off));
    EXPECT_TRUE(std::all_of(off.begin(), off.end(), [](uint32_t p) { return p == black; }));
    // 16 has bit 3 clear, so the phase turns back; that turn by itself is enough to make a frame.
    EXPECT_EQ(frame(16), on) << "the next half of the cycle shows it again";
}

TEST_F(TextFrames, TheCursorCoversTheRowsItsShapeSelects) {
    struct Case {
        int32_t start, end;
        int32_t columns, rows;  // the geometry, which chooses the font
        int32_t first, last;    // the cell rows covered
    };
    const Case cases[] = {
        {4, 4, 80, 25, 14, 14},  // the default underline on the 16-row font
        {0, 7, 80, 25, 0, 15},   // from row 0 to the bottom
        {6, 7, 80, 25, 13, 14},  // two lines ending at row 14
        {5, 12, 80, 25, 8, 15},  // the lower half
        {4, 4, 80, 50, 7, 7},    // the 8-row font's underline is its last row
        {0, 0, 80, 25, 0, 0},
        {3, 0, 80, 25, 1, 0},    // nothing
    };
    for (const Case& c : cases) {
        // Each case starts on a fresh console and an empty ring, so frame() always finds a free
        // slot and a first frame.
        console_test::restart_console();
        reset_frames();
        if (c.rows != 25) rt::width(0, c.columns, c.rows, 3);
        // The cell at row 3, column 7 starts at x 48 (6 * 8) and y 2 * h, which is where the
        // checks below look.
        at(3, 7);
        rt::locate(0, 0, 1, c.start, c.end, 28);
        // 25 rows use the 16-row font; the only other geometry here, 50 rows, uses the 8-row font.
        const int32_t h = c.rows == 25 ? 16 : 8;
        const std::vector<uint32_t> shown = frame(blink_off);
        ASSERT_EQ(shown, reference(blink_off)) << c.start << "-" << c.end;
        for (int32_t y = 0; y < h; ++y) {
            const bool covered = y >= c.first && y <= c.last;
            for (int32_t x = 0; x < 8; ++x) {
                EXPECT_EQ(shown[(2 * h + y) * 640 + 48 + x], covered ? light_grey : black) << c.start << "-" << c.end << " row " << y;
            }
        }
        // 16 clears bit 3, which hides the cursor on an otherwise blank page. The phase change
        // still has to produce a frame, which is why its size is checked before its colour.
        const std::vector<uint32_t> hidden = frame(16);
        ASSERT_EQ(hidden.size(), 640u * 400u) << c.start << "-" << c.end << ": no frame of the off phase";
        EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](uint32_t p) { return p == black; })) << "the off phase has no cursor";
    }
}

TEST_F(TextFrames, AMovedCursorLeavesItsOldCellInTheSameFrame) {
    rt::locate(2, 2, 1, 0, 0, 7);
    ASSERT_EQ(frame(blink_off), reference(blink_off));
    at(10, 40);
    const std::vector<uint32_t> moved = frame(blink_off);
    ASSERT_EQ(moved, reference(blink_off));
    // Row 14 of the old cell (row 2, column 2: y 16 + 14, x 8) has gone back to black, while the
    // same row of the cell at row 10, column 40 (y 9 * 16 + 14, x 39 * 8) now carries the cursor.
    EXPECT_EQ(moved[(16 + 14) * 640 + 8], black);
    EXPECT_EQ(moved[(9 * 16 + 14) * 640 + 39 * 8], light_grey);
    rt::locate(0, 0, 0, 0, 0, 4);
    EXPECT_EQ(frame(blink_off), reference(blink_off)) << "hiding the cursor takes it away at once";
}

TEST_F(TextFrames, ADeferredBreakAfterLocateShowsTheCursorOnTheNextRow) {
    rt::locate(0, 0, 1, 0, 0, 4);
    at(5, 1);
    print(std::string(80, 'w'));
    // 80 characters end on the last column, so the line break is held back (1). The bare LOCATE
    // then turns that into 2, and the cursor is drawn at the start of the next row.
    ASSERT_EQ(page().wrap_pending, 1);
    rt::locate(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(page().wrap_pending, 2);
    const std::vector<uint32_t> shown = frame(blink_off);
    ASSERT_EQ(shown, reference(blink_off));
    EXPECT_EQ(shown[(5 * 16 + 14) * 640 + 0], light_grey) << "row 6, column 1";

    at(25, 1);
    print(std::string(80, 'z'));
    rt::locate(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(page().wrap_pending, 2);
    // 24 still has bit 3 set, so the cursor phase matches reference(blink_off) even though the
    // count differs.
    const std::vector<uint32_t> last_row = frame(blink_off + 16);
    ASSERT_EQ(last_row, reference(blink_off));
    // On the last row there is no next row to move to, so the cursor stays in column 80: x 79 * 8
    // + 3, underline row 14.
    EXPECT_EQ(last_row[(24 * 16 + 14) * 640 + 79 * 8 + 3], light_grey) << "on the last row it stays on the last column";
}

TEST_F(TextFrames, EveryFontAndGeometryMatchesItsGlyphs) {
    struct Case {
        int32_t columns, rows;
        uint32_t font;
        int32_t width, height;
    };
    // The sizes follow from the fonts. For example, font 14 is 8 x 14, so 80 x 43 gives 640 x 602;
    // font 15 is 16 x 14, so 40 x 43 gives 640 x 602; and 100 x 30 with the 8 x 16 font gives 800
    // x 480.
    const Case cases[] = {
        {80, 43, 14, 640, 602}, {40, 25, 17, 640, 400}, {80, 50, 8, 640, 400},
        {40, 50, 9, 640, 400},  {40, 43, 15, 640, 602}, {100, 30, 16, 800, 480},
    };
    for (const Case& c : cases) {
        console_test::restart_console();
        reset_frames();
        rt::width(0, c.columns, c.rows, 3);
        ASSERT_EQ(page().font, c.font);
        rt::color(14, 1, 0, 3);
        // The bytes below 32 and above 127 are drawn as glyphs like any other character.
        print("Quillon & Marrowgate \x01\x02\xDB\xB0", 1);
        rt::color(12, 4, 0, 3);
        // Starting two columns before the end, "end" fills the last three cells of the last row.
        at(c.rows, c.columns - 2);
        print("end");
        const std::vector<uint32_t> shown = frame();
        ASSERT_EQ(shown.size(), static_cast<size_t>(c.width) * c.height) << c.font;
        EXPECT_EQ(shown, reference()) << c.font;
    }
}

TEST_F(TextFrames, DoubleWidthFontsDrawEveryGlyphPixelTwice) {
    rt::width(0, 40, 25, 3);
    print("#");
    const std::vector<uint32_t> shown = frame();
    ASSERT_EQ(shown.size(), 640u * 400u);
    const uint8_t* glyph = rt::font_8x16_glyphs + '#' * 128;
    for (int32_t y = 0; y < 16; ++y) {
        // The 40-column font is 16 pixels wide, so glyph column x / 2 covers pixels x and x + 1.
        for (int32_t x = 0; x < 16; ++x) EXPECT_EQ(shown[y * 640 + x], glyph[y * 8 + x / 2] ? light_grey : black);
    }
}

TEST_F(TextFrames, Font14IsRows1To14OfThe16RowGlyph) {
    rt::width(0, 80, 43, 3);
    print("g");
    const std::vector<uint32_t> shown = frame();
    ASSERT_EQ(shown.size(), 640u * 602u);
    const uint8_t* glyph = rt::font_8x16_glyphs + 'g' * 128;
    for (int32_t y = 0; y < 14; ++y) {
        // The 14-row font skips row 0 of the 16-row glyph, so pixel row y comes from glyph row y +
        // 1.
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(shown[y * 640 + x], glyph[(y + 1) * 8 + x] ? light_grey : black);
    }
}

// The frame that production copies as its base is scribbled over: only cells drawn again lose the
// scribble, so what is left shows which cells were drawn.
TEST_F(TextFrames, APaletteChangeRedrawsEveryCell) {
    print("palette", 1);
    ASSERT_FALSE(frame().empty());
    display::DisplayFrame* shown = const_cast<display::DisplayFrame*>(newest_slot());
    // This fills the shown slot, which is the one the next attempt copies from, so any pixel that
    // keeps the value was not redrawn.
    std::fill_n(shown->pixels, 640 * 400, 0x12345678u);
    at(20, 20);
    print("*");
    const std::vector<uint32_t> one_cell = frame();
    // The changed cell, and the cells the (hidden) cursor left and moved to.
    EXPECT_EQ(std::count(one_cell.begin(), one_cell.end(), 0x12345678u), 640 * 400 - 3 * 8 * 16) << "only changed cells are drawn";

    // Every cell's colours come from the palette, so this change has to redraw all of them and
    // remove the rest of the scribble.
    page().palette[0] = 0x7F102030;  // any alpha is taken as it is
    const std::vector<uint32_t> recoloured = frame();
    ASSERT_EQ(recoloured, reference());
    // The top-left pixel shows palette entry 0 with its 0x7F alpha kept unchanged.
    EXPECT_EQ(recoloured[0], 0x7F102030u);
}

TEST_F(TextFrames, AnUnchangedPageMakesNoFrameUntilTheBlinkPhaseTurns) {
    ASSERT_FALSE(frame(0).empty());
    // Counts 1 and 7 have bit 3 clear, the same phase as 0, and nothing changed, so both attempts
    // are dropped.
    EXPECT_TRUE(frame(1).empty());
    EXPECT_TRUE(frame(7).empty());
    // Attempts 1, 2 and 3 each took a number, so the next one is 4.
    EXPECT_EQ(display::frame_slots.last_published_frame, 3) << "a dropped attempt publishes its number too";
    EXPECT_EQ(display::frame_slots.next_frame_number, 4);
    // 8 turns the phase, which brings a frame; 9 stays in the same phase, so its attempt is
    // dropped again.
    EXPECT_FALSE(frame(8).empty());
    EXPECT_TRUE(frame(9).empty());
    // A dropped attempt has to hand back the slot it took for building.
    for (const display::DisplayFrame& slot : display::frame_slots.slots) EXPECT_NE(slot.state, display::frame_building);
}

TEST_F(TextFrames, WithoutAFrameToCopyTheChangeIsDrawnInFullAfterAnAlert) {
    test_support::ScriptedMessageBox boxes;
    ASSERT_FALSE(frame().empty());
    // Freeing every slot leaves production nothing to copy, so it has to draw the whole page.
    for (display::DisplayFrame& slot : display::frame_slots.slots) slot.state = display::frame_free;
    print("lost");
    EXPECT_EQ(frame(), reference());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Text Screen Update: Failed to locate previous frame's data for comparison");
    EXPECT_EQ(boxes.shown[0].title, "Alert");
}

TEST_F(TextFrames, WithNoSlotToTakeTheAttemptEndsAfterAnAlertAndAcknowledgesNothing) {
    test_support::ScriptedMessageBox boxes;
    // With every slot on screen there is no free or ready slot, so take_frame_slot finds none.
    for (display::DisplayFrame& slot : display::frame_slots.slots) slot.state = display::frame_on_screen;
    // -1 is a marker here: a frame that got shown would set it to 0, as the hidden-screen test
    // shows.
    rt::flags.autodisplay = -1;
    display::produce_frame();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Software frame buffer: Failed to find available frame");
    EXPECT_EQ(boxes.shown[0].title, "Alert");
    EXPECT_EQ(display::frame_slots.last_published_frame, 0);
    EXPECT_EQ(rt::flags.autodisplay, -1);
}

TEST_F(TextFrames, WhileThePagesAreRebuiltNoFrameIsMadeAndTheRebuildIsGranted) {
    rt::flags.screen_change_pause = 1;
    display::produce_frame();
    // The first call grants the rebuild by raising the pause from 1 to 2; while the pause stays
    // non-zero, no frame is made.
    EXPECT_EQ(rt::flags.screen_change_pause, 2);
    display::produce_frame();
    EXPECT_EQ(display::frame_slots.last_published_frame, 0);
    EXPECT_EQ(newest_slot(), nullptr);
    rt::flags.screen_change_pause = 0;
    EXPECT_EQ(frame(), reference());
}

TEST_F(TextFrames, AHiddenScreenMakesNoFrameAndChangesNothing) {
    rt::flags.screen_hidden = 1;
    rt::flags.autodisplay = -1;
    display::produce_frame();
    // A hidden screen does not even take a frame number, unlike a dropped attempt.
    EXPECT_EQ(display::frame_slots.next_frame_number, 1);
    EXPECT_EQ(rt::flags.autodisplay, -1);
    rt::flags.screen_hidden = 0;
    display::produce_frame();
    EXPECT_EQ(rt::flags.autodisplay, 0) << "the first frame shown acknowledges";
}

TEST_F(TextFrames, ARebuiltPageSetIsDrawnInFull) {
    // 40 x 50 and 80 x 25 have the same cell bytes and the same frame size.
    rt::width(0, 40, 50, 3);
    ASSERT_FALSE(frame().empty());
    display::DisplayFrame* shown = const_cast<display::DisplayFrame*>(newest_slot());
    std::fill_n(shown->pixels, 640 * 400, 0x12345678u);
    // The cell bytes and the frame size stay the same, so only the rebuild itself can cause a full
    // draw that clears the scribble.
    rt::width(0, 80, 25, 3);
    EXPECT_EQ(frame(), reference());
}

TEST_F(TextFrames, AnotherVisiblePageIsDrawnFromItsOwnCells) {
    print("page zero");
    ASSERT_FALSE(frame().empty());
    rt::screen(0, 0, 1, 1, 12);
    print("page one");
    rt::screen(0, 0, 1, 0, 12);
    // Only page 1 was written, and with the last argument at 0 page 0 is still the one shown and
    // has not changed.
    EXPECT_TRUE(frame().empty()) << "page 0 is still shown";
    rt::screen(0, 0, 0, 1, 12);
    // Once page 1 is shown, the frame has to come from its cells, not from page 0's.
    EXPECT_EQ(frame(), reference());
}

TEST_F(TextFrames, APageWrittenBeforeTheLastFrameIsDrawnWhenItBecomesVisible) {
    // The same length on both pages leaves both cursors in the same cell.
    print("page zero");
    rt::screen(0, 0, 1, 0, 12);
    print("page one!");
    ASSERT_FALSE(frame().empty());
    // A second attempt straight away finds no change on the shown page and no blink turn.
    ASSERT_TRUE(frame().empty()) << "nothing was written since";
    // No cell is written from here on: only the page shown changes.
    rt::screen(0, 0, 1, 1, 12);
    // No cell was written since the last frame, so only the switch of visible page can cause page
    // 1 to be drawn.
    EXPECT_EQ(frame(), reference());
}

}  // namespace
}  // namespace frames_test
