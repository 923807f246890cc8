#pragma once
// The window's process-wide state: what the window statements (program thread) ask for, what the
// presenter and the reshape callback (main thread) know of the window, and what Alt+Enter (the
// window input thread) requests. Plain fields are the main thread's alone.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "frames/display_frame.h"
#include "runtime/core/window_hooks.h"

namespace display {

enum FullscreenMode : int32_t {
    fullscreen_none = -1,  // as a request: nothing asked for
    fullscreen_off = 0,
    fullscreen_stretch = 1,
    fullscreen_square = 2,  // square pixels, the aspect kept with black bars
};

struct WindowState {
    // Written once by the main thread when the window exists; polled by the program thread.
    std::atomic<int32_t> window_created{0};
    // Client size from the last reshape and the size before it: main thread writes, the window
    // statements read the first pair.
    std::atomic<int32_t> window_width{640};
    std::atomic<int32_t> window_height{400};
    int32_t previous_window_width = 640;
    int32_t previous_window_height = 400;
    // The last reshape's size and its one-shot event: main thread writes, _RESIZE (function) clears.
    std::atomic<int32_t> resize_width{0};
    std::atomic<int32_t> resize_height{0};
    std::atomic<int32_t> resize_event{0};
    int32_t window_changed = 0;   // a reshape since the last draw
    int32_t reshape_pending = 1;  // from a resize request of ours until its reshape
    // Written by _RESIZE (program thread); read by the window policy on the main thread.
    std::atomic<int32_t> window_follows_screen{1};
    std::atomic<int32_t> resize_mode{0};  // 0 fixed, 1 stretch, 2 stretch smoothed
    // Written by the main thread when it applies a request; read by the statements.
    std::atomic<int32_t> fullscreen_mode{fullscreen_off};
    // Written by _FULLSCREEN (program thread) and Alt+Enter (window input thread), cleared by the
    // main thread when it applies the request.
    std::atomic<int32_t> fullscreen_request{fullscreen_none};
    // Written by _FULLSCREEN and Alt+Enter; read by the presenter.
    std::atomic<int32_t> fullscreen_smooth{0};
    // The windowed size is the screen's times this: set by the main thread before the window is
    // made (--scale), read by its presenter.
    int32_t window_scale = 1;
    int32_t last_screen_width = 640;
    int32_t last_screen_height = 400;
    float screen_aspect = 1.6f;
    float window_aspect_set = 1.6f;
    // The destination rectangle's size at the last draw: main thread writes, _SCALEDWIDTH and
    // _SCALEDHEIGHT read.
    std::atomic<int32_t> scaled_width{640};
    std::atomic<int32_t> scaled_height{400};
    // Set by the full-screen statement and Alt+Enter (a change of filtering alone makes no new
    // frame and no reshape); taken by the presenter, which then draws in full.
    std::atomic<int32_t> redraw_requested{0};
    // Redisplay requests per second: _FPS (program thread) writes, the redisplay timer reads.
    std::atomic<double> display_rate{60.0};
};

inline WindowState window_state;

// Wakes the front end's event loop for a request just made (any thread).
inline void wake_window_loop() {
    if (rt::window_hooks.wake_window) rt::window_hooks.wake_window();
}

// The next draw is a full one, and the next frame of a pixel page is made even if it did not change.
inline void request_full_frame() {
    force_full_frame.store(1);
    window_state.redraw_requested.store(1);
    wake_window_loop();
}

// Toolkit work the program thread asks of the main thread, which alone may call the toolkit. The
// requester wakes the main thread's event loop (wake_window_loop), which takes the requests then.
struct WindowRequests {
    // Guards the title text and the move target below.
    std::mutex mutex;
    std::string title;  // the last title set by _TITLE, also the title of a window made later
    int32_t move_x = 0;
    int32_t move_y = 0;
    bool move_to_middle = false;  // _SCREENMOVE _MIDDLE: centred on the desktop instead
    // Set by the program thread, taken (exchanged back to 0) by the main thread.
    std::atomic<int32_t> title_changed{0};
    std::atomic<int32_t> title_set{0};  // a title was ever set: the window is made with it
    std::atomic<int32_t> move_pending{0};
    std::atomic<int32_t> visibility_request{0};  // 1 show, 2 hide
    // Position queries: the program thread counts one up and waits until the main thread has
    // answered it by copying the count into position_answered after storing the position.
    std::atomic<uint32_t> position_asked{0};
    std::atomic<uint32_t> position_answered{0};
    std::atomic<int32_t> screen_x{0};  // the window's outer top-left corner on the desktop
    std::atomic<int32_t> screen_y{0};

    // Main thread: whether a position query waits, and its answer.
    bool position_waits() const { return position_answered.load() != position_asked.load(); }
    void answer_position(int32_t x, int32_t y) {
        screen_x.store(x);
        screen_y.store(y);
        position_answered.store(position_asked.load());
    }
};

inline WindowRequests window_requests;

}  // namespace display
