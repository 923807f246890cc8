/*
 * Carries out WIDTH. Device 2 sets only the printer width. Device 0 fills a missing column or row
 * count from the active page, checks the limits, picks WIDTH's font, and rebuilds the page set
 * only when the geometry or the font changes. Both valid paths turn off auto_tall_screen.
 */
#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/text_geometry.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

constexpr int32_t screen_device = 0;
constexpr int32_t printer_device = 2;
constexpr int32_t max_printer_width = 255;

}  // namespace

void width(int32_t device, int32_t columns, int32_t rows, uint32_t passed) {
    if (error_pending()) return;
    // Bit 0 of passed means columns were given, bit 1 means rows were.
    const bool has_columns = passed & 1;
    const bool has_rows = passed & 2;
    if (device == printer_device) {
        // The printer accepts a column count only, in the range 1-255.
        if (!has_columns || has_rows || columns < 1 || columns > max_printer_width) return raise_error(5);
        console.printer_width = columns;
        console.auto_tall_screen = false;
        return;
    }
    // Any other device, or a screen WIDTH with neither argument, is error 5.
    if (device != screen_device || (!has_columns && !has_rows)) return raise_error(5);
    const ScreenImage& page = active_image();
    const int32_t new_columns = has_columns ? columns : page.width;
    const int32_t new_rows = has_rows ? rows : page.height;
    // A geometry beyond the limits is refused rather than allocated: the pages and the display's
    // frame grow with it.
    if (new_columns < 1 || new_rows < 1 || new_columns > max_text_columns || new_rows > max_text_rows) {
        return raise_error(5);
    }
    console.auto_tall_screen = false;
    // Example: WIDTH 40 on an 80 x 25 page gives 40 x 25 and font 17; WIDTH 80, 43 gives font 14.
    const uint32_t font = width_statement_font(new_columns, new_rows);
    // When nothing changes, the pages and their contents stay as they are.
    if (new_columns == page.width && new_rows == page.height && font == page.font) return;
    create_text_page_set(standard_font_fixed({new_columns, new_rows, font}));
}

}  // namespace rt
