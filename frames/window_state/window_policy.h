#pragma once
// What the window's size follows, decided at each draw: the window springs back to the screen's
// size, or in resize mode keeps the screen's proportions, and full-screen requests are applied
// once no resize of ours is still waiting for its reshape.
#include <cstdint>

namespace display {

// The window fields the policy reads and writes, as the main thread sees them at the draw.
struct PolicyState {
    int32_t window_width, window_height;
    int32_t previous_window_width, previous_window_height;
    int32_t resize_mode;            // 0 fixed, 1 stretch, 2 stretch smoothed
    int32_t window_follows_screen;  // 1 unless _RESIZE ON
    int32_t fullscreen_mode;
    int32_t fullscreen_request;  // -1 none
    int32_t reshape_pending;
    int32_t last_screen_width, last_screen_height;
    float screen_aspect, window_aspect_set;
    int32_t window_scale = 1;  // the windowed size is the screen's times this (--scale)
};

// What the main thread must do to the window afterwards.
struct PolicyActions {
    bool resize = false;  // to width x height, which also leaves full screen
    int32_t width = 0, height = 0;
    bool enter_fullscreen = false;
    bool request_taken = false;  // the full-screen request was applied: clear it
    bool redisplay = false;
};

// Runs the policy for a frame of screen_width x screen_height, updating state.
PolicyActions apply_window_policy(PolicyState& state, int32_t screen_width, int32_t screen_height);

}  // namespace display
