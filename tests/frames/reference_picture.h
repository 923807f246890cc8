#pragma once
// A text page drawn the simple way, pixel by pixel from the glyph bytes of the built-in fonts and the
// page's palette, for comparison with the frames that production draws incrementally.
#include <cstdint>
#include <vector>

#include "fonts/builtin_fonts.h"
#include "runtime/console/screen_image.h"

namespace frames_test {

struct ReferenceFont {
    int32_t width, height;
    const uint8_t* glyphs;
    int32_t glyph_bytes;  // from one glyph to the next
    int32_t first_row;    // rows of the 16-row glyph skipped at the top
};

inline ReferenceFont reference_font(uint32_t font) {
    switch (font) {
        case 8: return {8, 8, rt::font_8x8_glyphs, 64, 0};
        case 9: return {16, 8, rt::font_8x8_glyphs, 64, 0};
        case 14: return {8, 14, rt::font_8x16_glyphs, 128, 1};
        case 15: return {16, 14, rt::font_8x16_glyphs, 128, 1};
        case 16: return {8, 16, rt::font_8x16_glyphs, 128, 0};
        default: return {16, 16, rt::font_8x16_glyphs, 128, 0};
    }
}

// The cell rows the cursor covers, as a bit per row, straight from the table of cursor shapes.
inline uint32_t reference_cursor_rows(int32_t s, int32_t e, int32_t h) {
    auto rows = [h](int32_t from, int32_t to) {
        uint32_t bits = 0;
        for (int32_t y = from; y <= to; ++y) {
            if (y >= 0 && y < h) bits |= 1u << y;
        }
        return from >= h ? 0u : bits;
    };
    const int32_t b = h == 16 ? 14 : h - 1;
    if (e == 0) return s == 0 ? rows(0, 0) : 0;
    if (e < s) return rows(e, h - 1);
    if (s == e) return s <= 3 ? rows(s, s) : rows(b, b);
    if (s >= 3 && e - s == 1) return rows(b - 1, b);
    if (s >= 3 && e - s == 2) return rows(b - 2, b);
    if (s >= 3) return rows(h - h / 2, h - 1);
    if (s <= 1) return e <= 3 ? rows(s, e) : rows(s, h - 1);
    if (e == 3) return rows(2, 3);
    if (e == 4) return rows(b - 2, b);
    return rows(2, h - 1);
}

inline std::vector<uint32_t> reference_picture(const rt::ScreenImage& page, uint32_t frame_counter) {
    const ReferenceFont font = reference_font(page.font);
    const int32_t columns = page.width, rows = page.height;
    const int32_t width = columns * font.width;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * rows * font.height);
    const bool blink_off = frame_counter & 8;
    int32_t cursor_col = page.cursor_col - 1, cursor_row = page.cursor_row - 1;
    if (page.wrap_pending == 2 && cursor_row < rows - 1) {
        cursor_col = 0;
        ++cursor_row;
    }
    const uint32_t cursor_rows = page.cursor_visible && blink_off ? reference_cursor_rows(page.cursor_start, page.cursor_end, font.height) : 0;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const uint8_t* cell = page.pixels + (row * columns + column) * 2;
            const uint8_t ch = cell[0], a = cell[1];
            const uint32_t fg = page.palette[a & 15], bg = page.palette[(a >> 4) & 7];
            const bool vanished = (a & 128) && blink_off;
            for (int32_t y = 0; y < font.height; ++y) {
                for (int32_t x = 0; x < font.width; ++x) {
                    const int32_t glyph_x = font.width == 16 ? x / 2 : x;
                    const bool set = font.glyphs[ch * font.glyph_bytes + (font.first_row + y) * 8 + glyph_x] != 0;
                    uint32_t colour = set && !vanished ? fg : bg;
                    if (column == cursor_col && row == cursor_row && (cursor_rows >> y & 1)) colour = fg;
                    pixels[static_cast<size_t>(row * font.height + y) * width + column * font.width + x] = colour;
                }
            }
        }
    }
    return pixels;
}

}  // namespace frames_test
