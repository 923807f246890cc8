#include "runtime/console/console_statements.h"
#include "runtime/console/console_state.h"
#include "runtime/console/image_table.h"
#include "runtime/console/key_bar.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

void clear_rows(ScreenImage& page, int32_t first_row, int32_t last_row, uint16_t blank) {
    fill_cells(cell_at(page, first_row, 1), static_cast<int64_t>(last_row - first_row + 1) * page.width, blank);
}

}  // namespace

void cls(int32_t method, int32_t fill, uint32_t passed) {
    if (error_pending()) return;
    ScreenImage& page = active_image();
    const bool has_method = passed & 1;
    const bool has_fill = passed & 2;
    if (has_fill && (fill < 0 || static_cast<uint32_t>(fill) > page.color_mask)) return raise_error(5);
    if (has_method && (method < 0 || method > 2)) return raise_error(5);
    const uint32_t fill_color = has_fill ? static_cast<uint32_t>(fill) : page.bg_color;

    page.cursor_col = 1;
    page.cursor_row = page.view_top;
    // The break deferred at the old position means nothing at the new one: without this, the first
    // output after CLS would start on the second row and the display would see the cursor on
    // column 1 with a break pending, which it takes for the last column.
    page.wrap_pending = 0;
    page.graphics_state.draw_turn_angle = 0;
    page.graphics_state.draw_scale = 1.0;

    const uint16_t blank = text_cell(32, text_attribute(page.fg_color, fill_color));
    if (!has_method) {
        clear_rows(page, page.view_top, page.view_bottom, blank);
        clear_rows(page, page.height, page.height, blank);
    } else if (method == 0) {
        clear_rows(page, 1, page.height, blank);
    } else if (method == 2) {
        clear_rows(page, page.view_top, page.view_bottom, blank);
    }
    if (console.key_bar && (!has_method || method == 0)) redraw_key_bar();
}

}  // namespace rt
