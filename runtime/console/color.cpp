#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/core/errors.h"

namespace rt {

// Text mode 0: the border is accepted and ignored; a background above 7 keeps its low three bits.
void color(int32_t fg, int32_t bg, int32_t /*border*/, uint32_t passed) {
    if (error_pending() || (passed & 7) == 0) return;
    const bool has_fg = passed & 1;
    const bool has_bg = passed & 2;
    if (has_fg && (fg < 0 || fg > 31)) return raise_error(5);
    if (has_bg && (bg < 0 || bg > 15)) return raise_error(5);
    ScreenImage& page = active_image();
    if (has_fg) page.fg_color = static_cast<uint32_t>(fg);
    if (has_bg) page.bg_color = static_cast<uint32_t>(bg) & 7;
}

}  // namespace rt
