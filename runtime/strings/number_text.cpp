#include "runtime/strings/number_text.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/binary_strings.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

// Longest text: a sign, 16 digits, a point and an exponent form or up to 33 fixed digits.
constexpr int32_t kTextSize = 64;

// The significant digits and decimal exponent of a value as "% .<p>E" writes it.
struct Mantissa {
    char sign;        // ' ' or '-'
    char digits[17];  // significant digits without the point
    int32_t count;    // digits without trailing zeros; 0 for zero
    int32_t exponent;
};

Mantissa mantissa_of(double value, int32_t digits) {
    char text[kTextSize];
    std::snprintf(text, sizeof text, "% .*E", digits - 1, value);
    Mantissa m{};
    m.sign = text[0];
    m.digits[0] = text[1];
    std::memcpy(m.digits + 1, text + 3, static_cast<size_t>(digits - 1));
    m.exponent = std::atoi(std::strchr(text, 'E') + 1);
    m.count = digits;
    while (m.count > 0 && m.digits[m.count - 1] == '0') --m.count;
    return m;
}

// The shared rule: fixed notation while the exponent is at most `max_exponent` and the last
// significant digit lies no further than `min_last_digit` places past the units; then the value
// is written with just enough decimals and the zero before the point dropped (".5").
int32_t write_number(double value, const Mantissa& m, int32_t max_exponent, int32_t min_last_digit, char letter,
                     char* out) {
    if (m.count == 0) return std::snprintf(out, kTextSize, " 0");
    if (m.exponent <= max_exponent && m.exponent - m.count >= min_last_digit) {
        const int32_t decimals = m.count - m.exponent - 1 > 0 ? m.count - m.exponent - 1 : 0;
        int32_t length = std::snprintf(out, kTextSize, "% .*f", decimals, value);
        if (out[1] == '0') {
            std::memmove(out + 1, out + 2, static_cast<size_t>(length - 1));
            --length;
        }
        return length;
    }
    int32_t length = 0;
    out[length++] = m.sign;
    out[length++] = m.digits[0];
    if (m.count > 1) {
        out[length++] = '.';
        std::memcpy(out + length, m.digits + 1, static_cast<size_t>(m.count - 1));
        length += m.count - 1;
    }
    length += std::snprintf(out + length, kTextSize - length, "%c%c%02d", letter, m.exponent < 0 ? '-' : '+',
                            std::abs(m.exponent));
    return length;
}

// Infinities and NaN keep the C conversion's own text (" INF", "-NAN").
RtString* not_finite_text(double value) {
    char text[kTextSize];
    const int32_t length = std::snprintf(text, sizeof text, "% E", value);
    return string_from_bytes(text, length);
}

}  // namespace

RtString* number_text_single(float value) {
    if (error_pending()) return string_new(0, true);
    if (!std::isfinite(value)) return not_finite_text(value);
    char text[kTextSize];
    const int32_t length = write_number(value, mantissa_of(value, 7), 6, -8, 'E', text);
    return string_from_bytes(text, length);
}

RtString* number_text_double(double value) {
    if (error_pending()) return string_new(0, true);
    if (!std::isfinite(value)) return not_finite_text(value);
    Mantissa m = mantissa_of(value, 16);
    // A 16th digit 9 is mostly binary noise (0.1 + 0.7 is 0.7999999999999999): such values are
    // shown with 15 digits. Rounding to 15 may carry into a new leading digit (99.99999999999999
    // becomes 1.00000000000000E+02), so the exponent is taken from the same conversion.
    if (m.digits[15] == '9') {
        m = mantissa_of(value, 15);
        m.digits[15] = '0';
    }
    char text[kTextSize];
    const int32_t length = write_number(value, m, 15, -17, 'D', text);
    return string_from_bytes(text, length);
}

RtString* number_text_int(int64_t value) {
    if (error_pending()) return string_new(0, true);
    char text[kTextSize];
    return string_from_bytes(text, std::snprintf(text, sizeof text, "% " PRId64, value));
}

RtString* number_text_uint(uint64_t value) {
    if (error_pending()) return string_new(0, true);
    char text[kTextSize];
    return string_from_bytes(text, std::snprintf(text, sizeof text, " %" PRIu64, value));
}

}  // namespace rt
