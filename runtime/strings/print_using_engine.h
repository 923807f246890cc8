#pragma once
// The PRINT USING engine for one value: walks the format from a position, copies literal text,
// lays the value into the first field it meets, and stops at the next field (where the statement's
// next value goes) or at the end of the format.
#include <cstdint>
#include <string>

#include "runtime/strings/decimal_digits.h"

namespace rt {

// Error 13 "Type mismatch": a number met a string field or a string a numeric field.
constexpr int32_t type_mismatch = 13;

// The value of one engine call: a number as its decimal digits, or a string's bytes.
struct UsingValue {
    DecimalDigits* number = nullptr;  // null for a string value; rounding rewrites its digits
    char exponent_letter = 'E';
    const uint8_t* text = nullptr;
    int32_t text_length = 0;
};

struct UsingResult {
    int32_t position = 0;  // where the next value's field begins; 0 when the format was used up
    int32_t error = 0;     // 0, illegal_function_call (no field in the format) or type_mismatch
};

// Appends the text for `value` to `out`, starting at format `position` (a position outside the
// format counts as 0). On an error the text appended so far stays and the position is 0.
UsingResult format_using_value(const uint8_t* format, int32_t length, int32_t position, UsingValue& value,
                               std::string& out);

}  // namespace rt
