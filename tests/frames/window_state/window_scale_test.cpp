/*
 * Checks largest_fitting_scale: the largest whole n for which n times the screen size fits the
 * work area, kept between 1 and 8. For 1920 x 1040, 1920 / 640 = 3 fits across but 1040 / 400 =
 * 2.6 -> 2 fits down, so the answer is 2.
 */
#include "frames/window_state/window_scale.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(WindowScale, LargestThatFitsTheWorkArea) {
    struct {
        const char* name;
        int32_t area_width, area_height, expected;
    } cases[] = {
        {"1920 x 1080 less a 40-pixel panel: 2 (1280 x 800), 3 would be 1200 high", 1920, 1040, 2},
        {"2560 x 1440 less a panel: 3 (1920 x 1200)", 2560, 1400, 3},
        {"exactly 1280 x 800 fits twice", 1280, 800, 2},
        {"one pixel short of twice in height", 1280, 799, 1},
        {"one pixel short of twice in width", 1279, 800, 1},
        {"the width decides on a tall screen: 1080 x 1920", 1080, 1920, 1},
        {"7680 x 4320: 12 fit but 8 is the most", 7680, 4320, 8},
        {"smaller than the page: still 1", 320, 200, 1},
        {"no area known", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(largest_fitting_scale(c.area_width, c.area_height, 640, 400), c.expected);
    }
}

// 1920 / 320 = 6 across and 1080 / 200 = 5.4 -> 5 down give 5; a zero screen size gives 1.
TEST(WindowScale, FollowsTheScreenSize) {
    EXPECT_EQ(largest_fitting_scale(1920, 1080, 320, 200), 5);
    EXPECT_EQ(largest_fitting_scale(1920, 1080, 0, 0), 1);
}

}  // namespace
}  // namespace display
