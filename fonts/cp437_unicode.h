#pragma once
// Code page 437 as Unicode: what each of the 256 character codes shows in the VGA font, for front
// ends and transcripts that write the page as text instead of drawing its glyphs.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The code point the glyph of `code` stands for. The control range 1 to 31 and 127 are their
// glyphs (smiley, hearts, arrows, house), not control characters; 0 is the font's blank glyph,
// a space, and 255 the other blank one, a no-break space.
char32_t cp437_code_point(uint8_t code);

// The same character as UTF-8 (one to three bytes).
std::string_view cp437_utf8(uint8_t code);

// A string of codes (a row of the page) as UTF-8, each code as above.
std::string cp437_to_utf8(std::string_view codes);

}  // namespace rt
