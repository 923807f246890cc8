/*
 * Copies a frame into a scratch buffer whose width and height are rounded up to powers of two,
 * repeating the last column and row once beyond the picture.
 */
#include "frames/window_state/texture_enlarge.h"

#include <algorithm>
#include <new>

namespace display {

int32_t next_power_of_two(int32_t n) {
    int32_t p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

EnlargedSize enlarge_to_power_of_two(const uint32_t* pixels, int32_t w, int32_t h, std::vector<uint32_t>& scratch) {
    if (w <= 0 || h <= 0) return {0, 0};
    const int32_t tw = next_power_of_two(w), th = next_power_of_two(h);
    const size_t needed = static_cast<size_t>(tw) * static_cast<size_t>(th);
    if (scratch.size() < needed) {
        try {
            // scratch only grows; on allocation failure it stays as it was and 0 x 0 is returned.
            scratch.resize(needed);
        } catch (const std::bad_alloc&) {
            return {0, 0};
        }
    }
    uint32_t* out = scratch.data();
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * w;
        uint32_t* target = out + static_cast<size_t>(y) * tw;
        std::copy_n(row, w, target);
        // The extra texel repeats the edge pixel, so filtering at the right edge samples picture
        // colour, not padding.
        if (tw > w) target[w] = row[w - 1];
    }
    if (th > h) {
        const uint32_t* last = out + static_cast<size_t>(h - 1) * tw;
        // The row below the picture repeats the last row, its extra column included.
        std::copy_n(last, std::min(w + 1, tw), out + static_cast<size_t>(h) * tw);
    }
    return {tw, th};
}

}  // namespace display
