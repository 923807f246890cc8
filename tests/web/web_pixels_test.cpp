// Frame pixels (0xAARRGGBB words) as the bytes of a canvas's ImageData.
#include "web/web_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ArgbToRgba, BytesInCanvasOrderAlwaysOpaque) {
    // The VGA text colours light cyan, yellow and blue, black and white, and a pixel whose
    // alpha byte is not set.
    const std::vector<uint32_t> argb{0xFF55FFFF, 0xFFFFFF55, 0xFF0000AA, 0xFF000000, 0xFFFFFFFF, 0x00123456};
    const std::vector<uint8_t> expected{
        0x55, 0xFF, 0xFF, 0xFF,  0xFF, 0xFF, 0x55, 0xFF,  0x00, 0x00, 0xAA, 0xFF,
        0x00, 0x00, 0x00, 0xFF,  0xFF, 0xFF, 0xFF, 0xFF,  0x12, 0x34, 0x56, 0xFF,
    };
    std::vector<uint8_t> rgba(argb.size() * 4 + 4, 0xEE);
    web::argb_to_rgba(argb.data(), argb.size(), rgba.data());
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 24), expected);
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + 24, rgba.end()), std::vector<uint8_t>(4, 0xEE)) << "wrote past the pixels";
}

}  // namespace
