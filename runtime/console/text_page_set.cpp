/*
 * Builds the eight pages of text mode 0 and sets up the console at start-up. create_text_page_set
 * first allocates a palette for every page, and cell memory for each page beyond the video
 * segment. Only when all of that succeeds does it replace the page table with new image slots.
 * Each slot points either into the segment or at its own memory. Page 0 then becomes the active,
 * source and visual page, and the generation counter moves on. create_default_screen loads the
 * fonts and palettes, resets the console state and then calls screen().
 */
#include "runtime/console/text_page_set.h"

#include <array>
#include <cstdlib>

#include "fonts/builtin_fonts.h"
#include "fonts/default_palettes.h"
#include "runtime/console/console_state.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/key_bar.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_change.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

constexpr int32_t page_count = 8;

// Allocations waiting to be handed to new pages; after a failure every one of them is freed
// together.
struct PageMemory {
    uint8_t* cells = nullptr;  // only for pages outside the video segment
    uint32_t* palette = nullptr;
};

// Entries that were never filled stay nullptr, and std::free ignores nullptr, so a partly
// allocated array frees cleanly.
void free_page_memory(std::array<PageMemory, page_count>& memory) {
    for (PageMemory& page : memory) {
        std::free(page.cells);
        std::free(page.palette);
    }
}

// Returns every occupied slot to the image table and leaves 0, the empty mark, in its place.
void free_screen_pages() {
    for (uint32_t& slot : page_table) {
        if (slot) image_free(slot);
        slot = 0;
    }
}

}  // namespace

void create_text_page_set(TextGeometry geometry) {
    const uint32_t page_bytes = text_page_bytes(geometry.columns, geometry.rows);
    // Example: 80 x 25 gives 4096 bytes and 65536 / 4096 = 16, capped at 8, so all pages sit in
    // the segment; 132 x 60 gives 15840 bytes and 65536 / 15840 = 4, so pages 4-7 get their own
    // memory.
    const uint32_t in_segment = pages_in_video_segment(page_bytes);
    // Everything is allocated before the old pages go, so that a shortage leaves them as they were.
    std::array<PageMemory, page_count> memory{};
    bool allocated = true;
    for (uint32_t page = 0; page < page_count; ++page) {
        memory[page].palette = text_palette_new();
        if (page >= in_segment) memory[page].cells = blank_cells_new(geometry.columns, geometry.rows);
        // Once any allocation fails, allocated stays false, but the loop still runs to the end so
        // that every pointer is recorded for freeing.
        allocated = allocated && memory[page].palette && (page < in_segment || memory[page].cells);
    }
    if (!allocated) {
        free_page_memory(memory);
        // Nothing of the old page set has been touched yet, so it remains exactly as it was.
        raise_error(7);
        return;
    }

    // The hold lasts until the function returns, so the whole replacement happens under it.
    ScreenChangePause hold;
    free_screen_pages();
    page_table.assign(page_count, 0);
    // Two bytes per cell, so the fill covers all 32768 cells of the segment, including any part no
    // page uses.
    fill_cells(emulated_memory.at(video_segment), video_segment_bytes / 2, blank_start_up_cell);
    for (uint32_t page = 0; page < page_count; ++page) {
        const uint32_t slot = image_slot_new();
        ScreenImage& image = image_table.slots[slot];
        init_text_page(image, geometry.columns, geometry.rows, geometry.font);
        image.palette = memory[page].palette;
        // Each page owns its palette; only pages outside the segment own their pixels, because
        // segment pages point into emulated memory.
        image.owner_flags = is_screen_page | owns_palette;
        if (page < in_segment) {
            // Example: page 3 of 80 x 25 starts at 0xB8000 + 3 x 4096 = 0xBB000.
            image.pixels = emulated_memory.at(video_segment + page * page_bytes);
        } else {
            image.pixels = memory[page].cells;
            image.owner_flags |= owns_pixels;
        }
        page_table[page] = slot;
    }
    select_page(active_page, page_table[0]);
    select_page(source_page, page_table[0]);
    select_page(visual_page, page_table[0]);
    // The counter marks that the page set has been replaced.
    page_set_generation.fetch_add(1);
    if (console.key_bar) redraw_key_bar();
}

void create_default_screen() {
    load_builtin_fonts();
    load_default_palettes();
    // The console state goes back to its defaults before screen() builds the first screen.
    console = ConsoleState{};
    screen(0, 0, 0, 0, 1);
    console.auto_tall_screen = true;
}

}  // namespace rt
