// Sequences of pages decided by the fuzzer's bytes, each written by one page writer after the one
// before, its bytes fed to a model terminal as large as the page or larger, with autowrap off or
// on, at the colour depth the input chooses. Between frames cells change one by one, in runs of
// one attribute, or all at once; palette entries change; the page changes size; the front end
// clears the terminal and invalidates the writer. After every frame the terminal must show the
// page (glyphs through the CP437 table, colours through the test's own table), blank default
// cells around it, and the page's cursor, and must have met nothing it does not understand.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/choices.h"
#include "support/terminal_screen.h"
#include "terminal/colour_sgr.h"
#include "terminal/page_writer.h"

namespace {

using terminal::ColourDepth;
using terminal::CursorShape;

// Big enough for the 80 x 25 and 40 x 25 screens with a border beyond them; small enough for
// thousands of runs a second (taller pages take the same paths).
constexpr uint32_t largest_terminal_columns = 82;
constexpr uint32_t largest_terminal_rows = 27;
constexpr int longest_sequence = 16;

[[noreturn]] void fail(const std::string& what, int frame) {
    std::fprintf(stderr, "frame %d: %s\n", frame, what.c_str());
    std::abort();
}

struct Page {
    int32_t columns = 0, rows = 0;
    std::vector<uint8_t> cells;
    uint32_t palette[16] = {};
    int32_t cursor_column = 0, cursor_row = 0;
    bool cursor_visible = false;
    CursorShape cursor_shape = CursorShape::underline;

    terminal::PageView view() const {
        terminal::PageView v;
        v.columns = columns;
        v.rows = rows;
        v.cells = cells.data();
        v.palette = palette;
        v.cursor_column = cursor_column;
        v.cursor_row = cursor_row;
        v.cursor_visible = cursor_visible;
        v.cursor_shape = cursor_shape;
        return v;
    }
};

// Mostly the terminal's own size, as the standard screens fill a terminal of their size.
int32_t page_extent(test_support::Choices& choices, int32_t terminal_extent) {
    return choices.one_in(2) ? terminal_extent : 1 + static_cast<int32_t>(choices.below(terminal_extent));
}

void resize(Page& page, test_support::Choices& choices, const test_support::TerminalScreen& screen) {
    page.columns = page_extent(choices, screen.columns());
    page.rows = page_extent(choices, screen.rows());
    const auto character = static_cast<uint8_t>(choices.below(256)), attribute = static_cast<uint8_t>(choices.below(256));
    page.cells.assign(static_cast<size_t>(page.columns) * page.rows * 2, 0);
    for (size_t i = 0; i < page.cells.size(); i += 2) page.cells[i] = character, page.cells[i + 1] = attribute;
}

// Cells changed one at a time, a run on a row in one attribute (the gaps the writer may write
// over), or the whole page in one cell.
void change_cells(Page& page, test_support::Choices& choices) {
    const uint32_t cells = static_cast<uint32_t>(page.columns * page.rows);
    switch (choices.below(3)) {
    case 0: {
        const uint32_t count = 1 + choices.below(8);
        for (uint32_t k = 0; k < count; ++k) {
            const size_t i = choices.below(cells) * 2;
            page.cells[i] = static_cast<uint8_t>(choices.below(256));
            page.cells[i + 1] = static_cast<uint8_t>(choices.below(256));
        }
        break;
    }
    case 1: {
        const uint32_t start = choices.below(cells);
        const uint32_t length = 1 + choices.below(static_cast<uint32_t>(page.columns));
        const auto attribute = static_cast<uint8_t>(choices.below(256));
        for (uint32_t c = start; c < start + length && c < cells; ++c) {
            if (choices.one_in(3)) page.cells[c * 2] = static_cast<uint8_t>(choices.below(256));
            page.cells[c * 2 + 1] = attribute;
        }
        break;
    }
    default: {
        const auto character = static_cast<uint8_t>(choices.below(256)), attribute = static_cast<uint8_t>(choices.below(256));
        for (size_t i = 0; i < page.cells.size(); i += 2) page.cells[i] = character, page.cells[i + 1] = attribute;
    }
    }
}

void move_cursor(Page& page, test_support::Choices& choices) {
    // One past each edge too: such a cursor is not shown.
    page.cursor_row = static_cast<int32_t>(choices.below(static_cast<uint32_t>(page.rows) + 2)) - 1;
    page.cursor_column = static_cast<int32_t>(choices.below(static_cast<uint32_t>(page.columns) + 2)) - 1;
    page.cursor_visible = !choices.one_in(4);
    static constexpr CursorShape shapes[3] = {CursorShape::none, CursorShape::underline, CursorShape::block};
    page.cursor_shape = shapes[choices.below(3)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test_support::ByteChoices choices(data, size);
    static constexpr ColourDepth depths[3] = {ColourDepth::direct, ColourDepth::ansi16, ColourDepth::ansi8};
    const ColourDepth depth = depths[choices.below(3)];
    const bool autowrap = choices.one_in(2);
    const auto terminal_columns = static_cast<int32_t>(1 + choices.below(largest_terminal_columns));
    const auto terminal_rows = static_cast<int32_t>(1 + choices.below(largest_terminal_rows));
    test_support::TerminalScreen screen(terminal_columns, terminal_rows, autowrap);
    terminal::PageWriter writer(depth);
    Page page;
    std::copy(std::begin(test_support::vga_palette), std::end(test_support::vga_palette), page.palette);
    resize(page, choices, screen);
    // The front end's start: the terminal cleared in the default colours.
    screen.feed("\x1b[0m\x1b[2J");

    for (int frame = 0; frame < longest_sequence; ++frame) {
        if (frame > 0) {
            switch (choices.below(12)) {
            case 0:
                // What the front end sends after a dialog, a resume or a size notice.
                screen.feed("\x1b[0m\x1b[2J");
                writer.invalidate();
                break;
            case 1: resize(page, choices, screen); break;
            case 2: page.palette[choices.below(16)] = 0xFF000000 | (choices.below(256) << 16) | choices.below(65536); break;
            case 3: break;
            default: change_cells(page, choices); break;
            }
            if (choices.one_in(2)) move_cursor(page, choices);
        } else {
            move_cursor(page, choices);
        }
        std::string out;
        const terminal::PageView view = page.view();
        writer.write(view, out);
        if (!screen.feed(out)) fail("the terminal does not understand: " + screen.problem(), frame);
        const std::string difference = test_support::screen_difference(screen, view, depth);
        if (!difference.empty()) fail(difference, frame);
        if (choices.exhausted()) break;
    }
    return 0;
}
