#pragma once
// The redisplay timer's period: one display interval of display_rate. The timer runs only while
// the window has requests or a redraw waiting (new frames and requests wake the window by
// themselves), since every wake-up of an idle window costs.
#include <cstdint>

namespace display {

inline constexpr uint32_t redisplay_first_ms = 8;

// 1000 / rate truncated, at least 1 (16 at 60).
inline uint32_t redisplay_interval_ms(double display_rate) {
    const auto interval = static_cast<int32_t>(1000.0 / display_rate);
    return interval > 0 ? static_cast<uint32_t>(interval) : 1u;
}

}  // namespace display
