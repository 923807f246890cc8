#include "terminal/page_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fonts/cp437_unicode.h"

namespace terminal {
namespace {

const uint32_t vga[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
                          0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// A small terminal that understands what a page writer may send: cursor position, cursor
// forward, carriage return and line feed, SGR with the 16 ANSI colours and blink, cursor
// visibility and shape, UTF-8 text. Autowrap is off, as the front end sets it.
struct Screen {
    static constexpr int columns = 80, rows = 25;
    struct Cell {
        char32_t point = U' ';
        int fg = 7, bg = 0;
        bool blink = false;
    };
    std::vector<Cell> cells = std::vector<Cell>(columns * rows);
    int row = 0, column = 0, fg = 7, bg = 0;
    bool blink = false, cursor_on = true;
    int shape = 0;

    void sgr(const std::vector<int>& p) {
        for (int v : p) {
            if (v == 0) fg = 7, bg = 0, blink = false;
            else if (v == 5) blink = true;
            else if (v == 25) blink = false;
            else if (v >= 30 && v <= 37) fg = v - 30;
            else if (v >= 90 && v <= 97) fg = v - 90 + 8;
            else if (v >= 40 && v <= 47) bg = v - 40;
            else ADD_FAILURE() << "SGR parameter " << v;
        }
    }
    void feed(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = s[i];
            if (c == 0x1B) {
                ASSERT_EQ(s[i + 1], '[');
                size_t j = i + 2;
                std::string params;
                while (!(s[j] >= 0x40 && s[j] <= 0x7E)) params += s[j++];
                const char final = s[j];
                std::vector<int> p;
                std::string digits;
                for (char d : params + ";") {
                    if (d == ';') p.push_back(digits.empty() ? 0 : std::stoi(digits)), digits.clear();
                    else if (d >= '0' && d <= '9') digits += d;
                }
                if (final == 'H') row = p[0] - 1, column = p[1] - 1;
                else if (final == 'C') column += p[0] ? p[0] : 1;
                else if (final == 'm') sgr(p);
                else if (final == 'h' && params == "?25") cursor_on = true;
                else if (final == 'l' && params == "?25") cursor_on = false;
                else if (final == 'q') shape = p[0];
                else ADD_FAILURE() << "sequence " << params << final;
                i = j + 1;
                continue;
            }
            if (c == '\r') { column = 0; ++i; continue; }
            if (c == '\n') { ++row; ++i; continue; }
            char32_t point = c;
            size_t length = 1;
            if (c >= 0xF0) point = c & 7, length = 4;
            else if (c >= 0xE0) point = c & 15, length = 3;
            else if (c >= 0xC0) point = c & 31, length = 2;
            for (size_t k = 1; k < length; ++k) point = point << 6 | (s[i + k] & 0x3F);
            i += length;
            ASSERT_LT(row, rows);
            ASSERT_LT(column, columns);
            cells[row * columns + column] = {point, fg, bg, blink};
            if (column < columns - 1) ++column;
        }
    }
};

// The ANSI colour index of each VGA colour: black, blue, green, cyan, red, magenta, brown, light
// grey, dark grey, light blue, light green, light cyan, light red, light magenta, yellow, white.
constexpr int ansi_index[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

void expect_shows(const Screen& screen, const std::vector<uint8_t>& page) {
    for (int i = 0; i < Screen::columns * Screen::rows; ++i) {
        const Screen::Cell& cell = screen.cells[i];
        const uint8_t character = page[i * 2], attribute = page[i * 2 + 1];
        ASSERT_EQ(cell.point, rt::cp437_code_point(character)) << "cell " << i;
        ASSERT_EQ(cell.fg, ansi_index[attribute & 15]) << "cell " << i;
        ASSERT_EQ(cell.bg, ansi_index[attribute >> 4 & 7]) << "cell " << i;
        ASSERT_EQ(cell.blink, (attribute & 0x80) != 0) << "cell " << i;
    }
}

PageView view(const std::vector<uint8_t>& page) {
    PageView v;
    v.cells = page.data();
    v.palette = vga;
    return v;
}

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
    Screen screen;
    std::string out;
    writer.write(view(page), out);
    screen.feed(out);
    expect_shows(screen, page);

    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int changes = round % 5 == 0 ? 400 : round % 7;
        for (int k = 0; k < changes; ++k) {
            const size_t cell = random() % (80 * 25);
            page[cell * 2] = static_cast<uint8_t>(random());
            page[cell * 2 + 1] = static_cast<uint8_t>(random());
        }
        out.clear();
        writer.write(view(page), out);
        screen.feed(out);
        expect_shows(screen, page);
        if (changes == 0) {
            EXPECT_EQ(out, "") << "an unchanged page writes nothing";
        }
    }
}

TEST(PageWriter, OneChangedCellCostsAFewBytes) {
    std::vector<uint8_t> page(80 * 25 * 2);
    for (size_t i = 0; i < page.size(); i += 2) page[i] = 'x', page[i + 1] = 0x1E;
    PageWriter writer(ColourDepth::direct);
    std::string out;
    writer.write(view(page), out);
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
    Screen screen;
    std::string out;
    PageView v = view(page);
    v.cursor_visible = true;
    v.cursor_row = 1;
    v.cursor_column = 32;
    v.cursor_shape = CursorShape::underline;
    writer.write(v, out);
    screen.feed(out);
    EXPECT_TRUE(screen.cursor_on);
    EXPECT_EQ(screen.shape, 3);
    EXPECT_EQ(screen.row, 1);
    EXPECT_EQ(screen.column, 32);
    v.cursor_shape = CursorShape::block;
    v.cursor_column = 33;
    out.clear();
    writer.write(v, out);
    screen.feed(out);
    EXPECT_EQ(screen.shape, 1);
    EXPECT_EQ(screen.column, 33);
    v.cursor_visible = false;
    out.clear();
    writer.write(v, out);
    screen.feed(out);
    EXPECT_FALSE(screen.cursor_on);
    out.clear();
    writer.write(v, out);
    EXPECT_EQ(out, "");
}

TEST(PageWriter, InvalidateRedrawsEverything) {
    std::vector<uint8_t> page(80 * 25 * 2);
    for (size_t i = 0; i < page.size(); i += 2) page[i] = 'a' + i % 26, page[i + 1] = 0x17;
    PageWriter writer(ColourDepth::ansi16);
    std::string out;
    writer.write(view(page), out);
    writer.invalidate();
    Screen screen;
    out.clear();
    writer.write(view(page), out);
    screen.feed(out);
    expect_shows(screen, page);
}

}  // namespace
}  // namespace terminal
