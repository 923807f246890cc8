/*
 * Copies the whole cell or pixel block of one page or image onto another of the same shape. Both
 * arguments must be valid and agree in bytes per pixel, width and height, and a one-byte
 * destination needs a colour mask no smaller than the source's. Then both are turned into table
 * slots, and the bytes go through store_cells so that a display thread reading the destination
 * sees whole words.
 */
#include "runtime/console/console_statements.h"
#include "runtime/console/image_argument.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/errors.h"

namespace rt {

void pcopy(int32_t source, int32_t destination) {
    if (error_pending()) return;
    const ImageArgument from = image_argument(source);
    const ImageArgument to = image_argument(destination);
    if (!from.valid || !to.valid) return raise_error(5);
    const ScreenImage& a = *from.shape;
    const ScreenImage& b = *to.shape;
    if (a.bytes_per_pixel != b.bytes_per_pixel || a.width != b.width || a.height != b.height) return raise_error(5);
    if (a.bytes_per_pixel == 1 && b.color_mask < a.color_mask) return raise_error(5);

    const uint32_t from_slot = image_argument_slot(from);
    const uint32_t to_slot = image_argument_slot(to);
    if (!from_slot || !to_slot) return raise_error(7);
    // Copying a page onto itself changes nothing, so it returns without a store.
    if (from_slot == to_slot) return;
    // Records are looked up after the pages exist: creating one may have moved the table.
    const ScreenImage& copy_from = *image_at(from_slot);
    ScreenImage& copy_to = *image_at(to_slot);
    // Width is widened to size_t before the multiply, so the byte count is computed in size_t
    // rather than int.
    store_cells(copy_to.pixels, copy_from.pixels, static_cast<size_t>(copy_from.width) * copy_from.height * copy_from.bytes_per_pixel);
}

}  // namespace rt
