#pragma once
// Every key press and release in order, for _KEYHIT: 8192 entries, so the latest 8191 events.
// One producer at a time (key intake, which serialises its threads) and one consumer (the
// program thread); neither waits for the other.
#include <array>
#include <atomic>
#include <cstdint>

namespace rt {

// A press is +code, a release -code.
struct KeyEvent {
    int32_t code;
    bool keypad;  // the key is on the numeric keypad
};

class KeyHitRing {
public:
    static constexpr uint32_t size = 8192;

    // Appends the event; when the ring is full the oldest event is lost first.
    void push(KeyEvent event);
    // The oldest event, or nothing (code 0) when the ring is empty.
    KeyEvent take();
    // Forgets every event (producer side).
    void clear();
    // Whether the consumer has taken every event: a producer that paces its keys polls it.
    bool empty() const { return read_.load(std::memory_order_acquire) == write_.load(std::memory_order_acquire); }

private:
    static constexpr uint32_t mask = size - 1;
    static constexpr uint64_t keypad_bit = uint64_t{1} << 32;

    // Entries are atomics because an overflowing producer may rewrite the slot a consumer is just
    // reading; the consumer then finds the read index moved and takes the next one instead.
    std::array<std::atomic<uint64_t>, size> entries_{};
    std::atomic<uint32_t> write_{0};  // written by the producer
    std::atomic<uint32_t> read_{0};   // advanced by the consumer, and by the producer on overflow
};

}  // namespace rt
