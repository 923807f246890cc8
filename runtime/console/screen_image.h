#pragma once
// One screen page or off-screen image: its cells (text) or pixels, geometry, font, cursor, colours,
// scroll region and palette. Plain data owned by the image table; a zero-filled record is a free slot.
#include <cstdint>
#include <type_traits>

#include "runtime/console/shared_field.h"

namespace rt {

// The graphics subsystem's per-image settings. The console only resets the DRAW turn angle and
// scale; the block sits between its markers so that it can be copied as a whole.
struct GraphicsState {
    uint8_t start_marker;
    int32_t viewport_x1, viewport_y1, viewport_x2, viewport_y2;
    int32_t viewport_offset_x, viewport_offset_y;
    float cursor_x, cursor_y;
    uint8_t clipping;  // 0 none, 1 viewport clipping, 2 WINDOW scaling
    float scale_x, scale_y, scale_offset_x, scale_offset_y;
    float window_x1, window_y1, window_x2, window_y2;
    double draw_turn_angle;
    double draw_scale;
    uint8_t end_marker;
};

// owner_flags bits.
inline constexpr uint32_t owns_palette = 1;
inline constexpr uint32_t is_screen_page = 2;
inline constexpr uint32_t owns_pixels = 4;

struct ScreenImage {
    uint8_t in_use;
    uint8_t is_text;
    uint8_t is_console;  // always 0: this system has no console window
    uint16_t width;      // columns of a text page
    uint16_t height;     // rows of a text page
    uint8_t bytes_per_pixel;
    uint8_t bits_per_pixel;
    uint32_t color_mask;
    uint16_t mode;       // 0 for text
    uint32_t fg_color;   // text: 0-31, 16-31 blink
    uint32_t bg_color;   // text: 0-7
    uint32_t draw_color;
    uint32_t font;
    int16_t view_top, view_bottom;  // VIEW PRINT region, 1-based, inclusive
    // The cursor fields are read by the display thread while the program thread moves the cursor.
    SharedField<int16_t> cursor_col, cursor_row;  // 1-based
    SharedField<uint8_t> cursor_visible;
    SharedField<uint8_t> cursor_start, cursor_end;
    uint8_t* pixels;     // text: width x height cells of (character, attribute), row-major
    uint32_t owner_flags;
    uint32_t* palette;   // 256 entries 0xAARRGGBB
    int32_t transparent_index;
    uint8_t blend_off;
    SharedField<uint8_t> wrap_pending;  // 1: the last print filled the last column, break deferred; 2: the same after LOCATE
    uint8_t glyph_mode;
    GraphicsState graphics_state;
};

// Records are zero-filled and moved as bytes.
static_assert(std::is_trivially_copyable_v<ScreenImage>);

// The attribute byte of the colours: background in bits 4-6, foreground in bits 0-3, blink in
// bit 7 for foregrounds 16-31.
constexpr uint8_t text_attribute(uint32_t fg_color, uint32_t bg_color) {
    return static_cast<uint8_t>((bg_color & 7) << 4 | (fg_color & 15) | (fg_color >= 16 ? 0x80 : 0));
}

// A cell read as a little-endian word: attribute x 256 + character.
constexpr uint16_t text_cell(uint8_t character, uint8_t attribute) {
    return static_cast<uint16_t>(attribute << 8 | character);
}

inline constexpr uint16_t blank_start_up_cell = text_cell(32, 7);

// The first byte of the cell at 1-based (row, column) of a text page.
inline uint8_t* cell_at(const ScreenImage& page, int32_t row, int32_t column) {
    return page.pixels + (static_cast<int64_t>(row - 1) * page.width + (column - 1)) * 2;
}

}  // namespace rt
