#include "runtime/core/line_event.h"

#include "runtime/core/errors.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/time_source.h"

namespace rt {

void line_event(uint32_t line, uint32_t include_line, const char* include_name) {
    flags.event_pending.store(0, std::memory_order_relaxed);
    while (flags.suspend_state.load(std::memory_order_relaxed) != 0 ||
           flags.exit_requested.load(std::memory_order_relaxed) != 0) {
        if (flags.exit_requested.load(std::memory_order_relaxed)) park_program_thread();
        sleep_ms(10);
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
