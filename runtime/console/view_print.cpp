#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/core/errors.h"

namespace rt {

// Without the pair the region is the whole page, the last row included (unlike a new page's).
void view_print(int32_t top, int32_t bottom, uint32_t passed) {
    if (error_pending()) return;
    ScreenImage& page = active_image();
    const int32_t rows = page.height;
    if (passed & 1) {
        if (top <= 0 || top > rows || bottom < top || bottom > rows) return raise_error(5);
    } else {
        top = 1;
        bottom = rows;
    }
    page.view_top = static_cast<int16_t>(top);
    page.view_bottom = static_cast<int16_t>(bottom);
    page.cursor_row = static_cast<int16_t>(top);
    page.cursor_col = 1;
    page.wrap_pending = 0;
}

}  // namespace rt
