/*
 * Answers the program thread's two requests through the shared flags, each changed only from the
 * value that means asking.
 */
#include "frames/frame_handshake.h"

#include <thread>

#include "runtime/core/shared_flags.h"

namespace display {

void grant_screen_change() {
    int32_t asking = 1;
    if (rt::flags.screen_change_pause.compare_exchange_strong(asking, 2)) std::this_thread::yield();
}

void finish_frame_attempt(bool stop_requested) {
    grant_screen_change();
    int32_t requested = -1;
    // The flag becomes 0 only if it is still -1.
    if (stop_requested) rt::flags.autodisplay.compare_exchange_strong(requested, 0);
}

}  // namespace display
