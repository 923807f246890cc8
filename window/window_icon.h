#pragma once
// The window's icon, the packaged one drawn at several sizes at build time, and its pixels in the
// form of the _NET_WM_ICON property, by which task bars and switchers show it. Pure.
#include <cstdint>
#include <span>
#include <vector>

namespace display {

struct IconImage {
    uint32_t size;        // size x size pixels
    const uint8_t* rgba;  // R, G, B, A bytes, row by row
};

// The icon at each size, smallest first.
std::span<const IconImage> window_icon_images();

// _NET_WM_ICON's CARDINALs: for each image its width, its height, then each pixel as 0xAARRGGBB,
// row by row. Xlib takes a format-32 property as longs.
std::vector<unsigned long> net_wm_icon(std::span<const IconImage> images);

}  // namespace display
