#pragma once
// Puts the runtime core's shared state back to its start-up values between tests.
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"

namespace test_support {

inline void reset_core_state() {
    rt::flags.event_pending = 0;
    rt::flags.stop_request = 0;
    rt::flags.suspend_state = 0;
    rt::flags.exit_requested = 0;
    rt::flags.parked_threads = 0;
    rt::flags.close_request = 0;
    rt::flags.exit_trap = 0;
    rt::flags.screen_change_pause = 0;
    rt::flags.autodisplay = 1;
    rt::flags.frame_counter = 0;
    rt::flags.screen_hidden = 0;
    rt::errors = {};
    rt::wakeups.program_waiting = false;
    rt::Wakeup::before_sleep = nullptr;
}

}  // namespace test_support
