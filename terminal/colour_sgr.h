#pragma once
// Text attributes as SGR escape sequences. A terminal that says it has direct colour gets the
// page palette's exact RGB values; otherwise the 16 VGA colours become the 16 ANSI ones (whose
// order differs: VGA counts blue, green, red; ANSI red, green, blue), the bright half of the
// foregrounds as SGR 90-97, which every terminal in use accepts whatever its terminfo entry's
// number of colours. Only the Linux console gets 8 colours with bold standing for the bright
// half: elsewhere bold may be a heavier face only, and dark grey would be black on black.
// Blinking characters use the terminal's blink attribute.
#include <cstdint>
#include <string>
#include <string_view>

namespace terminal {

enum class ColourDepth { direct, ansi16, ansi8 };

// The depth from what the terminal says: COLORTERM "truecolor" or "24bit" means direct colour;
// the Linux console (TERM linux or linux-...) with 8 colours or fewer in terminfo, ansi8; any
// other, ansi16.
ColourDepth colour_depth(std::string_view colorterm, std::string_view term, int terminfo_colours);

// The ANSI colour number (0-7) of VGA colour 0-7.
int ansi_colour(int vga_colour);

// The SGR sequence that takes the terminal from the attribute `from` (-1: unknown, everything is
// set) to the attribute `to`, with the foreground in bits 0-3, the background in bits 4-6 and
// blink in bit 7; palette holds the page's 0xAARRGGBB entries. Empty when nothing changes.
std::string attribute_change(int from, uint8_t to, const uint32_t* palette, ColourDepth depth);

}  // namespace terminal
