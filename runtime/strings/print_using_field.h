#pragma once
// Recognising the fields of a PRINT USING format: numeric fields such as "**$#,###.##^^^^-" and
// the string fields "&", "!" and "\  \".
#include <cstdint>

namespace rt {

// One numeric field as the engine lays a number into it.
struct NumericField {
    bool lead_sign = false;    // '+' before the field
    bool dollar = false;       // "$$" or "**$"
    bool comma = false;        // ',' among the integer positions
    bool point = false;        // '.'
    bool trail_plus = false;   // '+' after the field
    bool trail_minus = false;  // '-' after the field
    char fill = ' ';           // '*' when the field begins with "**"
    int32_t int_places = 0;
    int32_t frac_places = 0;
    int32_t exp_digits = 0;    // 0, or 2 for "^^^^", 3 for "^^^^^"
    int32_t end = 0;           // format position after the field
};

// A string field: "&" (the whole string, width 0) or "!" and "\  \" (width characters).
struct StringField {
    int32_t width = 0;
    int32_t end = 0;
};

// Each looks for its kind of field starting exactly at `position` (< length) and fills `field`
// when there is one.
bool scan_numeric_field(const uint8_t* format, int32_t length, int32_t position, NumericField& field);
bool scan_string_field(const uint8_t* format, int32_t length, int32_t position, StringField& field);

}  // namespace rt
