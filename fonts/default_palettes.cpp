/*
 * Fills the 256-colour table from the ROM DAC entries scaled from 6 to 8 bits, and builds the 64
 * EGA colours from their index bits.
 */
#include "fonts/default_palettes.h"

#include "fonts/rom_data.h"

namespace rt {

void load_default_palettes() {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* dac = rom_palette_dac + i * 3;
        default_palette_256[i] = 0xFF000000u | dac_to_8bit(dac[0]) << 16 | dac_to_8bit(dac[1]) << 8 | dac_to_8bit(dac[2]);
    }
    for (uint32_t i = 0; i < 64; ++i) {
        // Example: i = 9 has bits 0 and 3 set, so blue is 0xAA + 0x55 = 0xFF.
        const uint32_t blue = 0xAA * (i & 1) + 0x55 * (i >> 3 & 1);
        const uint32_t green = 0xAA * (i >> 1 & 1) + 0x55 * (i >> 4 & 1);
        const uint32_t red = 0xAA * (i >> 2 & 1) + 0x55 * (i >> 5 & 1);
        ega_palette_64[i] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
}

}  // namespace rt
