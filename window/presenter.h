#pragma once
// Presentation: the newest frame of the slot ring, drawn into the window on the main thread.
#include <atomic>
#include <cstdint>

#include "window/window_buffers.h"

namespace display {

struct PresenterState {
    int32_t presenting = 0;  // re-entry guard
    int64_t last_presented_frame = 0;
    int32_t screen_texture = 0;  // hardware image holding the frame on screen
    int32_t screen_width = 0;
    int32_t screen_height = 0;
    int32_t bars_image = 0;  // one black pixel, made on first use
    // The back buffer holds no picture we know: the next draw is whole.
    bool back_unknown = true;
    // A picture was drawn but not shown (Pause held it): the next one is drawn and shown whole.
    bool held_back = false;
    // Where the last picture went, to tell a change of the destination.
    Destination last_destination{};
    int32_t last_window_width = 0, last_window_height = 0;
    bool timer_armed = false;  // a redisplay tick is registered with the toolkit
    WindowBuffers buffers;
};

inline PresenterState presenter;

// Set when part of the window was exposed (read on the main thread, where the toolkit's events
// are read, and taken by the next draw).
inline std::atomic<int32_t> window_exposed{0};

// The toolkit's display callback.
void present_frame();
// The toolkit's timer callback: takes the program thread's window requests and asks for a
// redisplay when something is due; ticks again a display interval later while requests or a
// redraw still wait, and sleeps otherwise.
void redisplay_timer(int value);
// Registers the redisplay tick unless it is registered (main thread): how a wake-up of the event
// loop (a sent Expose) gets the window requests taken.
void arm_redisplay_timer(uint32_t after_ms);
// The toolkit's reshape callback.
void window_reshaped(int width, int height);

}  // namespace display
