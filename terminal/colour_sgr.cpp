/*
 * Turns a page attribute byte into an SGR escape sequence for the terminal's colour depth.
 * attribute_change splits the byte into foreground, background and blink, gets each colour's
 * parameters from foreground or background, and joins them with add; from an unknown attribute it
 * sets all three, otherwise only the fields that differ.
 */
#include "terminal/colour_sgr.h"

namespace terminal {

namespace {

void add(std::string& parameters, std::string_view text) {
    if (!parameters.empty()) parameters += ';';
    parameters += text;
}

std::string rgb(uint32_t colour) {
    // The palette entry's red, green and blue bytes as decimal parameters, the alpha byte dropped:
    // 0xFF2080C0 gives "32;128;192".
    return std::to_string(colour >> 16 & 0xFF) + ';' + std::to_string(colour >> 8 & 0xFF) + ';' + std::to_string(colour & 0xFF);
}

// The foreground's parameters, bold included for 8 colours; the palette index is 0-15.
std::string foreground(int index, const uint32_t* palette, ColourDepth depth) {
    switch (depth) {
    case ColourDepth::direct: return "38;2;" + rgb(palette[index]);
    // Bright foregrounds 8-15 use 90-97: index 12 is 90 + ansi_colour(4) = 91.
    case ColourDepth::ansi16: return std::to_string((index < 8 ? 30 : 90) + ansi_colour(index & 7));
    // Every foreground change also sets bold (1) or clears it (22), so a bright colour's bold
    // never stays on under a dark one.
    case ColourDepth::ansi8: return std::string(index < 8 ? "22;" : "1;") + std::to_string(30 + ansi_colour(index & 7));
    }
    return {};
}

std::string background(int index, const uint32_t* palette, ColourDepth depth) {
    if (depth == ColourDepth::direct) return "48;2;" + rgb(palette[index]);
    return std::to_string(40 + ansi_colour(index));
}

}  // namespace

ColourDepth colour_depth(std::string_view colorterm, std::string_view term, int terminfo_colours) {
    if (colorterm == "truecolor" || colorterm == "24bit") return ColourDepth::direct;
    const bool linux_console = term == "linux" || term.starts_with("linux-");
    if (linux_console && terminfo_colours >= 0 && terminfo_colours <= 8) return ColourDepth::ansi8;
    return ColourDepth::ansi16;
}

int ansi_colour(int vga_colour) {
    static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[vga_colour & 7];
}

std::string attribute_change(int from, uint8_t to, const uint32_t* palette, ColourDepth depth) {
    const int fg = to & 15, bg = to >> 4 & 7;
    const bool blink = (to & 0x80) != 0;
    std::string parameters;
    // The leading 0 clears every attribute, so blink is added only when it is wanted.
    if (from < 0) {
        parameters = "0";
        if (blink) add(parameters, "5");
        add(parameters, foreground(fg, palette, depth));
        add(parameters, background(bg, palette, depth));
        return "\x1b[" + parameters + "m";
    }
    if (((from & 0x80) != 0) != blink) add(parameters, blink ? "5" : "25");
    if ((from & 15) != fg) add(parameters, foreground(fg, palette, depth));
    if ((from >> 4 & 7) != bg) add(parameters, background(bg, palette, depth));
    return parameters.empty() ? std::string() : "\x1b[" + parameters + "m";
}

}  // namespace terminal
