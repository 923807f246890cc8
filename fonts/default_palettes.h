#pragma once
// The default palettes that screen pages copy their colours from, entries 0xAARRGGBB with the
// alpha byte forced to 0xFF.
#include <cstdint>

namespace rt {

// The VGA default 256-colour palette: the 16 CGA colours, a grey ramp, nine rings of 24 hues,
// eight blacks.
inline uint32_t default_palette_256[256];
// The EGA 64-colour palette: bits 0-2 give blue, green, red at 0xAA, bits 3-5 add 0x55 to each.
inline uint32_t ega_palette_64[64];

// A 6-bit DAC value as an 8-bit one, rounded to the nearest, halves upwards (21 -> 0x55).
constexpr uint32_t dac_to_8bit(uint32_t value) { return (value * 255 * 2 + 63) / (63 * 2); }

// Fills both tables; written only at start-up, read afterwards.
void load_default_palettes();

}  // namespace rt
