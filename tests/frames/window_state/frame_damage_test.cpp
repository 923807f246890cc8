/*
 * Checks frame_difference, which compares two frames pixel by pixel and returns Damage, a bounded
 * list of changed rectangles that can also stand for the whole picture. It also checks
 * window_damage, which carries a frame rectangle into window pixels, and DamageHistory, which adds
 * up recorded damage to tell how much of a back buffer of a given age must be redrawn. The Frames
 * helper keeps an unchanged frame and a copy to alter, so each test flips only the pixels it means
 * to change.
 */
#include "frames/window_state/frame_damage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace display {
namespace {

constexpr int32_t width = 640, height = 400;

struct Frames {
    // Opaque black in every pixel; after starts as an exact copy.
    std::vector<uint32_t> before = std::vector<uint32_t>(width * height, 0xFF000000);
    std::vector<uint32_t> after = before;
    // XOR with the colour bits always makes the pixel differ, and flipping the same pixel twice
    // restores it.
    void change(int32_t x, int32_t y) { after[static_cast<size_t>(y) * width + x] ^= 0x00FFFFFF; }
    // A cell is 8 pixels wide and 16 high, so cell (10, 3) covers x 80 .. 87 and y 48 .. 63.
    void change_cell(int32_t column, int32_t row) {
        for (int32_t y = row * 16; y < row * 16 + 16; ++y) {
            for (int32_t x = column * 8; x < column * 8 + 8; ++x) change(x, y);
        }
    }
    Damage difference() const { return frame_difference(before.data(), after.data(), width, height); }
};

// A whole-picture result covers every pixel; otherwise the pixel must lie inside one of the
// inclusive rectangles.
bool covered(const Damage& d, int32_t x, int32_t y) {
    if (d.whole_picture()) return true;
    for (int i = 0; i < d.count(); ++i) {
        if (x >= d[i].x1 && x <= d[i].x2 && y >= d[i].y1 && y <= d[i].y2) return true;
    }
    return false;
}

TEST(FrameDamage, EqualFramesChangeNothing) {
    Frames f;
    EXPECT_TRUE(f.difference().empty());
}

TEST(FrameDamage, OneCellIsExactlyItsPixels) {
    Frames f;
    f.change_cell(10, 3);
    const Damage d = f.difference();
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(d[0], (PixelRect{80, 48, 87, 63}));
}

// Cell column 70 is x 560 .. 567 and row 24 is y 384 .. 399; the top rectangle comes back first.
TEST(FrameDamage, DistantChangesStaySeparateNearOnesMerge) {
    Frames f;
    f.change_cell(70, 0);  // a clock in the top row
    f.change_cell(2, 24);  // the typed line at the bottom
    Damage d = f.difference();
    ASSERT_EQ(d.count(), 2);
    EXPECT_EQ(d[0], (PixelRect{560, 0, 567, 15}));
    EXPECT_EQ(d[1], (PixelRect{16, 384, 23, 399}));

    Frames g;
    g.change(5, 10);
    g.change(300, 20);  // nine unchanged rows between
    // Changes ten rows apart merge into one bounding rectangle, even though they are 295 pixels
    // apart across.
    d = g.difference();
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(d[0], (PixelRect{5, 10, 300, 20}));
}

// A fixed seed keeps the rounds repeatable. Only pixels that really differ are checked, since a
// pixel picked twice is flipped back.
TEST(FrameDamage, EveryChangedPixelIsCoveredWhateverTheChanges) {
    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        Frames f;
        const int changes = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < changes; ++i) f.change(static_cast<int32_t>(random() % width), static_cast<int32_t>(random() % height));
        const Damage d = f.difference();
        EXPECT_LE(d.count(), Damage::max_rects);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                if (f.before[i] != f.after[i]) {
                    ASSERT_TRUE(covered(d, x, y)) << "round " << round << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(FrameDamage, WindowDamageAtOneToOneIsExact) {
    const Destination d{0, 0, 639, 399, 1.0f, 1.0f, 640, 400, 0, 0};
    EXPECT_EQ(window_damage(d, {80, 48, 87, 63}, 640, 400), (PixelRect{80, 48, 87, 63}));
    // A larger window with the screen in its corner: clipped to the window only.
    EXPECT_EQ(window_damage(d, {600, 380, 639, 399}, 620, 390), (PixelRect{600, 380, 619, 389}));
    // A window smaller than the rectangle's start clips it to nothing, which shows as x2 below x1.
    EXPECT_LT(window_damage(d, {600, 380, 639, 399}, 500, 300).x2, window_damage(d, {600, 380, 639, 399}, 500, 300).x1);
}

// With smoothing, a window pixel may read texels next to the changed ones, so the damage must
// reach one texel beyond the cell on each side. At scale 2.7 and offset 96, texel 79 starts at 96
// + 213 = 309 and texel 89 at 96 + 240 = 336.
TEST(FrameDamage, ScaledWindowDamageTakesInTheNeighbouringTexels) {
    const Destination d{96, 0, 1823, 1079, 2.7f, 2.7f, 1728, 1080, 1, 1};
    const PixelRect cell{80, 48, 87, 63};
    const PixelRect w = window_damage(d, cell, 1920, 1080);
    // Texels 79 .. 88 and 47 .. 64 reach these window pixels, whatever the filtering.
    EXPECT_LE(w.x1, 96 + static_cast<int32_t>(79 * 2.7f));
    EXPECT_GE(w.x2, 96 + static_cast<int32_t>(89 * 2.7f));
    EXPECT_LE(w.y1, static_cast<int32_t>(47 * 2.7f));
    EXPECT_GE(w.y2, static_cast<int32_t>(65 * 2.7f));
    // Damage for the whole frame spans the whole placed picture: 96 .. 1823 across and every row.
    const PixelRect all = window_damage(d, {0, 0, 639, 399}, 1920, 1080);
    EXPECT_LE(all.x1, 96);
    EXPECT_GE(all.x2, 1823);
    EXPECT_EQ(all.y1, 0);
    EXPECT_EQ(all.y2, 1079);
}

// needed(age, current) joins the current damage with the age - 1 newest recorded ones. Age 1 gives
// just current, age 3 adds second and first, and age 4 reaches the recorded whole picture. Age 0,
// an age past the history, or an empty history each give the whole picture.
TEST(DamageHistory, ABackBufferOfSomeAgeMissesTheChangesSinceThen) {
    DamageHistory history;
    Damage first, second, current;
    first.add({0, 0, 7, 15});
    second.add({0, 200, 7, 215});
    current.add({0, 384, 7, 399});
    EXPECT_TRUE(history.needed(1, current).whole_picture()) << "nothing presented yet";
    history.record(Damage::whole());
    history.record(first);
    history.record(second);

    Damage d = history.needed(1, current);
    ASSERT_EQ(d.count(), 1);
    EXPECT_EQ(d[0], current[0]);
    d = history.needed(3, current);
    ASSERT_EQ(d.count(), 3);
    EXPECT_TRUE(history.needed(4, current).whole_picture()) << "reaches the full draw";
    EXPECT_TRUE(history.needed(0, current).whole_picture()) << "unknown content";
    EXPECT_TRUE(history.needed(9, current).whole_picture()) << "older than the history";
}

}  // namespace
}  // namespace display
