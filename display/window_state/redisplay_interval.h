#pragma once
// The redisplay timer's period: it asks for a redisplay, sleeps 4 ms, and registers itself again
// for the rest of one display interval.
#include <cstdint>

namespace display {

inline constexpr uint32_t redisplay_first_ms = 8;
inline constexpr uint32_t redisplay_sleep_ms = 4;

// The interval to register after the sleep: 1000 / rate truncated, less the sleep, at least 1.
inline uint32_t redisplay_interval_ms(double display_rate) {
    const auto interval = static_cast<int32_t>(1000.0 / display_rate) - static_cast<int32_t>(redisplay_sleep_ms);
    return interval > 0 ? static_cast<uint32_t>(interval) : 1u;
}

}  // namespace display
