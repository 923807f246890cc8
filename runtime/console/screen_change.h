#pragma once
// The program side of the page-rebuild handshake with the display thread, which reads the visible
// page without a lock: before pages are freed or the image table moves, the display is held.
#include <atomic>
#include <cstdint>

#include "runtime/core/shared_flags.h"

namespace rt {

// Set by start-up on the main thread before the threads start; read by the program thread. With
// no display thread (tests, tools) nobody reads the pages concurrently and no hold is needed.
inline std::atomic<bool> display_thread_running{false};

// Incremented by the program thread, inside the hold, at every rebuild of the screen pages; the
// display compares it to know that what it drew last belongs to pages that are gone.
inline std::atomic<uint32_t> page_set_generation{0};

// Whether the display thread may be reading the pages now: while automatic display is on and a
// display thread runs. Asked by the program thread, which alone turns automatic display back on;
// when it sees 0, the display thread's last frame is over and the next starts only after it.
inline bool display_may_read_pages() { return flags.autodisplay.load() != 0 && display_thread_running.load(); }

// Holds the display for the lifetime of the object: asks with screen_change_pause = 1, waits for
// the display thread's 2 and releases with 0. Asks only while automatic display is on and a
// display thread runs; otherwise frames are made by the program thread itself. Parks the program
// thread when the process shuts down during the wait.
class ScreenChangePause {
public:
    ScreenChangePause();
    ~ScreenChangePause();
    ScreenChangePause(const ScreenChangePause&) = delete;
    ScreenChangePause& operator=(const ScreenChangePause&) = delete;

private:
    bool requested_ = false;
};

}  // namespace rt
