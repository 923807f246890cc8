/*
 * The lock-free _KEYHIT ring: push stores an event in its slot and then publishes write_, and take
 * reads a slot and claims it by advancing read_ with a compare-exchange.
 */
#include "runtime/input/key_hit_ring.h"

#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"

namespace rt {

void KeyHitRing::push(KeyEvent event) {
    const uint32_t write = write_.load(std::memory_order_relaxed);
    const uint32_t next = (write + 1) & mask;
    // read_ equals next only when the ring is full. The exchange below then moves it one past
    // next, which drops the oldest event, so publishing write_ as next doesn't make the ring look
    // empty.
    uint32_t read = next;
    // Full: drop the oldest, unless the consumer took it meanwhile.
    read_.compare_exchange_strong(read, (next + 1) & mask, std::memory_order_acq_rel);
    // The code goes in the low 32 bits and the keypad flag in bit 32, so one atomic store carries
    // the whole event.
    const uint64_t entry = static_cast<uint32_t>(event.code) | (event.keypad ? keypad_bit : 0);
    entries_[write].store(entry, std::memory_order_relaxed);
    write_.store(next, std::memory_order_release);
}

KeyEvent KeyHitRing::take() {
    uint32_t read = read_.load(std::memory_order_acquire);
    for (;;) {
        if (read == write_.load(std::memory_order_acquire)) return {0, false};
        const uint64_t entry = entries_[read].load(std::memory_order_relaxed);
        // If an overflowing push moved read_ meanwhile, the exchange fails and reloads read, and
        // the loop takes the new oldest entry instead.
        if (read_.compare_exchange_weak(read, (read + 1) & mask, std::memory_order_acq_rel)) {
            return {static_cast<int32_t>(static_cast<uint32_t>(entry)), (entry & keypad_bit) != 0};
        }
    }
}

void KeyHitRing::clear() { read_.store(write_.load(std::memory_order_relaxed), std::memory_order_release); }

int32_t key_hit_take() { return key_queues.hit_ring.take().code; }

}  // namespace rt
