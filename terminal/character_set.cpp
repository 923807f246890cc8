#include "terminal/character_set.h"

#include <cctype>
#include <string>

#include "fonts/cp437_unicode.h"

namespace terminal {

namespace {

// Codes 0-31: the face, card suits, arrows and the like.
constexpr std::string_view low_look_alikes = " @@*****#o#*****><|!**_|^v><L-^v";
// Codes 128-255: accented letters, currency, lines and blocks, Greek letters and mathematics.
constexpr std::string_view high_look_alikes =
    "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--//!<>" ".:#|++++++|+++++"
    "++++-++++++++=++" "+++++++++++#####" "aBGpSsutFTOd8fen" "=+><()/~o..vn2# ";
static_assert(low_look_alikes.size() == 32 && high_look_alikes.size() == 128);

// Each code's look-alike as a one-character string, for cp437_text's views.
struct AsciiTable {
    char text[256][2] = {};
    constexpr AsciiTable() {
        for (int code = 0; code < 256; ++code) {
            if (code < 32) text[code][0] = low_look_alikes[static_cast<size_t>(code)];
            else if (code < 127) text[code][0] = static_cast<char>(code);
            else if (code == 127) text[code][0] = '^';  // the house
            else text[code][0] = high_look_alikes[static_cast<size_t>(code - 128)];
        }
    }
};
constexpr AsciiTable ascii_table;

}  // namespace

CharacterSet character_set(std::string_view codeset) {
    std::string letters;
    for (char c : codeset) {
        if (c != '-' && c != '_') letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return letters == "utf8" ? CharacterSet::utf8 : CharacterSet::ascii;
}

char cp437_ascii(uint8_t code) { return ascii_table.text[code][0]; }

std::string_view cp437_text(uint8_t code, CharacterSet set) {
    if (set == CharacterSet::utf8) return rt::cp437_utf8(code);
    return std::string_view(ascii_table.text[code], 1);
}

}  // namespace terminal
