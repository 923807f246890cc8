/*
 * Decides at each draw how the window's size follows the screen. apply_window_policy reads a
 * PolicyState copy, updates its bookkeeping fields and returns PolicyActions for the main thread
 * to carry out. In resize mode keep_screen_proportions restores the screen's aspect; otherwise the
 * window is sized to the screen times window_scale. Every resize goes through resize_to, which
 * sets reshape_pending, and a full-screen request is applied only while reshape_pending is 0, so a
 * resize made in the same call holds the request back.
 */
#include "frames/window_state/window_policy.h"

#include <cstdlib>

#include "frames/window_state/window_state.h"

namespace display {

namespace {

struct PixelSize {
    int32_t width, height;
};

// Sets reshape_pending, which keeps apply_window_policy from taking a full-screen request until
// the flag is 0 again.
void resize_to(PolicyState& s, PolicyActions& actions, int32_t width, int32_t height) {
    actions.resize = true;
    actions.width = width;
    actions.height = height;
    actions.redisplay = true;
    s.reshape_pending = 1;
}

// Resize mode: a window the user gave other proportions gets the screen's again, keeping the
// side the user moved most.
void keep_screen_proportions(PolicyState& s, PolicyActions& actions) {
    // A minimised window has no proportions to mend.
    if (s.window_width <= 0 || s.window_height <= 0 || s.screen_aspect <= 0) return;
    const float window_aspect = static_cast<float>(s.window_width) / static_cast<float>(s.window_height);
    // window_aspect_set is the aspect this code last asked for, so a window already at it is not
    // resized again. The comparisons are exact float equality.
    if (window_aspect == s.window_aspect_set || window_aspect == s.screen_aspect) return;
    const auto height_leads = [&] {
        return PixelSize{static_cast<int32_t>(static_cast<float>(s.window_height) * s.screen_aspect), s.window_height};
    };
    const auto width_leads = [&] {
        return PixelSize{s.window_width, static_cast<int32_t>(static_cast<float>(s.window_width) / s.screen_aspect)};
    };
    PixelSize size;
    const bool width_kept = s.previous_window_width == s.window_width;
    const bool height_kept = s.previous_window_height == s.window_height;
    // The unchanged side tells which side the user moved. Example: a screen aspect of 1.6 and a
    // window dragged from 640 x 400 to 800 x 400 keep the height, so the width leads and the
    // result is 800 x 500.
    if (height_kept) {
        size = width_leads();  // also when neither changed: this rule, applied second, decides
    } else if (width_kept) {
        size = height_leads();
    } else if (std::abs(s.window_height - s.previous_window_height) < std::abs(s.window_width - s.previous_window_width)) {
        size = width_leads();
    } else {
        size = height_leads();
    }
    // Truncation can give 0: a window 1 wide at aspect 1.6 would get a height of 0, and then
    // nothing is resized.
    if (size.width <= 0 || size.height <= 0) return;
    s.window_aspect_set = static_cast<float>(size.width) / static_cast<float>(size.height);
    resize_to(s, actions, size.width, size.height);
}

}  // namespace

PolicyActions apply_window_policy(PolicyState& s, int32_t sw, int32_t sh) {
    PolicyActions actions;
    // A screen with no size gives no actions and leaves the state untouched.
    if (sw <= 0 || sh <= 0) return actions;
    const int32_t n = s.window_scale > 1 ? s.window_scale : 1;
    // The screen's aspect and last size are tracked only while windowed with no request pending.
    if (s.fullscreen_mode == fullscreen_off && s.fullscreen_request == fullscreen_none) {
        const bool size_changed = sw != s.last_screen_width || sh != s.last_screen_height;
        s.screen_aspect = static_cast<float>(sw) / static_cast<float>(sh);
        s.last_screen_width = sw;
        s.last_screen_height = sh;
        if (s.resize_mode != 0) {
            keep_screen_proportions(s, actions);
        } else if ((s.window_width != sw * n || s.window_height != sh * n) &&
                   (s.window_follows_screen == 1 || size_changed)) {
            // Example: a 640 x 400 screen at scale 2 asks for 1280 x 800.
            resize_to(s, actions, sw * n, sh * n);
        }
    }
    if (s.reshape_pending == 0 && s.fullscreen_request != fullscreen_none) {
        if (s.fullscreen_request == fullscreen_stretch || s.fullscreen_request == fullscreen_square) {
            if (s.fullscreen_mode == fullscreen_off) actions.enter_fullscreen = true;
            s.fullscreen_mode = s.fullscreen_request;
        } else {
            // A resize also leaves full screen, so turning full screen off resizes to the windowed
            // size. If full screen is already off, nothing is resized.
            if (s.fullscreen_mode != fullscreen_off) resize_to(s, actions, sw * n, sh * n);
            s.fullscreen_mode = fullscreen_off;
        }
        s.fullscreen_request = fullscreen_none;
        actions.request_taken = true;
    }
    return actions;
}

}  // namespace display
