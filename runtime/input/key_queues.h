#pragma once
// The key stores that key intake keeps beside held_keys and the KeyBuffer in emulated memory.
// Keys come in on several threads (the window input thread, the display thread's lock polling,
// start-up on the main thread); they take turns through `intake`, so each store has one writer
// at a time. The program thread reads the KeyHitRing without taking it.
#include <cstdint>
#include <mutex>
#include <vector>

#include "runtime/input/key_hit_ring.h"
#include "runtime/input/port60_queue.h"

namespace rt {

struct KeyQueues {
    std::mutex intake;
    KeyHitRing hit_ring;
    Port60Queue port60_queue;
    // Presses a key trap took: their releases are swallowed too. At most 256, intake only.
    std::vector<int32_t> consumed_keys;
};

inline KeyQueues key_queues;

}  // namespace rt
