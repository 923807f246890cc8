#pragma once
// Empties every key store between tests: held keys, both key queues, port 0x60, the flag bytes,
// the key traps, the program's wait for a key.
#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_buffer.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"
#include "runtime/input/key_wait_state.h"

namespace test_support {

inline void reset_key_stores() {
    rt::held_keys.clear();
    rt::key_queues.hit_ring.clear();
    rt::key_queues.port60_queue.clear();
    rt::key_queues.consumed_keys.clear();
    rt::emulated_memory.clear();
    rt::key_buffer_reset();
    rt::init_event_traps();
    rt::key_woke = 0;
    rt::program_waiting_for_key = false;
}

}  // namespace test_support
