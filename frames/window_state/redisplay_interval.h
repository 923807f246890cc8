#pragma once
// The redisplay timer's period: one display interval of display_rate while there is something to
// draw, four times that once nothing has been for a while, since every wake-up of an idle window
// costs (new frames wake the window by themselves).
#include <cstdint>

namespace display {

inline constexpr uint32_t redisplay_first_ms = 8;
// Ticks in a row with nothing to draw after which the timer slows down.
inline constexpr uint32_t redisplay_idle_ticks = 8;

// 1000 / rate truncated, at least 1 (16 at 60); four times that after redisplay_idle_ticks idle ticks.
inline uint32_t redisplay_interval_ms(double display_rate, uint32_t idle_ticks) {
    const auto interval = static_cast<int32_t>(1000.0 / display_rate);
    const uint32_t base = interval > 0 ? static_cast<uint32_t>(interval) : 1u;
    return idle_ticks >= redisplay_idle_ticks ? 4 * base : base;
}

}  // namespace display
