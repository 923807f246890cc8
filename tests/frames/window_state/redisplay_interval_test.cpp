#include "frames/window_state/redisplay_interval.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(RedisplayInterval, OneDisplayIntervalWhileThereIsSomethingToDrawFourWhenIdle) {
    const struct {
        double rate;
        uint32_t idle_ticks, interval_ms;
    } cases[] = {{60, 0, 16},   {30, 0, 33},  {1, 0, 1000}, {200, 0, 5},   {70, 0, 14}, {1000, 0, 1},
                 {5000, 0, 1},  {60, 7, 16},  {60, 8, 64},  {60, 1000, 64}, {200, 9, 20}, {5000, 8, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(redisplay_interval_ms(c.rate, c.idle_ticks), c.interval_ms) << c.rate << " " << c.idle_ticks;
    }
}

}  // namespace
}  // namespace display
