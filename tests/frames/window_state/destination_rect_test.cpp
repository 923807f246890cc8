/*
 * Checks destination_rect, which turns a screen size, a window size and the mode fields into where
 * the picture lands in the window, with its per-axis scale, a smooth flag and a bar code. It also
 * checks map_to_window, which carries frame rectangles through that result, and bar_rects, which
 * gives the window strips left outside the picture. The placement table also checks that
 * scaled_width and scaled_height always match the placed inclusive rectangle, so the rectangle and
 * the sizes cannot drift apart.
 */
#include "frames/window_state/destination_rect.h"

#include <gtest/gtest.h>

namespace display {
namespace {

// One placement case: the input, the expected inclusive window rectangle, and the expected scales,
// smooth flag and bar code.
struct DestinationCase {
    const char* name;
    DestinationInput in;
    PixelRect rect;
    float scale_x, scale_y;
    int32_t smooth, bars;
};

// For square pixels in 1920 x 1080 the scale is 1080 / 400 = 2.7 and the picture is 640 x 2.7 =
// 1728 wide. It is centred at (1920 - 1728) / 2 = 96, so x2 = 96 + 1728 - 1 = 1823, and bars 1
// means side bars. In the 1000 x 1000 window the scale is 1000 / 640 = 1.5625, so the picture is
// 625 high with an offset of 187.5, placed at 188; bars 2 means bars above and below. Stretched,
// the scales are 1920 / 640 = 3 and 2.7.
TEST(DestinationRect, PlacesTheScreenByMode) {
    const DestinationCase cases[] = {
        {"windowed at the screen size: 1:1", {640, 400, 640, 400, 0, 0, 0}, {0, 0, 639, 399}, 1.0f, 1.0f, 0, 0},
        {"1:1 is never smoothed", {640, 400, 640, 400, 1, 1, 2}, {0, 0, 639, 399}, 1.0f, 1.0f, 0, 0},
        {"square pixels in 1920 x 1080", {640, 400, 1920, 1080, 2, 0, 0}, {96, 0, 1823, 1079}, 2.7f, 2.7f, 0, 1},
        {"stretched in 1920 x 1080", {640, 400, 1920, 1080, 1, 1, 0}, {0, 0, 1919, 1079}, 3.0f, 2.7f, 1, 0},
        {"square pixels in a tall window: bars above and below", {640, 400, 1000, 1000, 2, 0, 0},
         {0, 188, 999, 812}, 1000.0f / 640, 625.0f / 400, 0, 2},
        {"square pixels with the screen's proportions: no bars", {640, 400, 1280, 800, 2, 1, 0},
         {0, 0, 1279, 799}, 2.0f, 2.0f, 1, 0},
        {"a larger window, not scaled: top-left corner at 1:1", {640, 400, 800, 600, 0, 0, 0},
         {0, 0, 639, 399}, 1.0f, 1.0f, 0, 0},
        {"resize mode 2 stretches smoothed", {640, 400, 960, 600, 0, 0, 2}, {0, 0, 959, 599}, 1.5f, 1.5f, 1, 0},
        {"window scale 2 at 1280 x 800: each pixel a 2 x 2 square", {640, 400, 1280, 800, 0, 0, 0, 2},
         {0, 0, 1279, 799}, 2.0f, 2.0f, 0, 0},
        {"window scale 3 at 1920 x 1200", {640, 400, 1920, 1200, 0, 0, 0, 3}, {0, 0, 1919, 1199}, 3.0f, 3.0f, 0, 0},
        {"window scale 2 before the window has grown: top-left corner at 2:1", {640, 400, 640, 400, 0, 0, 0, 2},
         {0, 0, 1279, 799}, 2.0f, 2.0f, 0, 0},
        {"window scale 2 in full screen: the full-screen rules", {640, 400, 1920, 1080, 2, 0, 0, 2},
         {96, 0, 1823, 1079}, 2.7f, 2.7f, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = destination_rect(c.in);
        // Every case here has area, so a result must come back before it is dereferenced below.
        ASSERT_TRUE(d);
        EXPECT_EQ((PixelRect{d->x1, d->y1, d->x2, d->y2}), c.rect);
        EXPECT_FLOAT_EQ(d->scale_x, c.scale_x);
        EXPECT_FLOAT_EQ(d->scale_y, c.scale_y);
        // The rectangle is inclusive, so its size is x2 - x1 + 1.
        EXPECT_EQ(d->scaled_width, c.rect.x2 - c.rect.x1 + 1);
        EXPECT_EQ(d->scaled_height, c.rect.y2 - c.rect.y1 + 1);
        EXPECT_EQ(d->smooth, c.smooth);
        EXPECT_EQ(d->bars, c.bars);
    }
}

// A zero window width or height, or a zero screen, gives no destination; a very large window still
// gives one.
TEST(DestinationRect, NothingToDrawWithoutArea) {
    EXPECT_FALSE(destination_rect({640, 400, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(destination_rect({640, 400, 640, 0, 1, 0, 1}));
    EXPECT_FALSE(destination_rect({640, 400, 0, 400, 2, 0, 0}));
    EXPECT_FALSE(destination_rect({0, 0, 640, 400, 0, 0, 0}));
    EXPECT_TRUE(destination_rect({640, 400, 100000, 100000, 2, 0, 0}));
}

TEST(DestinationRect, MapsFrameRectanglesToTheWindow) {
    const Destination one_to_one = *destination_rect({640, 400, 640, 400, 0, 0, 0});
    const Destination square = *destination_rect({640, 400, 1920, 1080, 2, 0, 0});
    // A 1.5 scale set by hand, with the picture at the window's corner and no smoothing or bars.
    Destination half{0, 0, 959, 599, 1.5f, 1.5f, 960, 600, 0, 0};
    const Destination doubled = *destination_rect({640, 400, 1280, 800, 0, 0, 0, 2});
    struct {
        const Destination* d;
        PixelRect frame, window;
    } cases[] = {
        {&one_to_one, {0, 0, 639, 399}, {0, 0, 639, 399}},
        {&one_to_one, {8, 16, 15, 31}, {8, 16, 15, 31}},
        {&square, {0, 0, 639, 399}, {96, 0, 1823, 1079}},
        // 8 x 2.7 = 21.6 -> 22; 8 wide x 2.7 + 0.99 -> 22; 16 x 2.7 = 43.2 -> 43; 16 high -> 44.
        {&square, {8, 16, 15, 31}, {118, 43, 139, 86}},
        // Halves go to the even neighbour: 1 x 1.5 -> 2, 3 x 1.5 = 4.5 -> 4.
        {&half, {1, 3, 1, 3}, {2, 4, 3, 5}},
        // Corners given right to left map the same way.
        {&half, {3, 1, 1, 1}, {4, 2, 8, 3}},
        // Twice: a character cell at column 1, row 1 becomes the 16 x 32 square at (16, 32).
        {&doubled, {8, 16, 15, 31}, {16, 32, 31, 63}},
        {&doubled, {639, 399, 639, 399}, {1278, 798, 1279, 799}},
    };
    // map_to_window adds the destination's offset, so the whole frame in the square case starts 96
    // pixels to the right.
    for (const auto& c : cases) EXPECT_EQ(map_to_window(*c.d, c.frame), c.window);
}

// bar_rects splits the window outside the picture into two rectangles. With side bars these are
// columns 0 .. x1 - 1 and x2 + 1 .. width - 1. With bars above and below they are rows 0 .. 187
// and 813 .. 999, around the picture at 188 .. 812.
TEST(DestinationRect, BarsFillTheWindowOutsideThePicture) {
    const Destination square = *destination_rect({640, 400, 1920, 1080, 2, 0, 0});
    const auto bars = bar_rects(square, 1920, 1080);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->first, (PixelRect{0, 0, 95, 1079}));
    EXPECT_EQ(bars->second, (PixelRect{1824, 0, 1919, 1079}));

    const Destination tall = *destination_rect({640, 400, 1000, 1000, 2, 0, 0});
    const auto tall_bars = bar_rects(tall, 1000, 1000);
    ASSERT_TRUE(tall_bars);
    EXPECT_EQ(tall_bars->first, (PixelRect{0, 0, 999, 187}));
    EXPECT_EQ(tall_bars->second, (PixelRect{0, 813, 999, 999}));

    // A stretched picture fills the window, so there are no bars to give.
    EXPECT_FALSE(bar_rects(*destination_rect({640, 400, 1920, 1080, 1, 0, 0}), 1920, 1080));
}

}  // namespace
}  // namespace display
