#pragma once
// Flags that cross threads. Each has one writer side and is polled by the others; a late
// observation only delays the reaction to the next statement boundary or pass, so relaxed
// loads are enough wherever a comment does not say otherwise.
#include <atomic>
#include <cstdint>

namespace rt {

struct SharedFlags {
    // Written by raise_error, the timer thread, the display thread's shutdown, the Pause key and key
    // traps; polled by the program thread after every statement and cleared only by line_event.
    std::atomic<int32_t> event_pending{0};
    // Written by Ctrl+Break (window thread), the error dialog's No and END (program thread);
    // polled by the display thread, which then shuts the process down.
    std::atomic<uint8_t> stop_request{0};
    // Bit 0 set by Pause and cleared by the next key (window thread); polled by line_event.
    std::atomic<uint8_t> suspend_state{0};
    // Written once by the display thread when shutdown begins; polled by every program-thread wait.
    std::atomic<uint8_t> exit_requested{0};
    // Bit 0 by the program thread when it parks, bit 1 by the timer thread when it ends; the
    // display thread's shutdown waits for 3.
    std::atomic<int32_t> parked_threads{0};
    // Bit 0: the window's close button (window thread); bit 1: Ctrl+Break while exit_trap is on.
    // Polled by the display thread.
    std::atomic<int32_t> close_request{0};
    // Written by the program thread (END clears it); polled by the display thread.
    std::atomic<int32_t> exit_trap{0};
    // Written by the program thread around page rebuilds (1 = asking, 0 = done) and by the display
    // thread (2 = granted, frame production is held).
    std::atomic<int32_t> screen_change_pause{0};
    // Written by the program thread (_AUTODISPLAY, _DISPLAY, END); polled by the display thread.
    std::atomic<int32_t> autodisplay{1};
    // Written by the display thread after each of its frame passes, whether or not automatic display
    // made a frame; read by frame production, whose blink phase is its bit 3.
    std::atomic<uint32_t> frame_counter{0};
    // Written by _SCREENHIDE / _SCREENSHOW (program thread); polled by frame production and
    // _DISPLAY, which make no frame while the window is hidden.
    std::atomic<int32_t> screen_hidden{0};
};

inline SharedFlags flags;

// Program-thread state of the error protocol (also written by the floating-point signal handler,
// which runs on the program thread).
struct ErrorState {
    uint32_t new_error = 0;           // the first error raised in the current statement, 0 for none
    uint32_t error_line = 0;          // position handed to line_event for the error dialog
    uint32_t error_include_line = 0;
    const char* error_include_name = nullptr;
};

inline ErrorState errors;

}  // namespace rt
