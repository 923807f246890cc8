// Screen pages: the start-up screen, where the text pages live in the emulated memory, the page
// set of each geometry, pages created on first use and the image table behind them.
#include <algorithm>
#include <atomic>
#include <thread>

#include "console_fixture.h"
#include "runtime/console/text_geometry.h"
#include "runtime/core/threads.h"

namespace console_test {
namespace {

using rt::emulated_memory;

class ScreenPages : public ConsoleTest {};

// Checks every field of the page shown at start-up. Page 0 is active, source and visible at once,
// and its cells lie at 0xB8000 in the emulated memory.
TEST_F(ScreenPages, AFreshProgramShowsTheBlank80x25Screen) {
    const rt::ScreenImage& p = *rt::visual_page.image.load();
    EXPECT_EQ(&p, &rt::active_image());
    EXPECT_EQ(rt::active_page.slot, rt::page_table[0]);
    EXPECT_EQ(rt::source_page.slot, rt::page_table[0]);
    EXPECT_EQ(p.width, 80);
    EXPECT_EQ(p.height, 25);
    EXPECT_EQ(p.font, 16u);
    EXPECT_EQ(p.mode, 0);
    EXPECT_EQ(p.is_text, 1);
    EXPECT_EQ(p.bytes_per_pixel, 2);
    EXPECT_EQ(p.bits_per_pixel, 16);
    EXPECT_EQ(p.color_mask, 0xFFFFu);
    EXPECT_EQ(p.fg_color, 7u);
    EXPECT_EQ(p.bg_color, 0u);
    EXPECT_EQ(p.draw_color, 7u);
    EXPECT_EQ(p.cursor_visible, 0);
    EXPECT_EQ(p.cursor_start, 4);
    EXPECT_EQ(p.cursor_end, 4);
    EXPECT_EQ(p.cursor_row, 1);
    EXPECT_EQ(p.cursor_col, 1);
    EXPECT_EQ(p.view_top, 1);
    EXPECT_EQ(p.view_bottom, 24);
    EXPECT_EQ(p.glyph_mode, 3);
    EXPECT_EQ(p.transparent_index, -1);
    EXPECT_EQ(p.wrap_pending, 0);
    EXPECT_EQ(p.graphics_state.draw_scale, 1.0);
    EXPECT_EQ(p.pixels, emulated_memory.at(0xB8000));
    // The whole segment from 0xB8000 up to 0xC8000 (64 KiB) holds 0x0720 words. Each has character
    // 0x20, a space, in the low byte and attribute 0x07 in the high byte, matching fg_color 7 on
    // bg_color 0.
    for (uint32_t offset = 0xB8000; offset < 0xC8000; offset += 2) {
        ASSERT_EQ(emulated_memory.word(offset), 0x0720) << std::hex << offset;
    }
    EXPECT_TRUE(rt::console.auto_tall_screen);
    EXPECT_FALSE(rt::console.key_bar);
}

// Pages 0 to 7 each own a palette rather than share one: every page after page 0 has its own
// palette pointer. Each entry carries 0xFF in its top byte above the 24-bit colour.
TEST_F(ScreenPages, EveryPageHasTheSixteenDefaultColoursInAPaletteOfItsOwn) {
    const uint32_t colours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int32_t p = 0; p < 8; ++p) {
        const rt::ScreenImage& image = page_record(p);
        EXPECT_EQ(image.owner_flags, rt::owns_palette | rt::is_screen_page) << p;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(image.palette[i], 0xFF000000u | colours[i]) << p << " " << i;
        if (p > 0) {
            EXPECT_NE(image.palette, page_record(0).palette);
        }
    }
}

// At start-up page p begins at 0xB8000 + p * 0x1000, so page 7 begins at 0xBF000. Each 4000-byte
// 80 x 25 page leaves 96 bytes unused before the next.
TEST_F(ScreenPages, DefaultPagesSitOn4096ByteSpacing) {
    for (uint32_t p = 0; p < 8; ++p) EXPECT_EQ(page_record(p).pixels, emulated_memory.at(0xB8000 + p * 0x1000)) << p;
}

TEST_F(ScreenPages, PageOneFillsB9000ToB9F9FAndPageZerosSpareBytesAreNeverWritten) {
    // Mode 0 with the third argument present (mask 1 | 4) makes page 1 the active page.
    rt::screen(0, 0, 1, 0, 1 | 4);
    ASSERT_EQ(rt::active_page.slot, rt::page_table[1]);
    rt::cls(0, 1, 1 | 2);  // every cell of page 1: space on blue
    // 80 x 25 cells at 2 bytes each are 4000 bytes (0xFA0), so page 1 spans 0xB9000 to 0xB9F9F.
    // The next check shows its 96 spare bytes up to 0xBA000 kept the start-up blank.
    for (uint32_t offset = 0xB9000; offset <= 0xB9F9F; offset += 2) {
        ASSERT_EQ(emulated_memory.word(offset), 0x1720) << std::hex << offset;
    }
    for (uint32_t offset = 0xB9FA0; offset < 0xBA000; offset += 2) EXPECT_EQ(emulated_memory.word(offset), 0x0720);
    // Page 0's 4000 cells end at 0xB8F9F: its 96 spare bytes lie outside the page.
    EXPECT_EQ(rt::cell_at(page_record(0), 25, 80) + 2, emulated_memory.at(0xB8FA0));
    for (uint32_t offset = 0xB8FA0; offset < 0xB9000; offset += 2) EXPECT_EQ(emulated_memory.word(offset), 0x0720);
}

// One row of the parameter table. page_bytes is the spacing of consecutive pages inside the
// segment: 80 x 50 gives 80 * 50 * 2 = 8000, while 40 x 25 pages sit 2048 apart rather than 2000.
// pages_in_segment counts how many of the first eight pages are placed there. Four 14400-byte
// pages fit in 65536 bytes but eight do not, and one 130050-byte 255 x 255 page does not fit at
// all.
struct GeometryCase {
    int32_t columns, rows;
    uint32_t font;
    uint32_t page_bytes;
    uint32_t pages_in_segment;
};

class PageSetGeometry : public ConsoleTest, public ::testing::WithParamInterface<GeometryCase> {};

// After WIDTH with both arguments, each of pages 0 to 7 takes the new geometry. Pages that fit in
// the segment point into it at p * page_bytes. The rest carry owns_pixels and are blank down to
// their last cell.
TEST_P(PageSetGeometry, PagesInsideTheSegmentFollowThePageSizeAndTheRestHaveTheirOwnMemory) {
    const GeometryCase& g = GetParam();
    rt::width(0, g.columns, g.rows, 3);
    ASSERT_EQ(take_error(), 0u);
    for (uint32_t p = 0; p < 8; ++p) {
        const rt::ScreenImage& image = page_record(p);
        EXPECT_EQ(image.width, g.columns);
        EXPECT_EQ(image.height, g.rows);
        EXPECT_EQ(image.font, g.font);
        // The region ends one row above the bottom, but never above row 1: a 1 x 1 page gives
        // max(1, 0) = 1.
        EXPECT_EQ(image.view_bottom, std::max(1, g.rows - 1));
        if (p < g.pages_in_segment) {
            EXPECT_EQ(image.pixels, emulated_memory.at(0xB8000 + p * g.page_bytes)) << p;
            EXPECT_EQ(image.owner_flags, rt::owns_palette | rt::is_screen_page);
        } else {
            EXPECT_EQ(image.owner_flags, rt::owns_palette | rt::is_screen_page | rt::owns_pixels) << p;
            EXPECT_EQ(cell(image, g.rows, g.columns), 0x0720);
        }
    }
    // The rebuild leaves every word of the segment blank.
    for (uint32_t offset = 0xB8000; offset < 0xC8000; offset += 2) ASSERT_EQ(emulated_memory.word(offset), 0x0720);
}

INSTANTIATE_TEST_SUITE_P(Geometries, PageSetGeometry,
                         ::testing::Values(GeometryCase{40, 25, 17, 2048, 8}, GeometryCase{80, 50, 8, 8000, 8},
                                           GeometryCase{40, 50, 9, 4000, 8}, GeometryCase{80, 43, 14, 6880, 8},
                                           GeometryCase{40, 43, 15, 3440, 8}, GeometryCase{120, 60, 8, 14400, 4},
                                           GeometryCase{80, 100, 8, 16000, 4}, GeometryCase{255, 255, 8, 130050, 0},
                                           GeometryCase{1, 1, 17, 2, 8}));

// Page 9 does not exist at start-up, and asking _WIDTH about it creates it. The new record shares
// page 0's palette pointer, lacks owns_palette and owns its own pixels.
TEST_F(ScreenPages, APageNamedForTheFirstTimeIsCreatedBlankWithPageZerosPalette) {
    ASSERT_LE(rt::page_table.size(), 9u);
    EXPECT_EQ(rt::image_width(9, 1), 80);
    ASSERT_GT(rt::page_table.size(), 9u);
    const rt::ScreenImage& nine = page_record(9);
    EXPECT_EQ(nine.palette, page_record(0).palette);
    EXPECT_EQ(nine.owner_flags, rt::is_screen_page | rt::owns_pixels);
    EXPECT_EQ(nine.height, 25);
    EXPECT_EQ(nine.font, 16u);
    EXPECT_EQ(nine.view_bottom, 24);
    for (int32_t row = 1; row <= 25; ++row) {
        for (int32_t column = 1; column <= 80; ++column) ASSERT_EQ(cell(nine, row, column), 0x0720);
    }
    // Pages 8 between were not created.
    EXPECT_EQ(rt::page_table[8], 0u);
    // A second query about page 9 must find the same slot rather than create the page again.
    const uint32_t slot = rt::page_table[9];
    EXPECT_EQ(rt::image_height(9, 1), 25);
    EXPECT_EQ(rt::page_table[9], slot);
}

// Slots 0 and 1 give nullptr, and so do negative numbers and numbers beyond 32 bits. After freeing
// a and then b, the next two allocations return b and then a.
TEST_F(ScreenPages, SlotsZeroAndOneAreNeverGivenAndFreedSlotsComeBackLastFirst) {
    EXPECT_EQ(rt::image_at(0), nullptr);
    EXPECT_EQ(rt::image_at(1), nullptr);
    EXPECT_EQ(rt::image_at(-5), nullptr);
    EXPECT_EQ(rt::image_at(int64_t{1} << 40), nullptr);
    const uint32_t a = rt::image_new_text(10, 5, 16);
    const uint32_t b = rt::image_new_text(10, 5, 16);
    EXPECT_GE(a, 2u);
    EXPECT_EQ(b, a + 1);
    rt::image_free(a);
    rt::image_free(b);
    EXPECT_EQ(rt::image_at(a), nullptr);
    EXPECT_EQ(rt::image_new_text(10, 5, 16), b);
    EXPECT_EQ(rt::image_new_text(10, 5, 16), a);
}

// Zero, negative and oversized dimensions return slot 0, and the unchanged used count shows no
// slot was taken.
TEST_F(ScreenPages, ImagesOfNoSizeAreNotCreated) {
    const uint32_t used = rt::image_table.used;
    for (auto [columns, rows] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {65536, 1}, {INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(rt::image_new_text(columns, rows, 16), 0u) << columns << "x" << rows;
    }
    EXPECT_EQ(rt::image_table.used, used);
}

// Active page 1 and visible page 2 are selected (mask 1 | 4 | 8) and text is printed. Then 1 x 1
// images are made until the table grows from 4096 to 8192 slots. The selections must point at the
// records the grown table holds for pages 1 and 2. Text and cursor must survive too: 10 characters
// printed from column 1 leave the cursor at column 11.
TEST_F(ScreenPages, GrowingTheTableKeepsTheSelectionsOnTheirPages) {
    rt::screen(0, 0, 1, 2, 1 | 4 | 8);
    print("still here");
    const uint32_t capacity = rt::image_table.capacity;
    ASSERT_EQ(capacity, 4096u);
    std::vector<uint32_t> made;
    while (rt::image_table.capacity == capacity) made.push_back(rt::image_new_text(1, 1, 16));
    EXPECT_EQ(rt::image_table.capacity, 8192u);
    EXPECT_EQ(rt::active_page.image.load(), rt::image_at(rt::page_table[1]));
    EXPECT_EQ(rt::source_page.image.load(), rt::image_at(rt::page_table[1]));
    EXPECT_EQ(rt::visual_page.image.load(), rt::image_at(rt::page_table[2]));
    EXPECT_EQ(row_text(1).substr(0, 10), "still here");
    EXPECT_EQ(rt::active_image().cursor_col, 11);
    for (uint32_t slot : made) rt::image_free(slot);
}

// set_font homes the cursor to row 1, column 1 and resets the region top to 1. It sets the region
// bottom to rows - 1, but not below 1: 25 rows give 24, 2 give 1, and 1 gives 1.
TEST_F(ScreenPages, SetFontHomesTheCursorAndLeavesTheLastRowOutOfTheRegion) {
    for (auto [rows, bottom] : {std::pair{25, 24}, {2, 1}, {1, 1}}) {
        const uint32_t slot = rt::image_new_text(10, rows, 16);
        rt::ScreenImage& image = *rt::image_at(slot);
        image.cursor_col = 5;
        image.cursor_row = rows;
        image.view_top = static_cast<int16_t>(rows);
        rt::set_font(image, 8);
        EXPECT_EQ(image.font, 8u);
        EXPECT_EQ(image.cursor_col, 1);
        EXPECT_EQ(image.cursor_row, 1);
        EXPECT_EQ(image.view_top, 1);
        EXPECT_EQ(image.view_bottom, bottom) << rows;
        rt::image_free(slot);
    }
}

// Each WIDTH that rebuilds the page set adds one to page_set_generation, while SCREEN 0 in mode 0
// adds none.
TEST_F(ScreenPages, EachRebuildCountsAGeneration) {
    const uint32_t before = rt::page_set_generation;
    rt::width(0, 40, 0, 1);
    rt::width(0, 80, 0, 1);
    EXPECT_EQ(rt::page_set_generation, before + 2);
    rt::screen(0, 0, 0, 0, 1);
    EXPECT_EQ(rt::page_set_generation, before + 2);
}

// The display thread reads the visible page while the program thread rebuilds the pages: with the
// hold, every pass reads a page that exists (AddressSanitizer reports any read of freed cells).
std::atomic<uint64_t> cells_read{0};
// Display hook for the next test. It sums every byte of the visible page (width * height * 2,
// counted in int64_t) and counts a pass when the sum is nonzero. Blank cells hold 0x20 and 0x07
// bytes, so any existing page gives a nonzero sum.
void read_visible_page() {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    if (!page) return;
    uint64_t sum = 0;
    for (int64_t i = 0; i < int64_t{page->width} * page->height * 2; ++i) sum += page->pixels[i];
    cells_read += sum > 0 ? 1 : 0;
}

// A second thread runs display passes that call the hook while this thread rebuilds the pages
// through six geometries. These include 255 x 255, whose pages lie outside the segment. After each
// WIDTH returns, screen_change_pause must be back at 0, showing the hold was released, and the new
// width must be in place.
TEST_F(ScreenPages, RebuildsHoldTheDisplayThreadWhileThePagesChange) {
    rt::display_thread_running = true;
    rt::display_hooks.produce_frame = read_visible_page;
    std::atomic<bool> stop{false};
    std::thread display([&] {
        rt::DisplayPassState state;
        while (!stop) rt::display_pass(state);
    });
    const int32_t geometries[][2] = {{40, 25}, {80, 50}, {120, 60}, {80, 25}, {255, 255}, {80, 25}};
    for (const auto& g : geometries) {
        rt::width(0, g[0], g[1], 3);
        EXPECT_EQ(rt::flags.screen_change_pause.load(), 0);
        EXPECT_EQ(rt::active_image().width, g[0]);
    }
    // The thread is joined before the hook is cleared, so no pass can still be calling
    // read_visible_page.
    stop = true;
    display.join();
    rt::display_hooks.produce_frame = nullptr;
    rt::display_thread_running = false;
    // A nonzero count shows the display thread actually read pages during the rebuilds.
    EXPECT_GT(cells_read.load(), 0u);
}

TEST_F(ScreenPages, WithoutAutomaticDisplayNoHoldIsAsked) {
    // Nobody answers here: a request would never be granted.
    rt::display_thread_running = true;
    // display_thread_running alone must not trigger a hold request; with autodisplay at 0, WIDTH
    // must not ask for one.
    rt::flags.autodisplay = 0;
    rt::width(0, 40, 0, 1);
    EXPECT_EQ(rt::active_image().width, 40);
    EXPECT_EQ(rt::flags.screen_change_pause.load(), 0);
    rt::display_thread_running = false;
}

}  // namespace
}  // namespace console_test
