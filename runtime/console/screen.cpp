#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_argument.h"
#include "runtime/console/image_table.h"
#include "runtime/console/text_geometry.h"
#include "runtime/console/text_page_set.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

constexpr int32_t feature_unavailable = 73;

}  // namespace

void screen(int32_t mode, int32_t /*colour_switch*/, int32_t active, int32_t visual, uint32_t passed) {
    if (error_pending()) return;
    const bool has_mode = passed & 1;
    const bool has_active = passed & 4;
    const bool has_visual = passed & 8;
    if (has_mode) {
        // A negative mode names an image to use as the screen; pixel screens are not available.
        if (mode < 0) return raise_error(image_at(-static_cast<int64_t>(mode)) ? feature_unavailable : invalid_handle);
        if ((mode >= 3 && mode <= 6) || mode > 13) return raise_error(5);
        if (mode != 0) return raise_error(feature_unavailable);
    }
    if (has_active && (active < 0 || active > max_page_number)) return raise_error(5);
    if (has_visual && (visual < 0 || visual > max_page_number)) return raise_error(5);

    if (!(has_mode && (passed & 15) == 1)) console.auto_tall_screen = false;
    // Mode 0 is the only mode, so the pages are built only when none exist yet (at start-up); SCREEN
    // 0 on the text screen leaves it as it is.
    if (page_table.empty() || !image_at(page_table[0])) {
        create_text_page_set(TextGeometry{});
        if (error_pending()) return;
    }
    if (!has_active && !has_visual) return;
    const uint32_t active_slot = has_active ? page_image(active) : active_page.slot;
    const uint32_t visual_slot = has_visual ? page_image(visual) : has_active ? active_slot : visual_page.slot;
    if (!active_slot || !visual_slot) return raise_error(7);
    select_page(active_page, active_slot);
    select_page(source_page, active_slot);
    select_page(visual_page, visual_slot);
}

}  // namespace rt
