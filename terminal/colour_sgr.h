#pragma once
// Text attributes as SGR escape sequences. A terminal that says it has direct colour gets the
// page palette's exact RGB values; otherwise the 16 VGA colours become the 16 ANSI ones (whose
// order differs: VGA counts blue, green, red; ANSI red, green, blue), or 8 with bold standing for
// the bright half of the foregrounds. Blinking characters use the terminal's blink attribute.
#include <cstdint>
#include <string>
#include <string_view>

namespace terminal {

enum class ColourDepth { direct, ansi16, ansi8 };

// The depth from what the terminal says: COLORTERM "truecolor" or "24bit" means direct colour;
// otherwise terminfo's number of colours (8 and less: 8; 16 or more: 16; unknown, -1: 16).
ColourDepth colour_depth(std::string_view colorterm, int terminfo_colours);

// The ANSI colour number (0-7) of VGA colour 0-7.
int ansi_colour(int vga_colour);

// The SGR sequence that takes the terminal from the attribute `from` (-1: unknown, everything is
// set) to the attribute `to`, with the foreground in bits 0-3, the background in bits 4-6 and
// blink in bit 7; palette holds the page's 0xAARRGGBB entries. Empty when nothing changes.
std::string attribute_change(int from, uint8_t to, const uint32_t* palette, ColourDepth depth);

}  // namespace terminal
