#pragma once
// How statements that take "a page number or an image handle" find the image.
#include <cstdint>

#include "runtime/console/screen_image.h"

namespace rt {

// The error a handle that names no image raises: 258 "Invalid handle".
inline constexpr int32_t invalid_handle = 258;

// An argument checked but not yet acted on: pages that do not exist yet are described by page 0,
// whose geometry they will get, so that a statement can refuse before it creates anything.
struct ImageArgument {
    bool valid = false;
    uint32_t slot = 0;                  // 0 for a page still to be created
    int32_t page = -1;                  // the page number, -1 for a handle
    const ScreenImage* shape = nullptr; // the image, or page 0 for a page still to be created
};

// A handle must name a slot in use; a page number must lie within 0-max_page_number.
ImageArgument image_argument(int32_t page_or_handle);

// The slot of a valid argument, creating its page on first use; 0 when memory is short.
uint32_t image_argument_slot(const ImageArgument& argument);

}  // namespace rt
