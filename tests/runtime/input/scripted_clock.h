#pragma once
// A clock for the timed waits: it moves only when the code under test sleeps, records every sleep
// and whether the statement event check ran since the one before (it raises event_pending at each
// sleep; line_event clears it), and lets a test act at given moments, such as pressing a key or
// setting the clock back.
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/core/shared_flags.h"
#include "runtime/core/time_source.h"

namespace input_test {

class ScriptedClock final : public rt::TimeSource {
public:
    struct Sleep {
        uint32_t ms;
        bool events_served_before;  // line_event ran between the previous sleep and this one
    };

    explicit ScriptedClock(uint32_t start_ms) : now(start_ms) { rt::set_time_source(this); }
    ~ScriptedClock() override { rt::set_time_source(nullptr); }

    uint32_t clock_ms() override { return now; }
    void sleep_ms(uint32_t ms) override {
        sleeps.push_back({ms, rt::flags.event_pending.load() == 0});
        rt::flags.event_pending = 1;
        now += ms;
        if (after_sleep) after_sleep(*this);
    }
    int64_t calendar_seconds() override { return -1; }
    int32_t local_second_of_day(int64_t) override { return -1; }

    uint32_t slept_ms() const {
        uint32_t total = 0;
        for (const Sleep& sleep : sleeps) total += sleep.ms;
        return total;
    }

    uint32_t now;
    std::vector<Sleep> sleeps;
    std::function<void(ScriptedClock&)> after_sleep;
};

}  // namespace input_test
