/*
 * Converts 0xAARRGGBB frames to the red, green, blue, alpha bytes a canvas takes, and finds the
 * row runs where two frames differ so only those rows are converted and drawn again.
 */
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

std::vector<RowSpan> changed_row_runs(const uint32_t* before, const uint32_t* after, int32_t width, int32_t height) {
    const size_t row_bytes = static_cast<size_t>(width) * 4;
    std::vector<RowSpan> runs;
    for (int32_t row = 0; row < height; ++row) {
        const size_t offset = static_cast<size_t>(row) * static_cast<size_t>(width);
        if (std::memcmp(before + offset, after + offset, row_bytes) == 0) continue;
        // The gap is the count of same rows since the run's end. A run {3,2} ends at 5, so row 10
        // (gap 5) stretches it to {3,8}, while row 30 after that (gap 19) opens a new run.
        if (!runs.empty() && row - (runs.back().first + runs.back().count) < joined_gap_rows) {
            runs.back().count = row - runs.back().first + 1;
        } else {
            runs.push_back({row, 1});
        }
    }
    return runs;
}

}  // namespace web
