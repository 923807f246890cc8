/*
 * Keeps every image in one calloc'd array of ScreenImage slots that grows by 4096 at a time. The
 * array moves when it grows, and the move is made while the display is held. Slots 0 and 1 are
 * never handed out, so slot 0 can mean "none". Freed slots go on a stack and are reused
 * last-freed-first. The three page selections cache pointers into the array, so each move
 * recomputes them. A screen page other than 0 owns its cells but shares page 0's palette.
 */
#include "runtime/console/image_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fonts/default_palettes.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_change.h"
#include "runtime/console/text_geometry.h"
#include "runtime/core/errors.h"

namespace rt {

namespace {

void recompute_selection(PageSelection& selection) {
    // Slot 0 is the "nothing selected" value and maps to no record.
    selection.image.store(selection.slot ? &image_table.slots[selection.slot] : nullptr);
}

void grow_slots() {
    const uint64_t capacity = static_cast<uint64_t>(image_table.capacity) + image_table_growth;
    // The capacity check keeps the count within the uint32 fields; calloc leaves every new slot
    // zero, in_use included.
    auto* slots = capacity > UINT32_MAX ? nullptr : static_cast<ScreenImage*>(std::calloc(capacity, sizeof(ScreenImage)));
    if (!slots) {
        // On failure the old array and the cached selections stay as they were.
        raise_error(502);
        return;
    }
    // The display reads the visible page's record: it is held while the records move.
    ScreenChangePause hold;
    if (image_table.slots) std::memcpy(static_cast<void*>(slots), image_table.slots, sizeof(ScreenImage) * image_table.capacity);
    std::free(image_table.slots);
    image_table.slots = slots;
    image_table.capacity = static_cast<uint32_t>(capacity);
    // Until these run, the selections still point into the freed array, so they are recomputed
    // inside the hold.
    recompute_selection(active_page);
    recompute_selection(source_page);
    recompute_selection(visual_page);
}

void push_free_slot(uint32_t slot) {
    if (image_table.free_count == image_table.free_capacity) {
        const uint64_t capacity = static_cast<uint64_t>(image_table.free_capacity) + image_table_growth;
        auto* stack = capacity > UINT32_MAX ? nullptr
                                            : static_cast<uint32_t*>(std::realloc(image_table.free_slots, capacity * sizeof(uint32_t)));
        if (!stack) {
            raise_error(503);
            return;
        }
        image_table.free_slots = stack;
        image_table.free_capacity = static_cast<uint32_t>(capacity);
    }
    image_table.free_slots[image_table.free_count++] = slot;
}

// A text image of blank cells of its own and the given palette; 0 when memory is short. The
// arguments are read before the slot is taken, which may move the table.
uint32_t text_image_with_palette(int32_t columns, int32_t rows, uint32_t font, uint32_t* palette, uint32_t owner_flags) {
    // Cells come first, so that running short of memory takes no slot.
    uint8_t* cells = blank_cells_new(columns, rows);
    if (!cells) return 0;
    const uint32_t slot = image_slot_new();
    // The reference is taken only after image_slot_new, which may move the table.
    ScreenImage& image = image_table.slots[slot];
    init_text_page(image, columns, rows, font);
    image.pixels = cells;
    image.palette = palette;
    image.owner_flags = owner_flags;
    return slot;
}

}  // namespace

uint32_t* text_palette_new() {
    auto* palette = static_cast<uint32_t*>(std::calloc(256, sizeof(uint32_t)));
    // Entries 16-255 stay zero from calloc.
    if (palette) std::memcpy(palette, default_palette_256, 16 * sizeof(uint32_t));
    return palette;
}

uint8_t* blank_cells_new(int32_t columns, int32_t rows) {
    // Widened before multiplying: 65535 x 65535 overflows int32.
    const int64_t count = static_cast<int64_t>(columns) * rows;
    auto* cells = static_cast<uint8_t*>(std::malloc(cell_memory_bytes(static_cast<size_t>(count) * 2)));
    if (cells) fill_cells(cells, count, blank_start_up_cell);
    return cells;
}

void init_image_table() {
    // Starts at 2 because slots 0 and 1 are reserved and never hold an image.
    for (uint32_t slot = 2; slot < image_table.used; ++slot) {
        if (image_table.slots[slot].in_use) image_free(slot);
    }
    std::free(image_table.slots);
    std::free(image_table.free_slots);
    // Zeroing leaves used and capacity at 0, so grow_slots builds a fresh array. Its recompute
    // turns the selections, now slot 0, into nullptr. Only after that does used skip the two
    // reserved slots.
    image_table = {};
    page_table.clear();
    active_page.slot = source_page.slot = visual_page.slot = 0;
    grow_slots();
    image_table.used = 2;
}

uint32_t image_slot_new() {
    uint32_t slot;
    if (image_table.free_count > 0) {
        slot = image_table.free_slots[--image_table.free_count];
    } else {
        if (image_table.used == image_table.capacity) grow_slots();
        slot = image_table.used++;
    }
    // Zeroed here too, so every new image starts from an all-zero record however the slot was
    // obtained.
    std::memset(static_cast<void*>(&image_table.slots[slot]), 0, sizeof(ScreenImage));
    image_table.slots[slot].in_use = 1;
    return slot;
}

void image_free(uint32_t slot) {
    ScreenImage* image = image_at(slot);
    if (!image) return;
    // Only memory flagged as owned is released, so freeing a screen page leaves page 0's shared
    // palette alone.
    if (image->owner_flags & owns_pixels) std::free(image->pixels);
    if (image->owner_flags & owns_palette) std::free(image->palette);
    std::memset(static_cast<void*>(image), 0, sizeof(ScreenImage));
    push_free_slot(slot);
}

ScreenImage* image_at(int64_t slot) {
    // Reserved, free and never-used slots all give nullptr, so callers test the result rather than
    // the slot number.
    if (slot < 2 || slot >= image_table.used) return nullptr;
    ScreenImage* image = &image_table.slots[slot];
    return image->in_use ? image : nullptr;
}

void set_font(ScreenImage& image, uint32_t font) {
    image.font = font;
    image.cursor_col = 1;
    image.cursor_row = 1;
    image.view_top = 1;
    // For example, 25 rows give a region of 1-24, and a one-row page keeps 1-1.
    image.view_bottom = static_cast<int16_t>(std::max(1, image.height - 1));
}

void init_text_page(ScreenImage& image, int32_t columns, int32_t rows, uint32_t font) {
    image.is_text = 1;
    image.width = static_cast<uint16_t>(columns);
    image.height = static_cast<uint16_t>(rows);
    image.bytes_per_pixel = 2;
    image.bits_per_pixel = 16;
    image.color_mask = 0xFFFF;
    image.mode = 0;
    image.fg_color = 7;
    image.bg_color = 0;
    image.draw_color = 7;
    image.cursor_visible = 0;
    image.cursor_start = 4;
    image.cursor_end = 4;
    image.glyph_mode = 3;
    image.transparent_index = -1;
    image.graphics_state.draw_scale = 1.0;
    set_font(image, font);
}

uint32_t image_new_text(int32_t columns, int32_t rows, uint32_t font) {
    // Each side must fit the uint16 width and height fields.
    if (columns < 1 || rows < 1 || columns > UINT16_MAX || rows > UINT16_MAX) return 0;
    uint32_t* palette = text_palette_new();
    if (!palette) return 0;
    const uint32_t slot = text_image_with_palette(columns, rows, font, palette, owns_pixels | owns_palette);
    // The palette belongs to no record until the slot takes it, so a failure frees it here.
    if (!slot) std::free(palette);
    return slot;
}

uint32_t page_image(int32_t page) {
    if (page < 0 || page > max_page_number) return 0;
    // Filled with zeros: asking for page 5 first leaves pages 1-4 uncreated.
    if (static_cast<size_t>(page) >= page_table.size()) page_table.resize(static_cast<size_t>(page) + 1, 0);
    if (page_table[page]) return page_table[page];
    // A new page copies page 0's geometry and font and shares its palette, so page 0 must already
    // exist.
    const ScreenImage* first = image_at(page_table[0]);
    if (!first) return 0;
    const uint32_t slot =
        text_image_with_palette(first->width, first->height, first->font, first->palette, owns_pixels | is_screen_page);
    if (slot) page_table[page] = slot;
    return slot;
}

void select_page(PageSelection& selection, uint32_t slot) {
    selection.slot = slot;
    recompute_selection(selection);
}

}  // namespace rt
