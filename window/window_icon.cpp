/*
 * Flattens icon images into _NET_WM_ICON cardinals, appending each image's size twice and then all
 * its pixels.
 */
#include "window/window_icon.h"

namespace display {

std::vector<unsigned long> net_wm_icon(std::span<const IconImage> images) {
    std::vector<unsigned long> cardinals;
    for (const IconImage& image : images) {
        cardinals.push_back(image.size);
        cardinals.push_back(image.size);
        const size_t pixels = static_cast<size_t>(image.size) * image.size;
        for (size_t i = 0; i < pixels; ++i) {
            const uint8_t* p = image.rgba + i * 4;
            // Reorders the bytes R, G, B, A into 0xAARRGGBB: 10, 20, 30, 255 gives 0xFF0A141E.
            cardinals.push_back(static_cast<unsigned long>(p[3]) << 24 | static_cast<unsigned long>(p[0]) << 16 |
                                static_cast<unsigned long>(p[1]) << 8 | p[2]);
        }
    }
    return cardinals;
}

}  // namespace display
