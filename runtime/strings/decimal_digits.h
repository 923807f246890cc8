#pragma once
// The exact decimal digit string of a number, as PRINT USING lays it into a field. The converters
// produce exactly the digits of the C conversions named below, but by integer arithmetic on the
// binary mantissa and exponent instead of going through printf's text.
#include <cstdint>

namespace rt {

struct DecimalDigits {
    // Enough for the fixed form of an extended value below 10^769 (769 integer + 255 fraction
    // digits); larger extended values switch to 256 significant digits.
    static constexpr int32_t capacity = 1024;

    char digits[capacity];  // ASCII digits, most significant first, no sign and no point
    int32_t count = 0;
    int32_t exponent = 0;   // power of ten of the last digit: value = digits x 10^exponent
    int32_t negative = 0;   // 1 for a negative value (also for a negative zero)
};

// Single and double: the digits of "% .255E", i.e. 256 significant digits correctly rounded (ties
// to even). A single is widened to double first, which is exact. False for infinities and NaN.
bool decimal_digits_from_single(float value, DecimalDigits& out);
bool decimal_digits_from_double(double value, DecimalDigits& out);

// Extended: the digits of "% .255Lf" (255 fraction digits, ties to even) without the leading zeros
// of a value below 1, so that the first digit is significant as in the other forms; zero keeps its
// single integer zero. A value whose integer part has more than 769 digits would not fit; it gets
// the 256 significant digits of "% .255LE" instead. False for infinities and NaN.
bool decimal_digits_from_extended(long double value, DecimalDigits& out);

// Integers: the digits of "% lld" / "%llu", exponent 0.
void decimal_digits_from_int64(int64_t value, DecimalDigits& out);
void decimal_digits_from_uint64(uint64_t value, DecimalDigits& out);

}  // namespace rt
