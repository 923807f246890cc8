#pragma once
// Every image of the process lives in one growable table of ScreenImage slots. Images are named
// by page numbers (>= 0, through the page table) or by handles (the negative slot number).
// Written by the program thread only; the display thread reads the visible page's record.
#include <atomic>
#include <cstdint>
#include <vector>

#include "runtime/console/screen_image.h"

namespace rt {

struct ImageTable {
    ScreenImage* slots = nullptr;  // moves when the table grows
    uint32_t capacity = 0;         // slots allocated, a multiple of 4096
    uint32_t used = 0;             // slots ever handed out, the reserved 0 and 1 included
    uint32_t* free_slots = nullptr;  // freed slot numbers, reused last-freed-first
    uint32_t free_count = 0;
    uint32_t free_capacity = 0;
};

inline constexpr uint32_t image_table_growth = 4096;

inline ImageTable image_table;

// page number -> slot, 0 while the page has not been created.
inline std::vector<uint32_t> page_table;

// A page selection: the slot, and its record for fast access (recomputed when the table moves).
struct PageSelection {
    uint32_t slot = 0;
    std::atomic<ScreenImage*> image{nullptr};
};

// Written by the program thread. visual_page is also read by the display thread.
inline PageSelection active_page;  // destination of console output
inline PageSelection source_page;  // image that reading operations use
inline PageSelection visual_page;  // image the display shows

inline ScreenImage& active_image() { return *active_page.image.load(std::memory_order_relaxed); }

// Start-up: frees every image a previous start left, gives the table its first 4096 zero-filled
// slots and takes slots 0 and 1, so that no image ever gets them.
void init_image_table();

// A zero-filled slot marked in use, the most recently freed one first. Growing the table is done
// with the display held; failing to grow the table or the free stack is a critical error.
uint32_t image_slot_new();

// Releases the memory an image owns, zero-fills its slot and puts it on the free stack.
void image_free(uint32_t slot);

// The record of a slot in use, or nullptr for a free slot or one beyond the table.
ScreenImage* image_at(int64_t slot);

// A text page's palette: 256 entries, the first 16 from the default palette. nullptr when memory
// is short; the caller frees it with std::free.
uint32_t* text_palette_new();
// columns x rows cells of 0x0720 (space on light grey). nullptr when memory is short.
uint8_t* blank_cells_new(int32_t columns, int32_t rows);

// A new text image of its own: columns x rows cells of 0x0720, a palette of its own from the
// default palette, the font applied by set_font. Returns its slot, or 0 (nothing created) for a
// geometry outside 1-65535 or when memory is short.
uint32_t image_new_text(int32_t columns, int32_t rows, uint32_t font);

// The text page values every new page starts from; cells and palette are the caller's.
void init_text_page(ScreenImage& image, int32_t columns, int32_t rows, uint32_t font);

// Stores the font, puts the cursor home and sets the scroll region to all rows but the last.
void set_font(ScreenImage& image, uint32_t font);

// The slot of a page, created on first use with page 0's geometry, cells of its own (0x0720) and
// page 0's palette. 0 (nothing created) when the page number is outside 0-max_page_number, no
// page 0 exists or memory is short.
uint32_t page_image(int32_t page);

// Points a selection at a slot.
void select_page(PageSelection& selection, uint32_t slot);

}  // namespace rt
