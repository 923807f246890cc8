#pragma once
// What the terminal's character set can show. The page's code page 437 characters are written as
// UTF-8 where the locale's character set is UTF-8; elsewhere as ASCII look-alikes (lines as + - |
// =, accented letters as their base letter), since UTF-8's bytes in an 8-bit terminal include C1
// controls that open control strings and swallow the text after them. Pure.
#include <cstdint>
#include <string_view>

namespace terminal {

enum class CharacterSet { utf8, ascii };

// From the locale's codeset name (nl_langinfo's CODESET): UTF-8 however spelt, else ASCII.
CharacterSet character_set(std::string_view codeset);

// The ASCII character that stands for a code page 437 character.
char cp437_ascii(uint8_t code);

// A code page 437 character as the character set writes it.
std::string_view cp437_text(uint8_t code, CharacterSet set);

}  // namespace terminal
