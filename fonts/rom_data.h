#pragma once
// The ROM data as shipped in the text files of this folder, compiled in by a build step: the
// IBM VGA code page 437 fonts (one bit per pixel, most significant bit leftmost, rows top to
// bottom, glyph c at c x rows) and the default VGA palette (6-bit red, green, blue per entry).
#include <cstdint>

namespace rt {

extern const uint8_t rom_font_8x8[256 * 8];
extern const uint8_t rom_font_8x16[256 * 16];
extern const uint8_t rom_palette_dac[256 * 3];

}  // namespace rt
