#pragma once
// The print engine: puts strings on the active page, acting on control codes, wrapping at the
// right edge, scrolling the VIEW PRINT region and leaving the cursor where the next output goes.
// Every PRINT is make_fit and print_string per item, print_comma per comma and a final
// print_string of the empty string with the line break unless the statement ends in a separator.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// Program switch: while on, codes 7-31 are printed as glyphs instead of acting.
inline bool literal_controls = false;

// Prints the bytes of s at the cursor; with line_break 1 the cursor then goes to the next line.
void print_string(const RtString& s, int32_t line_break);
// Starts a new line when s would not fit on the rest of the current one.
void make_fit(const RtString& s);
// Advances to the next print zone of 14 columns (PRINT's comma).
void print_comma();
// The line break: the next row, column 1, scrolling the VIEW PRINT region when the row leaves it.
void next_line();
// Stores one character in the current colours at the cursor without moving it.
void put_glyph(uint8_t code);

}  // namespace rt
