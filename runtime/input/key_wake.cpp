#include "runtime/input/key_wake.h"

#include "runtime/core/thread_wakeups.h"
#include "runtime/input/key_stores.h"

namespace rt {

void note_key_press() {
    wakeups.program.wake();
    // The display takes its decisions on the key too: a stop request, a lock key's new state.
    wake_display();
}

void note_key_release() { wakeups.program.wake(); }

uint64_t key_presses_noted() { return wakeups.program.count(); }

void wait_for_key_press(uint64_t seen) {
    wakeups.program_waiting.store(true);
    wakeups.program.wait_ms(seen, Wakeup::no_limit_ms);
    wakeups.program_waiting.store(false);
    wake_display();
}

}  // namespace rt
