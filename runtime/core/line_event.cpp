#include "runtime/core/line_event.h"

#include "runtime/core/errors.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"

namespace rt {

void line_event(uint32_t line, uint32_t include_line, const char* include_name) {
    flags.event_pending.store(0, std::memory_order_relaxed);
    for (;;) {
        // Read before the look: the key that ends the pause, or the shutdown, wakes the sleep.
        const uint64_t seen = wakeups.program.count();
        if (flags.exit_requested.load(std::memory_order_relaxed)) park_program_thread();
        if (flags.suspend_state.load(std::memory_order_relaxed) == 0) break;
        // Paused, nothing on the screen changes: the display may rest too.
        wakeups.program_waiting.store(true);
        wakeups.program.wait_ms(seen, Wakeup::no_limit_ms);
        wakeups.program_waiting.store(false);
        wake_display();
    }
    if (errors.new_error == 0) {
        dispatch_event_traps();
        return;
    }
    errors.error_line = line;
    errors.error_include_line = include_line;
    errors.error_include_name = include_name;
    error_handler();
}

}  // namespace rt
