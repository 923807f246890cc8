/*
 * Checks that the redisplay interval is 1000 / rate milliseconds, truncated and never below 1: 60
 * gives 16.67 -> 16, and 5000 gives 0.2 -> 1.
 */
#include "frames/window_state/redisplay_interval.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(RedisplayInterval, OneDisplayIntervalTruncatedAndAtLeastOneMillisecond) {
    const struct {
        double rate;
        uint32_t interval_ms;
    } cases[] = {{60, 16}, {30, 33}, {1, 1000}, {200, 5}, {70, 14}, {1000, 1}, {5000, 1}};
    for (const auto& c : cases) EXPECT_EQ(redisplay_interval_ms(c.rate), c.interval_ms) << c.rate;
}

}  // namespace
}  // namespace display
