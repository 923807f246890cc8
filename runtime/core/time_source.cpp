/*
 * Gives the runtime one replaceable clock: an atomic pointer to the system source unless
 * set_time_source installs another. SystemTime reads the monotonic clock and the C calendar;
 * VirtualTime turns sleeps into clock advances and derives calendar time from its clock's
 * progress.
 */
#include "runtime/core/time_source.h"

#include <ctime>
#include <thread>

namespace rt {

namespace {
SystemTime system_time;
std::atomic<TimeSource*> installed{&system_time};
}  // namespace

uint32_t SystemTime::clock_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1'000'000u;
    return static_cast<uint32_t>(ms);
}

void SystemTime::sleep_ms(uint32_t ms) {
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    timespec wait{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000L};
    // nanosleep leaves the unslept rest in wait, so a sleep cut short by a signal resumes for what
    // remains.
    while (nanosleep(&wait, &wait) != 0) {
    }
}

bool SystemTime::wait_ms(Wakeup& wakeup, uint64_t seen, uint32_t ms) { return wakeup.wait_ms(seen, ms); }

int64_t SystemTime::calendar_seconds() {
    const time_t now = std::time(nullptr);
    return now == static_cast<time_t>(-1) ? -1 : static_cast<int64_t>(now);
}

int32_t SystemTime::local_second_of_day(int64_t calendar_seconds) {
    const time_t when = static_cast<time_t>(calendar_seconds);
    tm local{};
    if (localtime_r(&when, &local) == nullptr) return -1;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

bool TimeSource::wait_ms(Wakeup& wakeup, uint64_t seen, uint32_t ms) {
    // A limited wait checks the count around this source's sleep_ms, so a virtual clock advances
    // instead of blocking; only an unlimited wait blocks on the wakeup itself.
    if (ms == Wakeup::no_limit_ms) return wakeup.wait_ms(seen, ms);
    if (wakeup.count() != seen) return true;
    sleep_ms(ms);
    return wakeup.count() != seen;
}

void VirtualTime::sleep_ms(uint32_t ms) { advance_ms(ms); }

int64_t VirtualTime::calendar_seconds() {
    return calendar_start_ + (clock_ms() - start_ms_) / 1000;
}

int32_t VirtualTime::local_second_of_day(int64_t calendar_seconds) {
    // Example: a start second of 86,000 and 500 seconds on give 86,500 % 86,400 = 100.
    return static_cast<int32_t>((day_second_start_ + (calendar_seconds - calendar_start_)) % 86'400);
}

void set_time_source(TimeSource* source) {
    installed.store(source ? source : &system_time, std::memory_order_release);
}

TimeSource& time_source() { return *installed.load(std::memory_order_acquire); }

}  // namespace rt
