/*
 * _WIDTH and _HEIGHT share one lookup: with no argument the active page is measured. Otherwise the
 * page or handle is checked and a page is created on first use. Any failure raises its error and
 * yields 0.
 */
#include "runtime/console/console_statements.h"
#include "runtime/console/image_argument.h"
#include "runtime/console/image_table.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

// The image _WIDTH and _HEIGHT measure, or nullptr after raising the error.
const ScreenImage* measured_image(int32_t page_or_handle, uint32_t passed) {
    if (error_pending()) return nullptr;
    if (!(passed & 1)) return &active_image();
    const ImageArgument argument = image_argument(page_or_handle);
    if (!argument.valid) {
        // A handle naming no image raises 258; a bad page number, or any page while page 0 is
        // missing, raises 5.
        raise_error(page_or_handle < 0 ? invalid_handle : 5);
        return nullptr;
    }
    const uint32_t slot = image_argument_slot(argument);
    // Error 7 when memory is short; image_at(0) then gives nullptr, so the caller returns 0.
    if (!slot) raise_error(7);
    return image_at(slot);
}

}  // namespace

int32_t image_width(int32_t page_or_handle, uint32_t passed) {
    const ScreenImage* image = measured_image(page_or_handle, passed);
    return image ? image->width : 0;
}

int32_t image_height(int32_t page_or_handle, uint32_t passed) {
    const ScreenImage* image = measured_image(page_or_handle, passed);
    return image ? image->height : 0;
}

}  // namespace rt
