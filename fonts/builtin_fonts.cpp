/*
 * Expands the one-bit ROM fonts into the byte-per-pixel tables and maps a font number and code to
 * a glyph's first byte in them; fonts 8 and 9 share the 8-row table, 14 to 17 the 16-row one.
 */
#include "fonts/builtin_fonts.h"

#include "fonts/rom_data.h"

namespace rt {

namespace {

void expand(const uint8_t* rom_rows, int row_count, uint8_t* glyphs) {
    for (int row = 0; row < 256 * row_count; ++row) {
        // Bit 0 is the row byte's most significant bit, so 0x80 >> bit walks the row from left to
        // right.
        for (int bit = 0; bit < 8; ++bit) glyphs[row * 8 + bit] = (rom_rows[row] & (0x80 >> bit)) ? 255 : 0;
    }
}

}  // namespace

void load_builtin_fonts() {
    expand(rom_font_8x8, 8, font_8x8_glyphs);
    expand(rom_font_8x16, 16, font_8x16_glyphs);
}

const uint8_t* builtin_glyph(uint32_t font, uint8_t code) {
    switch (font) {
        case 8:
        case 9: return font_8x8_glyphs + code * 64;
        case 14:
        // The + 8 skips one 8-byte row, so font 14 starts at row 1.
        case 15: return font_8x16_glyphs + code * 128 + 8;
        case 16:
        case 17: return font_8x16_glyphs + code * 128;
        default: return nullptr;
    }
}

}  // namespace rt
