/*
 * The two sides of Wakeup: wake counts a wake-up under the mutex and then notifies every sleeper,
 * and wait_ms compares that count with seen under the same mutex, so a wake-up cannot slip in
 * between the check and the sleep.
 */
#include "runtime/core/wakeup.h"

#include <pthread.h>

namespace rt {

void Wakeup::wake() {
    {
        std::lock_guard lock(mutex_);
        count_.fetch_add(1, std::memory_order_release);
    }
    woken_.notify_all();
}

bool Wakeup::wait_ms(uint64_t seen, uint32_t ms) {
    if (before_sleep) before_sleep(*this);
    std::unique_lock lock(mutex_);
    const auto woken = [&] { return count_.load(std::memory_order_relaxed) != seen; };
    // Without a time limit the wait only ends on a wake-up, so the result is always true.
    if (ms == no_limit_ms) {
        woken_.wait(lock, woken);
        return true;
    }
    return woken_.wait_for(lock, std::chrono::milliseconds(ms), woken);
}

void rule_out_cancellation() {
    int before = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &before);
}

}  // namespace rt
