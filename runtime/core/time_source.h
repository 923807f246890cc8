#pragma once
// The runtime's clock and sleep, replaceable together so that time-dependent behaviour can run on
// a virtual clock in tests. Every wait of the runtime goes through sleep_ms, every reading through
// clock_ms, so a virtual clock moves both at once.
#include <atomic>
#include <cstdint>

#include "runtime/core/wakeup.h"

namespace rt {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Monotonic elapsed time in milliseconds (wraps at 2^32 like the process clock it stands for).
    virtual uint32_t clock_ms() = 0;
    virtual void sleep_ms(uint32_t ms) = 0;
    // Sleeps like sleep_ms, unless a wake-up of the wakeup after seen ends it earlier; true when
    // one did. Clocks of tests only look for a wake-up before and after a whole sleep; without a
    // time limit (Wakeup::no_limit_ms) every clock waits in real time for the wake-up.
    virtual bool wait_ms(Wakeup& wakeup, uint64_t seen, uint32_t ms);
    // Calendar time in whole seconds, or -1 when it cannot be read.
    virtual int64_t calendar_seconds() = 0;
    // Local time of day of the given calendar second, in seconds since midnight, or -1.
    virtual int32_t local_second_of_day(int64_t calendar_seconds) = 0;
};

// The operating system's clocks: CLOCK_MONOTONIC, nanosleep, time() and localtime_r.
class SystemTime final : public TimeSource {
public:
    uint32_t clock_ms() override;
    void sleep_ms(uint32_t ms) override;
    bool wait_ms(Wakeup& wakeup, uint64_t seen, uint32_t ms) override;
    int64_t calendar_seconds() override;
    int32_t local_second_of_day(int64_t calendar_seconds) override;
};

// A clock that only moves when someone sleeps: sleep_ms(n) advances it by n at once. Meant for one
// driving thread (a test running statements and calling the thread passes itself).
class VirtualTime final : public TimeSource {
public:
    explicit VirtualTime(uint32_t start_ms = 0, int64_t calendar_start = 1'700'000'000,
                         int32_t day_second_start = 0)
        : now_ms_(start_ms), start_ms_(start_ms), calendar_start_(calendar_start),
          day_second_start_(day_second_start) {}
    uint32_t clock_ms() override { return now_ms_.load(std::memory_order_relaxed); }
    void sleep_ms(uint32_t ms) override;
    int64_t calendar_seconds() override;
    int32_t local_second_of_day(int64_t calendar_seconds) override;
    void advance_ms(uint32_t ms) { now_ms_.fetch_add(ms, std::memory_order_relaxed); }

private:
    std::atomic<uint32_t> now_ms_;
    uint32_t start_ms_;
    int64_t calendar_start_;
    int32_t day_second_start_;
};

// Installs a time source (nullptr restores the system's). Install before the threads start.
void set_time_source(TimeSource* source);
TimeSource& time_source();

inline uint32_t clock_ms() { return time_source().clock_ms(); }
inline void sleep_ms(uint32_t ms) { time_source().sleep_ms(ms); }

}  // namespace rt
