#include "runtime/input/key_wake.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "runtime/input/key_stores.h"

namespace rt {

namespace {

struct KeyWake {
    std::mutex mutex;
    std::condition_variable pressed;
    // Incremented under the mutex by key intake (window and display threads); read by the program
    // thread, under the mutex while it decides to sleep, so that no press slips past a sleeper.
    std::atomic<uint32_t> presses{0};
};

KeyWake key_wake;

}  // namespace

void note_key_press() {
    {
        std::lock_guard lock(key_wake.mutex);
        key_wake.presses.fetch_add(1, std::memory_order_release);
    }
    key_wake.pressed.notify_all();
}

uint32_t key_presses_noted() { return key_wake.presses.load(std::memory_order_acquire); }

void wait_for_key_press(uint32_t seen, std::chrono::microseconds max_wait) {
    std::unique_lock lock(key_wake.mutex);
    key_wake.pressed.wait_for(lock, max_wait,
                              [seen] { return key_wake.presses.load(std::memory_order_relaxed) != seen; });
}

}  // namespace rt
