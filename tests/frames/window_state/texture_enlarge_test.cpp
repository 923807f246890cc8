/*
 * Checks next_power_of_two and enlarge_to_power_of_two. The latter copies an image into a scratch
 * buffer whose sides are rounded up to powers of two, and fills the added width and height by
 * repeating the image's last column and row.
 */
#include "frames/window_state/texture_enlarge.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(TextureEnlarge, NextPowerOfTwo) {
    const struct {
        int32_t n, p;
    } cases[] = {{1, 1}, {2, 2}, {3, 4}, {400, 512}, {512, 512}, {640, 1024}, {1025, 2048}};
    for (const auto& c : cases) EXPECT_EQ(next_power_of_two(c.n), c.p) << c.n;
}

// The 3 x 3 image becomes 4 x 4 and the 0xEE fill must be overwritten everywhere: the fourth
// column repeats the third, and the fourth row repeats the third.
TEST(TextureEnlarge, RepeatsTheLastColumnAndRowOnce) {
    const uint32_t image[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // 3 x 3
    std::vector<uint32_t> scratch(16, 0xEE);
    const EnlargedSize size = enlarge_to_power_of_two(image, 3, 3, scratch);
    EXPECT_EQ(size.width, 4);
    EXPECT_EQ(size.height, 4);
    const std::vector<uint32_t> expected{1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 7, 8, 9, 9};
    EXPECT_EQ(std::vector<uint32_t>(scratch.begin(), scratch.begin() + 16), expected);
}

// A side that is already a power of two stays as it is, so 2 wide stays 2 while 3 high becomes 4.
TEST(TextureEnlarge, OnlyTheSidesThatNeedIt) {
    const uint32_t image[] = {1, 2, 3, 4, 5, 6};  // 2 wide, 3 high
    std::vector<uint32_t> scratch;
    const EnlargedSize size = enlarge_to_power_of_two(image, 2, 3, scratch);
    EXPECT_EQ(size.width, 2);
    EXPECT_EQ(size.height, 4);
    EXPECT_EQ(std::vector<uint32_t>(scratch.begin(), scratch.begin() + 8), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 5, 6}));

    // The buffer starts empty and is grown by the call. 640 x 400 becomes 1024 x 512, and column
    // 640 of rows 399 and 400 holds the repeated edge value.
    std::vector<uint32_t> big;
    std::vector<uint32_t> frame(640 * 400, 7);
    const EnlargedSize screen = enlarge_to_power_of_two(frame.data(), 640, 400, big);
    EXPECT_EQ(screen.width, 1024);
    EXPECT_EQ(screen.height, 512);
    EXPECT_EQ(big[399 * 1024 + 640], 7u);
    EXPECT_EQ(big[400 * 1024 + 640], 7u);
}

}  // namespace
}  // namespace display
