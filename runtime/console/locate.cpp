/*
 * LOCATE checks every argument, then moves the cursor and sets its visibility and shape. CSRLIN
 * and POS report where the next output goes, taking a deferred line break into account. A row past
 * the scroll region, other than the last row, is accepted only once. That row switches the
 * untouched default screen to 80 x 50 through WIDTH, keeping its text and colours.
 */
#include <array>
#include <cstring>

#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/text_geometry.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

constexpr int32_t tall_screen_rows = 50;
constexpr size_t default_page_cell_bytes = 80 * 25 * 2;

// The untouched default screen becomes 80 x 50 with its 25 rows of text and its colours kept.
void switch_to_tall_screen() {
    std::array<uint8_t, default_page_cell_bytes> cells;
    // The 25 rows and both colours are saved before WIDTH and put back after it, the rows at the
    // start of video memory.
    std::memcpy(cells.data(), emulated_memory.at(video_segment), cells.size());
    const uint32_t fg = active_image().fg_color;
    const uint32_t bg = active_image().bg_color;
    // Mask 3: both columns and rows are passed.
    width(0, 80, tall_screen_rows, 3);
    if (error_pending()) return;
    store_cells(emulated_memory.at(video_segment), cells.data(), cells.size());
    active_image().fg_color = fg;
    active_image().bg_color = bg;
}

// The text cursor is one for the whole screen: visibility and shape go to every screen page.
void apply_cursor_to_pages(const ScreenImage& from, bool visibility, bool shape) {
    // Uncreated pages have slot 0, which image_at turns into nullptr, so they are skipped.
    for (uint32_t slot : page_table) {
        ScreenImage* page = image_at(slot);
        if (!page) continue;
        if (visibility) page->cursor_visible = static_cast<uint8_t>(from.cursor_visible);
        if (shape) {
            page->cursor_start = static_cast<uint8_t>(from.cursor_start);
            page->cursor_end = static_cast<uint8_t>(from.cursor_end);
        }
    }
}

}  // namespace

void locate(int32_t row, int32_t column, int32_t cursor, int32_t start, int32_t end, uint32_t passed) {
    if (error_pending()) return;
    const bool has_row = passed & 1, has_column = passed & 2, has_cursor = passed & 4;
    const bool has_start = passed & 8, has_end = passed & 16;
    const ScreenImage& page = active_image();
    const int32_t rows = page.height;
    const int32_t columns = page.width;

    // Every argument is checked before anything changes, the switch to 80 x 50 included.
    bool tall_switch = false;
    if (has_row) {
        if (row < page.view_top) return raise_error(5);
        // The last row is addressable even outside the scroll region. Any other row past
        // view_bottom, for example row 40 on the default 80 x 25 screen, needs the one-time switch
        // and may not exceed 50.
        if (row != rows && row > page.view_bottom) {
            if (!console.auto_tall_screen || row > tall_screen_rows) return raise_error(5);
            tall_switch = true;
        }
    }
    if (has_column && (column < 1 || column > columns)) return raise_error(5);
    if (has_cursor && cursor != 0 && cursor != 1) return raise_error(5);
    if (has_start && (start < 0 || start > 31)) return raise_error(5);
    if (has_end && (end < 0 || end > 31)) return raise_error(5);

    if (tall_switch) {
        // Cleared before switching, so the switch is tried at most once even if WIDTH fails.
        console.auto_tall_screen = false;
        switch_to_tall_screen();
        if (error_pending()) return;
    }
    // Read anew, because the switch went through WIDTH.
    ScreenImage& target = active_image();
    if (has_row) {
        target.cursor_row = static_cast<int16_t>(row);
        target.wrap_pending = 0;
    }
    if (has_column) {
        target.cursor_col = static_cast<int16_t>(column);
        target.wrap_pending = 0;
    }
    if (!has_row && !has_column && target.wrap_pending) target.wrap_pending = 2;
    if (has_cursor) target.cursor_visible = static_cast<uint8_t>(cursor);
    if (has_start) target.cursor_start = static_cast<uint8_t>(start);
    if (has_end) target.cursor_end = static_cast<uint8_t>(end);
    // Only screen pages share the one cursor; an image of its own keeps its settings.
    if (target.owner_flags & is_screen_page) apply_cursor_to_pages(target, has_cursor, has_start || has_end);
}

int32_t csrlin() {
    if (error_pending()) return 0;
    const ScreenImage& page = active_image();
    if (!page.wrap_pending) return page.cursor_row;
    // With a break pending, output goes to the next row, held at view_bottom. For example, row 10
    // gives 11, and row 24 of a 1-24 region gives 24.
    return page.cursor_row < page.view_bottom ? page.cursor_row + 1 : page.view_bottom;
}

int32_t pos(int32_t /*dummy*/) {
    if (error_pending()) return 0;
    const ScreenImage& page = active_image();
    // A pending break means the next output starts at column 1.
    return page.wrap_pending ? 1 : page.cursor_col;
}

}  // namespace rt
