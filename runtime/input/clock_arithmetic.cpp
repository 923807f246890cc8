#include "runtime/input/clock_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// The seconds of a time of day, exact in extended precision.
long double day_seconds(uint32_t day_ms) { return static_cast<long double>(day_ms) / 1000.0L; }

}  // namespace

double timer_rounded(uint32_t day_ms, double accuracy) {
    // The inverse is kept in double precision: 1 / .001 is then exactly 1000, so that TIMER(.001)
    // gives every millisecond as the double nearest to it.
    const double inverse = 1.0 / accuracy;
    // An accuracy so fine that its inverse overflows leaves nothing to round.
    if (std::isinf(inverse)) return static_cast<double>(day_seconds(day_ms));
    // nearbyintl rounds in the default mode, to nearest with ties to even.
    return static_cast<double>(std::nearbyintl(day_seconds(day_ms) * inverse) / inverse);
}

double timer_ticked(uint32_t day_ms) {
    constexpr double ticks_per_second = 18.2;
    const long double seconds = std::nearbyintl(day_seconds(day_ms) * ticks_per_second) / ticks_per_second;
    return static_cast<double>(static_cast<float>(seconds));
}

WaitSlice next_slice(double remaining_ms) {
    const double whole_ms = std::trunc(remaining_ms);
    if (whole_ms >= 10.0) return {9, false};
    if (whole_ms >= 1.0) return {static_cast<uint32_t>(whole_ms), true};
    return {1, true};
}

LimitStep limit_step(double now_ms, double& last_ms, double period_ms) {
    if (last_ms == 0.0 || last_ms > now_ms) {
        last_ms = now_ms;
        return {true, 0};
    }
    const double diff = now_ms - last_ms;
    if (diff < period_ms) return {false, static_cast<uint32_t>(std::max(1.0, std::ceil(period_ms - diff)))};
    if (diff <= period_ms + 32.0) {
        // A boundary reached exactly or overrun a little: the next one stays on the cadence.
        last_ms += period_ms;
    } else {
        last_ms = now_ms;
    }
    return {true, 0};
}

bool WaitClock::read(uint32_t now_ms) {
    const int32_t step_ms = static_cast<int32_t>(now_ms - last_ms_);
    last_ms_ = now_ms;
    if (step_ms < 0) return false;
    elapsed_ms_ += step_ms;
    return true;
}

}  // namespace rt
