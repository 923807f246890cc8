#pragma once
// The built-in text fonts: their metrics by font number and their glyphs, expanded at start-up to
// one byte per pixel (0 background, 255 foreground) so that drawing needs no bit extraction.
#include <cstdint>

namespace rt {

struct FontMetrics {
    int32_t width = 0;   // glyph width in pixels; 0 for a font that is not built in
    int32_t height = 0;  // glyph height in pixels
    uint32_t flags = 0;  // builtin_font_flag for the built-in fonts
};

inline constexpr uint32_t builtin_font_flag = 16;

// Fonts 8, 14 and 16 are 8 pixels wide; 9, 15 and 17 are the same glyphs doubled horizontally.
constexpr FontMetrics builtin_font_metrics(uint32_t font) {
    switch (font) {
        case 8: return {8, 8, builtin_font_flag};
        case 9: return {16, 8, builtin_font_flag};
        case 14: return {8, 14, builtin_font_flag};
        case 15: return {16, 14, builtin_font_flag};
        case 16: return {8, 16, builtin_font_flag};
        case 17: return {16, 16, builtin_font_flag};
        default: return {};
    }
}

constexpr bool is_builtin_font(uint32_t font) { return builtin_font_metrics(font).flags == builtin_font_flag; }

// 256 glyphs of 8 x 8 and 8 x 16 pixels, one byte per pixel, 8 bytes per row, glyph c at c x 64
// and c x 128. Filled by load_builtin_fonts; written only at start-up, read by the display.
inline uint8_t font_8x8_glyphs[256 * 64];
inline uint8_t font_8x16_glyphs[256 * 128];

// Expands the ROM fonts into the tables above.
void load_builtin_fonts();

// First pixel byte of a glyph of a built-in font: height rows of 8 bytes follow (double-width fonts
// draw each byte twice). Font 14 is rows 1 to 14 of the 16-row glyph. nullptr for other fonts.
const uint8_t* builtin_glyph(uint32_t font, uint8_t code);

}  // namespace rt
