#pragma once
// A thread's sleep that other threads can end. A waker changes what the sleeper waits for, then
// calls wake, which counts the wake-up. The sleeper reads the count before it looks at what it
// waits for, and then sleeps only while the count is still the one it read: a wake-up that lands
// between its look and its sleep ends the sleep at once instead of being lost.
// Built on a mutex and a condition variable, which block the same way in every thread library the
// runtime is built for.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace rt {

class Wakeup {
public:
    // Sleeps of wait_ms without a time limit.
    static constexpr uint32_t no_limit_ms = UINT32_MAX;

    // Wake-ups counted so far (wrapping); read before looking at what the wait is for.
    uint64_t count() const { return count_.load(std::memory_order_acquire); }
    // Counts a wake-up and ends every sleep of this wakeup. Any thread; not from a signal handler.
    void wake();
    // Sleeps until a wake-up is counted after seen, or until ms have passed in real time
    // (no_limit_ms: only the wake-up). True when a wake-up ended it.
    bool wait_ms(uint64_t seen, uint32_t ms);

    // Test hook: called by wait_ms of every wakeup between the caller's look and its sleep, so a
    // test can land its event exactly there. Set only while no wait runs.
    static inline void (*before_sleep)(Wakeup&) = nullptr;

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    // Incremented under the mutex by wake (any thread); read by the sleeper, under the mutex while
    // it decides to sleep.
    std::atomic<uint64_t> count_{0};
};

// Called once by every thread that sleeps, before its first sleep. No thread is ever cancelled;
// a thread that could be is woken by the browser build's C library ten times a second in every
// sleep without a time limit, to look for a cancellation.
void rule_out_cancellation();

}  // namespace rt
