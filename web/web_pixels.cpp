#include "web/web_pixels.h"

#include <cstring>

namespace web {

void argb_to_rgba(const uint32_t* argb, size_t count, uint8_t* rgba) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = argb[i];
        rgba[4 * i] = static_cast<uint8_t>(pixel >> 16);
        rgba[4 * i + 1] = static_cast<uint8_t>(pixel >> 8);
        rgba[4 * i + 2] = static_cast<uint8_t>(pixel);
        rgba[4 * i + 3] = 0xFF;
    }
}

RowSpan changed_rows(const uint8_t* before, const uint8_t* after, int32_t width, int32_t height) {
    const size_t row_bytes = static_cast<size_t>(width) * 4;
    const auto same = [&](int32_t row) {
        const size_t offset = static_cast<size_t>(row) * row_bytes;
        return std::memcmp(before + offset, after + offset, row_bytes) == 0;
    };
    int32_t first = 0;
    while (first < height && same(first)) ++first;
    if (first == height) return {};
    int32_t last = height - 1;
    while (same(last)) --last;
    return {first, last - first + 1};
}

}  // namespace web
