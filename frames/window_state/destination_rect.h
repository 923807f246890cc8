#pragma once
// Where the screen frame goes in the window: 1:1 (or n:1 with a window scale) in the top-left
// corner, stretched over the window, or the largest rectangle of the screen's proportions centred
// between black bars.
#include <cstdint>
#include <optional>

namespace display {

struct DestinationInput {
    int32_t screen_width;  // the frame being drawn
    int32_t screen_height;
    int32_t window_width;  // the client area drawn into
    int32_t window_height;
    int32_t fullscreen_mode;    // 0 windowed, 1 stretched, 2 square pixels
    int32_t fullscreen_smooth;  // linear filtering in full screen
    int32_t resize_mode;        // windowed: 0 fixed, 1 stretch, 2 stretch smoothed
    int32_t window_scale = 1;   // windowed: each frame pixel as n x n window pixels (--scale)
};

enum Bars : int32_t { bars_none = 0, bars_left_right = 1, bars_top_bottom = 2 };

struct Destination {
    int32_t x1, y1, x2, y2;  // inclusive window rectangle
    float scale_x, scale_y;  // window pixels per frame pixel
    int32_t scaled_width, scaled_height;
    int32_t smooth;  // sample the screen texture with linear filtering
    int32_t bars;
};

// Nothing when the frame or the window has no area: then nothing can be drawn, and no ratio of a
// zero size is ever taken.
std::optional<Destination> destination_rect(const DestinationInput& in);

// An inclusive rectangle, in frame or in window pixels.
struct PixelRect {
    int32_t x1, y1, x2, y2;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The window rectangle that a rectangle of the frame covers.
PixelRect map_to_window(const Destination& d, const PixelRect& frame_rect);

// The two black bars beside (or above and below) the picture, in window pixels: exactly the window
// outside the destination rectangle, so that no bar covers a column or row of the picture.
struct BarRects {
    PixelRect first, second;
};
std::optional<BarRects> bar_rects(const Destination& d, int32_t window_width, int32_t window_height);

}  // namespace display
