/*
 * Computes where in the window the screen frame is drawn and at what scale, maps frame rectangles
 * into window pixels through that placement, and gives the bars beside a letterboxed picture.
 * destination_rect chooses among an exact n:1 fit, an unscaled n:1 placement at the top left, a
 * stretch over the whole window and a centred rectangle that keeps the frame's proportions;
 * map_to_window and bar_rects both work from the Destination it returns.
 */
#include "frames/window_state/destination_rect.h"

#include <cmath>
#include <cstdlib>

#include "frames/window_state/window_state.h"

namespace display {

std::optional<Destination> destination_rect(const DestinationInput& in) {
    const int32_t sw = in.screen_width, sh = in.screen_height;
    const int32_t ww = in.window_width, wh = in.window_height;
    if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return std::nullopt;

    bool scaled = false, keep_aspect = false;
    Destination d{};
    d.smooth = 0;
    d.bars = bars_none;
    // Full screen always scales, square-pixel mode keeping the aspect with its own smoothing
    // setting; in a window, resize mode 1 or 2 stretches, and mode 2 smooths.
    if (in.fullscreen_mode > 0) {
        scaled = true;
        keep_aspect = in.fullscreen_mode == fullscreen_square;
        d.smooth = in.fullscreen_smooth;
    } else if (in.resize_mode > 0) {
        scaled = true;
        d.smooth = in.resize_mode == 2 ? 1 : 0;
    }

    // A window scale holds only in a window: full screen places the frame by its own rules.
    const int32_t n = in.fullscreen_mode == 0 && in.window_scale > 1 ? in.window_scale : 1;
    // A window exactly n times the frame is drawn at n:1 without filtering whatever the modes,
    // e.g. 640 x 400 in 1280 x 800 with scale 2.
    if (sw * n == ww && sh * n == wh) {
        d.x1 = 0, d.y1 = 0, d.x2 = ww - 1, d.y2 = wh - 1;
        d.scale_x = d.scale_y = static_cast<float>(n);
        d.scaled_width = ww, d.scaled_height = wh;
        d.smooth = 0;
        return d;
    }

    const float window_ratio = static_cast<float>(ww) / static_cast<float>(wh);
    const float screen_ratio = static_cast<float>(sw) / static_cast<float>(sh);
    if (!scaled) {
        // Unscaled, the frame stays n:1 at the top left whatever the window size.
        d.x1 = 0, d.y1 = 0, d.x2 = sw * n - 1, d.y2 = sh * n - 1;
    } else if (!keep_aspect || window_ratio == screen_ratio) {
        d.x1 = 0, d.y1 = 0, d.x2 = ww - 1, d.y2 = wh - 1;
    } else if (window_ratio > screen_ratio) {
        // Full height and a width of height times the frame ratio, centred: 640 x 400 (ratio 1.6)
        // in 1920 x 1080 gives w = 1728, x1 = 960 - 864 = 96, x2 = 1823.
        const auto w = static_cast<int32_t>(static_cast<float>(wh) * screen_ratio);
        d.x1 = ww / 2 - w / 2;
        d.y1 = 0, d.x2 = d.x1 + w - 1, d.y2 = wh - 1;
        d.bars = bars_left_right;
    } else {
        // Full width and a height of width over the ratio: 640 x 400 in 800 x 800 gives h = 500,
        // y1 = 400 - 250 = 150, y2 = 649.
        const auto h = static_cast<int32_t>(static_cast<float>(ww) / screen_ratio);
        d.y1 = wh / 2 - h / 2;
        d.x1 = 0, d.x2 = ww - 1, d.y2 = d.y1 + h - 1;
        d.bars = bars_top_bottom;
    }
    d.scaled_width = d.x2 - d.x1 + 1;
    d.scaled_height = d.y2 - d.y1 + 1;
    // Scales come from the rectangle actually used, so a truncated w or h shows in them.
    d.scale_x = static_cast<float>(d.scaled_width) / static_cast<float>(sw);
    d.scale_y = static_cast<float>(d.scaled_height) / static_cast<float>(sh);
    return d;
}

PixelRect map_to_window(const Destination& d, const PixelRect& r) {
    PixelRect out;
    // Nearest integer with ties to the even one, the default rounding mode.
    out.x1 = static_cast<int32_t>(std::nearbyint(static_cast<float>(r.x1) * d.scale_x)) + d.x1;
    out.y1 = static_cast<int32_t>(std::nearbyint(static_cast<float>(r.y1) * d.scale_y)) + d.y1;
    // abs gives the same size whichever way round the corners are given.
    const int32_t w = std::abs(r.x2 - r.x1) + 1;
    const int32_t h = std::abs(r.y2 - r.y1) + 1;
    out.x2 = out.x1 + static_cast<int32_t>(static_cast<float>(w) * d.scale_x + 0.99f) - 1;
    out.y2 = out.y1 + static_cast<int32_t>(static_cast<float>(h) * d.scale_y + 0.99f) - 1;
    return out;
}

std::optional<BarRects> bar_rects(const Destination& d, int32_t ww, int32_t wh) {
    // Bars start one pixel outside the picture; with x1 = 0 the first bar ends at -1 and has no
    // area.
    if (d.bars == bars_left_right) return BarRects{{0, 0, d.x1 - 1, wh - 1}, {d.x2 + 1, 0, ww - 1, wh - 1}};
    if (d.bars == bars_top_bottom) return BarRects{{0, 0, ww - 1, d.y1 - 1}, {0, d.y2 + 1, ww - 1, wh - 1}};
    return std::nullopt;
}

}  // namespace display
