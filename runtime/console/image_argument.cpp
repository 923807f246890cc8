/*
 * Checks a page-or-handle argument without creating anything, then gives its slot when the
 * statement acts. A negative value is a handle naming slot -value; a page not yet created borrows
 * page 0's record as its shape.
 */
#include "runtime/console/image_argument.h"

#include "runtime/console/image_table.h"
#include "runtime/console/text_geometry.h"

namespace rt {

ImageArgument image_argument(int32_t page_or_handle) {
    ImageArgument argument;
    if (page_or_handle < 0) {
        // Widened before negating, so the lowest int32 value negates without overflow.
        const int64_t slot = -static_cast<int64_t>(page_or_handle);
        argument.shape = image_at(slot);
        argument.valid = argument.shape != nullptr;
        argument.slot = argument.valid ? static_cast<uint32_t>(slot) : 0;
        return argument;
    }
    if (page_or_handle > max_page_number || page_table.empty()) return argument;
    argument.page = page_or_handle;
    if (static_cast<size_t>(page_or_handle) < page_table.size()) argument.slot = page_table[page_or_handle];
    // Slot 0 means the page is still to be created, so page 0's record stands in.
    argument.shape = image_at(argument.slot ? argument.slot : page_table[0]);
    argument.valid = argument.shape != nullptr;
    return argument;
}

uint32_t image_argument_slot(const ImageArgument& argument) {
    return argument.slot ? argument.slot : page_image(argument.page);
}

}  // namespace rt
