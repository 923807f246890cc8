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

TEST(ChangedRowRuns, RunsOfChangedRowsJoinedAcrossShortGaps) {
    constexpr int32_t width = 3, height = 40;
    const std::vector<uint32_t> picture(width * height, 0xFF0000AA);
    // Changes as (row, column); the runs expected from them. Rows are joined into one run while
    // fewer than 16 same rows stand between them.
    const struct {
        std::vector<std::pair<int32_t, int32_t>> changes;
        std::vector<web::RowSpan> expected;
    } cases[] = {
        {{}, {}},
        {{{0, 0}}, {{0, 1}}},
        {{{39, 2}}, {{39, 1}}},                        // the last pixel of the last row
        {{{2, 1}, {3, 0}, {4, 2}}, {{2, 3}}},
        {{{1, 2}, {3, 0}}, {{1, 3}}},                  // one same row between: drawn with them
        {{{0, 1}, {16, 0}}, {{0, 17}}},                // 15 same rows between
        {{{0, 1}, {17, 0}}, {{0, 1}, {17, 1}}},        // 16 same rows between: two draws
        {{{1, 0}, {20, 1}, {35, 2}}, {{1, 1}, {20, 16}}},
        {{{0, 0}, {38, 0}}, {{0, 1}, {38, 1}}},        // a clock at the top, a prompt at the bottom
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> changed = picture;
        for (const auto& [row, column] : c.changes) changed[static_cast<size_t>(row * width + column)] ^= 0x00FF0000;
        EXPECT_EQ(web::changed_row_runs(picture.data(), changed.data(), width, height), c.expected)
            << c.changes.size() << " changes, the first in row " << (c.changes.empty() ? -1 : c.changes[0].first);
    }
}

}  // namespace
