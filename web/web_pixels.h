#pragma once
// Frames as a 2D canvas takes them: the runtime's pixels are 0xAARRGGBB words, an ImageData is
// bytes in the order red, green, blue, alpha.
#include <cstddef>
#include <cstdint>

namespace web {

// count pixels from argb into rgba (4 x count bytes). Every pixel is shown opaque, as the window
// shows it, whatever its alpha byte.
void argb_to_rgba(const uint32_t* argb, size_t count, uint8_t* rgba);

// The rows in which two pictures of width x height RGBA pixels differ: first..first + count - 1,
// count 0 when they are the same. Only these need drawing again.
struct RowSpan {
    int32_t first = 0;
    int32_t count = 0;
    bool operator==(const RowSpan&) const = default;
};
RowSpan changed_rows(const uint8_t* before, const uint8_t* after, int32_t width, int32_t height);

}  // namespace web
