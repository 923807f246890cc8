/*
 * Checks PageWriter, which turns a page of two-byte cells into the terminal output that brings the
 * screen up to date. Each test builds a PageView over a byte vector and lets the writer append to
 * a string. The test then either feeds that string to TerminalScreen, a model terminal with
 * autowrap off, and compares the modelled screen with the page, or inspects the bytes directly.
 * The writer keeps what it last drew: the first write draws every cell, later writes send only
 * changed cells and cursor state, and after invalidate the next write draws everything again.
 */
#include "terminal/page_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/terminal_screen.h"

namespace terminal {
namespace {

using test_support::TerminalScreen;

// The front end's terminal: autowrap off, the page's size.
TerminalScreen terminal_of(const PageView& page) { return TerminalScreen(page.columns, page.rows, false); }

// cells points into the vector's storage, so the vector must outlive the view and must not be
// resized while the view is used. Each cell is a character byte followed by an attribute byte.
PageView view(const std::vector<uint8_t>& page, int32_t columns = 80, int32_t rows = 25) {
    PageView v;
    v.columns = columns;
    v.rows = rows;
    v.cells = page.data();
    v.palette = test_support::vga_palette;
    return v;
}

// Feeds the bytes and expects the terminal to show the page.
void expect_shows(TerminalScreen& screen, const std::string& bytes, const PageView& page, ColourDepth depth) {
    // A sequence the model terminal cannot read stops the check at once; an empty
    // screen_difference means every cell matches the page at that colour depth.
    ASSERT_TRUE(screen.feed(bytes)) << screen.problem();
    EXPECT_EQ(test_support::screen_difference(screen, page, depth), "");
}

// Arguments are the start and end scan lines; the pairs shown fix the shape for each case,
// including an end before the start giving none.
TEST(PageWriter, CursorShapeFromTheScanLines) {
    EXPECT_EQ(cursor_shape(4, 4), CursorShape::underline);    // the start-up cursor: one line
    EXPECT_EQ(cursor_shape(6, 7), CursorShape::underline);    // two lines at the bottom
    EXPECT_EQ(cursor_shape(0, 7), CursorShape::block);        // the whole cell
    EXPECT_EQ(cursor_shape(5, 12), CursorShape::block);       // the lower half
    EXPECT_EQ(cursor_shape(0, 0), CursorShape::underline);    // line 0 only
    EXPECT_EQ(cursor_shape(5, 0), CursorShape::none);         // no line at all
}

TEST(PageWriter, FirstWriteDrawsEveryCellThenOnlyChanges) {
    std::vector<uint8_t> page(80 * 25 * 2);
    for (size_t i = 0; i < page.size(); i += 2) page[i] = ' ', page[i + 1] = 0x08;
    PageWriter writer(ColourDepth::ansi16);
    TerminalScreen screen = terminal_of(view(page));
    std::string out;
    writer.write(view(page), out);
    expect_shows(screen, out, view(page), ColourDepth::ansi16);

    // A fixed seed makes the 200 rounds repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Every fifth round changes 400 cells; the others change round % 7 cells. For example,
        // round 14 gives 14 % 5 = 4 and 14 % 7 = 0, so it changes nothing and its output must be
        // empty.
        const int changes = round % 5 == 0 ? 400 : round % 7;
        for (int k = 0; k < changes; ++k) {
            // Cells may be picked twice, or set to their old value, so a round can change fewer
            // cells than counted.
            const size_t cell = random() % (80 * 25);
            page[cell * 2] = static_cast<uint8_t>(random());
            page[cell * 2 + 1] = static_cast<uint8_t>(random());
        }
        out.clear();
        writer.write(view(page), out);
        SCOPED_TRACE(round);
        expect_shows(screen, out, view(page), ColourDepth::ansi16);
        if (changes == 0) {
            EXPECT_EQ(out, "") << "an unchanged page writes nothing";
        }
    }
}

TEST(PageWriter, AsciiTerminalGetsOnlyAsciiBytes) {
    std::vector<uint8_t> page(80 * 25 * 2);
    // Cell n holds character n mod 256, so every byte value from 0 to 255 appears on the page,
    // control and high bytes included.
    for (size_t i = 0; i < page.size(); i += 2) page[i] = static_cast<uint8_t>(i / 2), page[i + 1] = 0x07;
    // A box's top edge and "Cafe" with its e acute on the last row.
    const uint8_t edge[] = {201, 205, 205, 187, ' ', 'C', 'a', 'f', 130};
    // Row 24 is the last of 25. The nine cells from its start hold the box edge, a space, then
    // "Caf" and the e acute.
    for (size_t i = 0; i < sizeof edge; ++i) page[(24 * 80 + i) * 2] = edge[i];
    PageWriter writer(ColourDepth::ansi16, CharacterSet::ascii);
    std::string out;
    writer.write(view(page), out);
    for (const char c : out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "byte " << int(static_cast<unsigned char>(c));
    // Those nine cells come out as the nine ASCII characters "+==+ Cafe".
    EXPECT_NE(out.find("+==+ Cafe"), std::string::npos);
}

TEST(PageWriter, OneChangedCellCostsAFewBytes) {
    std::vector<uint8_t> page(80 * 25 * 2);
    for (size_t i = 0; i < page.size(); i += 2) page[i] = 'x', page[i + 1] = 0x1E;
    PageWriter writer(ColourDepth::direct);
    std::string out;
    writer.write(view(page), out);
    // Because of cursor moves and attribute sequences, a full draw of 2000 cells takes more than
    // 2000 bytes.
    EXPECT_GT(out.size(), 80u * 25u) << "the first write draws every cell";
    page[(10 * 80 + 40) * 2] = 'y';
    out.clear();
    writer.write(view(page), out);
    // A cursor move (ESC [ 11 ; 41 H) and the character: the attribute is already set.
    EXPECT_EQ(out, "\x1b[11;41Hy");
}

TEST(PageWriter, CursorPlacedShapedAndHidden) {
    std::vector<uint8_t> page(80 * 25 * 2, 0);
    PageWriter writer(ColourDepth::ansi16);
    PageView v = view(page);
    TerminalScreen screen = terminal_of(v);
    std::string out;
    v.cursor_visible = true;
    v.cursor_row = 1;
    v.cursor_column = 32;
    v.cursor_shape = CursorShape::underline;
    writer.write(v, out);
    ASSERT_TRUE(screen.feed(out)) << screen.problem();
    EXPECT_TRUE(screen.cursor_on());
    // The model reports underline as shape 3 and block as 1.
    EXPECT_EQ(screen.shape(), 3);
    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 32);
    v.cursor_shape = CursorShape::block;
    v.cursor_column = 33;
    out.clear();
    writer.write(v, out);
    ASSERT_TRUE(screen.feed(out)) << screen.problem();
    EXPECT_EQ(screen.shape(), 1);
    EXPECT_EQ(screen.column(), 33);
    v.cursor_visible = false;
    out.clear();
    writer.write(v, out);
    ASSERT_TRUE(screen.feed(out)) << screen.problem();
    EXPECT_FALSE(screen.cursor_on());
    out.clear();
    // A second write with the cursor still hidden and no cell changed sends nothing, so cursor
    // state is also compared with the last write.
    writer.write(v, out);
    EXPECT_EQ(out, "");
}

TEST(PageWriter, InvalidateRedrawsEverything) {
    std::vector<uint8_t> page(80 * 25 * 2);
    for (size_t i = 0; i < page.size(); i += 2) page[i] = 'a' + i % 26, page[i + 1] = 0x17;
    PageWriter writer(ColourDepth::ansi16);
    std::string out;
    writer.write(view(page), out);
    // The page is unchanged. Only because of invalidate does the next write draw every cell, which
    // the fresh blank screen needs in order to match.
    writer.invalidate();
    TerminalScreen screen = terminal_of(view(page));
    out.clear();
    writer.write(view(page), out);
    expect_shows(screen, out, view(page), ColourDepth::ansi16);
}

// WIDTH 40 after 80 columns, or 25 rows after 50: the cells the new page no longer covers must
// not keep the last page's characters.
TEST(PageWriter, APageOfAnotherSizeLeavesNothingOfTheLast) {
    struct Case {
        int32_t columns, rows, next_columns, next_rows;
    };
    const Case cases[] = {{80, 25, 40, 25}, {80, 50, 80, 25}, {40, 25, 80, 25}, {80, 25, 80, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " to " + std::to_string(c.next_columns) +
                     "x" + std::to_string(c.next_rows));
        std::vector<uint8_t> first(static_cast<size_t>(c.columns) * c.rows * 2);
        for (size_t i = 0; i < first.size(); i += 2) first[i] = 'A' + i % 26, first[i + 1] = 0x1E;
        std::vector<uint8_t> next(static_cast<size_t>(c.next_columns) * c.next_rows * 2);
        for (size_t i = 0; i < next.size(); i += 2) next[i] = 'z', next[i + 1] = 0x07;
        // 80 by 50 is the largest page size in the cases, so each page, before and after the
        // switch, fits on the screen.
        TerminalScreen screen(80, 50, false);
        PageWriter writer(ColourDepth::ansi16);
        std::string out;
        writer.write(view(first, c.columns, c.rows), out);
        expect_shows(screen, out, view(first, c.columns, c.rows), ColourDepth::ansi16);
        out.clear();
        writer.write(view(next, c.next_columns, c.next_rows), out);
        expect_shows(screen, out, view(next, c.next_columns, c.next_rows), ColourDepth::ansi16);
    }
}

// Each depth's SGR sequences as the terminal reads them, for every attribute after every other.
TEST(PageWriter, EveryAttributeAfterEveryOtherAtEachDepth) {
    for (const ColourDepth depth : {ColourDepth::direct, ColourDepth::ansi16, ColourDepth::ansi8}) {
        SCOPED_TRACE(static_cast<int>(depth));
        std::vector<uint8_t> page(256 * 2);
        PageWriter writer(depth);
        TerminalScreen screen(256, 1, false);
        for (int from = 0; from < 256; ++from) {
            // The character moves on by one each pass, so every cell changes and is rewritten.
            // Since i maps one to one onto from ^ i, each pass uses all 256 attributes, in a new
            // order.
            for (int i = 0; i < 256; ++i) page[i * 2] = 'a' + (from + i) % 26, page[i * 2 + 1] = static_cast<uint8_t>(from ^ i);
            std::string out;
            writer.write(view(page, 256, 1), out);
            expect_shows(screen, out, view(page, 256, 1), depth);
        }
    }
}

}  // namespace
}  // namespace terminal
