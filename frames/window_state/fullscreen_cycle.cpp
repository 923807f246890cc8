#include "frames/window_state/fullscreen_cycle.h"

#include "frames/window_state/window_state.h"

namespace display {

FullscreenStep next_fullscreen_step(int32_t current, int32_t smooth) {
    if (current == fullscreen_square && smooth == 1) return {fullscreen_off, 1};
    if (smooth == 0 && current != fullscreen_off) return {current, 1};
    return {current + 1, 0};
}

void toggle_fullscreen_key() {
    WindowState& w = window_state;
    const int32_t request = w.fullscreen_request.load();
    const int32_t current = request != fullscreen_none ? request : w.fullscreen_mode.load();
    const FullscreenStep step = next_fullscreen_step(current, w.fullscreen_smooth.load());
    w.fullscreen_smooth.store(step.smooth);
    // Back at the mode in force, a request still pending is withdrawn: the walk ends where it is.
    w.fullscreen_request.store(step.mode != w.fullscreen_mode.load() ? step.mode : fullscreen_none);
    request_full_frame();
}

}  // namespace display
