#include "window/window_icon.h"

#include <gtest/gtest.h>

namespace display {
namespace {

TEST(WindowIcon, NetWmIconIsSizesThenArgbPixels) {
    // A 2 x 2 image: opaque red, half-transparent green, transparent blue, 112233 at alpha 44;
    // then a 1 x 1 image of transparent blue.
    const uint8_t two_by_one[] = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x11, 0x22, 0x33, 0x44};
    const uint8_t one[] = {0x00, 0x00, 0xFF, 0x00};
    const IconImage images[] = {{2, two_by_one}, {1, one}};
    const std::vector<unsigned long> expected = {2, 2, 0xFFFF0000, 0x8000FF00, 0x000000FF, 0x44112233, 1, 1, 0x000000FF};
    EXPECT_EQ(net_wm_icon(images), expected);
}

TEST(WindowIcon, ThePackagedIconAtEachSize) {
    const std::span<const IconImage> images = window_icon_images();
    std::vector<uint32_t> sizes;
    for (const IconImage& image : images) sizes.push_back(image.size);
    EXPECT_EQ(sizes, (std::vector<uint32_t>{16, 32, 48, 64, 128}));
    // Places of the 256-unit drawing, at 64 px (a quarter): the corner outside the rounded
    // screen is transparent; the screen's rim is dark grey 555555; inside the lens, between the
    // bars, the blue 0000AA.
    const IconImage& icon = images[3];
    const auto pixel = [&icon](uint32_t x, uint32_t y) {
        const uint8_t* p = icon.rgba + (static_cast<size_t>(y) * icon.size + x) * 4;
        return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    };
    EXPECT_EQ(pixel(0, 0) >> 24, 0u) << std::hex << pixel(0, 0);
    EXPECT_EQ(pixel(2, 32), 0xFF555555u) << std::hex << pixel(2, 32);
    EXPECT_EQ(pixel(32, 22), 0xFF0000AAu) << std::hex << pixel(32, 22);
}

}  // namespace
}  // namespace display
