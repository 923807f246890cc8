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

TEST(ChangedRows, TheRowsFromTheFirstToTheLastThatDiffer) {
    constexpr int32_t width = 3, height = 5;
    const std::vector<uint8_t> picture(width * height * 4, 0x10);
    // Changes as (row, byte within the row); the span expected from them.
    const struct {
        std::vector<std::pair<int32_t, int32_t>> changes;
        web::RowSpan expected;
    } cases[] = {
        {{}, {0, 0}},
        {{{0, 0}}, {0, 1}},
        {{{4, 11}}, {4, 1}},                 // the last byte of the last row
        {{{1, 5}, {3, 0}}, {1, 3}},          // rows in between count, changed or not
        {{{0, 3}, {4, 0}}, {0, 5}},
        {{{2, 7}}, {2, 1}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> changed = picture;
        for (const auto& [row, byte] : c.changes) changed[static_cast<size_t>(row * width * 4 + byte)] ^= 0xFF;
        EXPECT_EQ(web::changed_rows(picture.data(), changed.data(), width, height), c.expected) << c.changes.size();
    }
}

}  // namespace
