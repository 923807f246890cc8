#include "runtime/console/print_engine.h"

#include <algorithm>
#include <cstring>

#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/errors.h"
#include "runtime/core/line_event.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/time_source.h"

namespace rt {

namespace {

// Codes that act instead of printing (unless literal_controls is on), as a bit per code.
constexpr uint32_t control_codes = 1u << 7 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12 | 1u << 13 |
                                   1u << 28 | 1u << 29 | 1u << 30 | 1u << 31;

constexpr uint32_t bell_pause_ms = 250;
constexpr uint32_t wait_slice_ms = 9;
// Cells of a run of glyphs built on the stack before they go to the page in one store.
constexpr int32_t run_block_cells = 128;

bool acts(uint8_t code, uint32_t active_controls) { return code < 32 && (active_controls >> code & 1); }

// Sixteen bytes as one vector, which GCC and clang shuffle with the target's byte-interleave
// instructions.
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// Whether any of sixteen codes is below 32, the only ones that may act.
bool has_code_below_32(const Bytes16& codes) {
    const Bytes16 below = codes < 32;
    uint64_t halves[2];
    std::memcpy(halves, &below, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Sixteen codes and their attribute as the 32 bytes of sixteen cells, written to out.
void spread_to_cells(const Bytes16& codes, const Bytes16& attribute, uint8_t* out) {
    const Bytes16 low =
        __builtin_shufflevector(codes, attribute, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const Bytes16 high =
        __builtin_shufflevector(codes, attribute, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    std::memcpy(out, &low, 16);
    std::memcpy(out + 16, &high, 16);
}

void next_line_on(ScreenImage& page) {
    ++page.cursor_row;
    page.cursor_col = 1;
    if (page.cursor_row <= page.view_bottom) return;
    // The break left the region (from its last row or from a row below it): only the region moves.
    const size_t row_bytes = static_cast<size_t>(page.width) * 2;
    uint8_t* top = cell_at(page, page.view_top, 1);
    const ScrollWrite scroll;
    store_cells(top, top + row_bytes, static_cast<size_t>(page.view_bottom - page.view_top) * row_bytes);
    fill_cells(cell_at(page, page.view_bottom, 1), page.width, text_cell(32, text_attribute(page.fg_color, page.bg_color)));
    page.cursor_row = page.view_bottom;
}

// After a glyph was stored past the last column: the line breaks now, or, for the last code of a
// string printed without a line break, the break waits for the next output. True when it broke.
bool pass_right_edge(ScreenImage& page, bool last_code, int32_t line_break) {
    if (line_break || !last_code) {
        next_line_on(page);
        return true;
    }
    page.cursor_col = static_cast<int16_t>(page.width);
    page.wrap_pending = 1;
    return false;
}

void store_glyph(ScreenImage& page, uint8_t code) {
    store_cell(cell_at(page, page.cursor_row, page.cursor_col), text_cell(code, text_attribute(page.fg_color, page.bg_color)));
}

// Spaces until one was printed on a column that is a multiple of 8, so the cursor ends on column 9,
// 17, 25 ... A tab that breaks the line goes on in the next row. It ends at the right edge only
// where it never would otherwise: when the break is deferred (the column is held) and on a page
// narrower than 8 columns (no column is a multiple of 8).
bool tab(ScreenImage& page, bool last_code, int32_t line_break) {
    for (;;) {
        const int32_t before = page.cursor_col;
        store_glyph(page, ' ');
        ++page.cursor_col;
        if (page.cursor_col > page.width) {
            const bool broke = pass_right_edge(page, last_code, line_break);
            if (!broke || page.width < 8 || before % 8 == 0) return broke;
        } else if (before % 8 == 0) {
            return false;
        }
    }
}

// A quarter-second pause that still serves the statement check between slices.
void bell_pause() {
    const uint32_t start_ms = clock_ms();
    for (;;) {
        const uint32_t elapsed_ms = clock_ms() - start_ms;
        if (elapsed_ms >= bell_pause_ms) return;
        sleep_ms(std::min(wait_slice_ms, bell_pause_ms - elapsed_ms));
        if (flags.event_pending.load(std::memory_order_relaxed)) line_event(0);
    }
}

void cursor_right(ScreenImage& page) {
    if (page.cursor_row >= page.view_bottom && page.cursor_col >= page.width) return;
    if (++page.cursor_col > page.width) {
        page.cursor_col = 1;
        ++page.cursor_row;
    }
}

void cursor_left(ScreenImage& page) {
    const bool in_region = page.cursor_row >= page.view_top && page.cursor_row <= page.view_bottom;
    if (page.cursor_col == 1 && (page.cursor_row == page.view_top || !in_region)) return;
    if (--page.cursor_col < 1) {
        page.cursor_col = static_cast<int16_t>(page.width);
        --page.cursor_row;
    }
}

// Acts on a control code. True when it broke the line in a way that makes the final break of
// the string unnecessary (only a tab that ran into the right edge).
bool act(ScreenImage& page, uint8_t code, bool last_code, int32_t line_break) {
    switch (code) {
        case 7: bell_pause(); return false;
        case 9: return tab(page, last_code, line_break);
        case 10:
        case 13: next_line_on(page); return false;
        case 11:
            page.cursor_col = 1;
            page.cursor_row = page.view_top;
            return false;
        case 12: cls(0, 0, 0); return false;
        case 28: cursor_right(page); return false;
        case 29: cursor_left(page); return false;
        case 30:
            if (page.cursor_row > page.view_top && page.cursor_row <= page.view_bottom) --page.cursor_row;
            return false;
        case 31:
            if (page.cursor_row >= page.view_top && page.cursor_row < page.view_bottom) ++page.cursor_row;
            return false;
        default: return false;
    }
}

}  // namespace

void print_string(const RtString& s, int32_t line_break) {
    if (error_pending()) return;
    ScreenImage* page = &active_image();
    const int32_t length = std::max<int32_t>(s.length, 0);
    if (page->wrap_pending) {
        if (length > 0) {
            page->wrap_pending = 0;
            next_line_on(*page);
        } else if (line_break) {
            page->wrap_pending = 0;
        }
    }
    const uint32_t active_controls = literal_controls ? 0 : control_codes;
    bool broke = false;
    int32_t i = 0;
    while (i < length) {
        const uint8_t code = s.data[i];
        if (acts(code, active_controls)) {
            ++i;
            broke = act(*page, code, i == length, line_break);
            // A pause serves the statement check, whose traps may print, switch pages or fail.
            if (error_pending()) return;
            page = &active_image();
            continue;
        }
        // A run of glyphs up to the right edge or the next control code, sixteen at a time while
        // none of the sixteen is below 32.
        const uint8_t attribute = text_attribute(page->fg_color, page->bg_color);
        Bytes16 attributes;
        std::memset(&attributes, attribute, sizeof attributes);
        const int32_t end = i + std::min(page->width - page->cursor_col + 1, length - i);
        uint8_t* cell = cell_at(*page, page->cursor_row, page->cursor_col);
        int32_t j = i;
        bool stopped = false;
        while (j < end && !stopped) {
            uint8_t block[run_block_cells * 2];
            uint8_t* out = block;
            const int32_t block_end = j + std::min(end - j, run_block_cells);
            while (j < block_end) {
                if (block_end - j >= 16) {
                    Bytes16 codes;
                    std::memcpy(&codes, s.data + j, sizeof codes);
                    if (!has_code_below_32(codes)) {
                        spread_to_cells(codes, attributes, out);
                        j += 16;
                        out += 32;
                        continue;
                    }
                }
                if (acts(s.data[j], active_controls)) {
                    stopped = true;
                    break;
                }
                out[0] = s.data[j];
                out[1] = attribute;
                out += 2;
                ++j;
            }
            store_cells(cell, block, static_cast<size_t>(out - block));
            cell += out - block;
        }
        page->cursor_col = static_cast<int16_t>(page->cursor_col + (j - i));
        i = j;
        broke = page->cursor_col > page->width ? pass_right_edge(*page, i == length, line_break) : false;
    }
    if (line_break && !broke) next_line_on(*page);
}

void make_fit(const RtString& s) {
    if (error_pending()) return;
    ScreenImage& page = active_image();
    if (page.wrap_pending || page.cursor_col == 1) return;
    if (static_cast<int64_t>(page.cursor_col) + s.length - 1 > page.width) next_line_on(page);
}

void print_comma() {
    if (error_pending()) return;
    ScreenImage& page = active_image();
    if (page.wrap_pending) {
        next_line_on(page);
        page.wrap_pending = 0;
        return;
    }
    static uint8_t space_byte = ' ';
    RtString space;
    space.data = &space_byte;
    space.length = 1;
    space.is_read_only = 1;
    for (;;) {
        print_string(space, 0);
        const int32_t column = page.cursor_col;
        if (column == 1) return;
        if ((column - 1) % 14 == 0 && column <= page.width - 13) return;
        if (column >= page.width) return;
    }
}

void next_line() {
    if (error_pending()) return;
    next_line_on(active_image());
}

void put_glyph(uint8_t code) {
    if (error_pending()) return;
    store_glyph(active_image(), code);
}

}  // namespace rt
