/*
 * Lays a number's decimal digits into a numeric field, in plain fixed notation or with an
 * exponent. The value equals its digit string read as an integer times 10^exponent. Both layouts
 * size the field, round at the first digit that will not be shown, and, when rounding changed the
 * digits, size again once, because a carry can add an integer digit. They then emit the sign,
 * fill, digits, point, exponent and trailing sign. A value too wide for its field is prefixed with
 * '%'. The digits are rewritten in place.
 */
#include "runtime/strings/print_using_layout.h"

#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

char digit_at(const DecimalDigits& v, int64_t index) {
    // Positions outside the digits print as '0'. For 0.05 (digits "5", exponent -2, so n = -1),
    // the fraction indices -1 and 0 give "05".
    return index >= 0 && index < v.count ? v.digits[index] : '0';
}

// Digits "125" with exponent -1 (12.5) give 2.
int32_t integer_digit_count(const DecimalDigits& v) { return v.count + v.exponent; }

// A field without integer places does not spend one on the integer part of zero, which is the
// single digit 0: the zero moves behind the point (zero is the only value whose first digit is 0).
void drop_integer_zero(int32_t int_places, DecimalDigits& v) {
    if (int_places <= 0 && integer_digit_count(v) == 1 && v.digits[0] == '0') --v.exponent;
}

// Rounds at digit `first_unprinted` when it is '5' to '9': adds one to the digit before it, carrying
// leftwards, and puts a new leading '1' when the carry runs out of the digits (also when no digit
// was printed). The digits from `first_unprinted` on are dropped; they would print as zeros.
// Returns whether anything changed.
bool round_at(int64_t first_unprinted, DecimalDigits& v) {
    // A negative index, as for 0.001 with one decimal (n = -2, index -1), means nothing is shown
    // and nothing rounds.
    if (first_unprinted < 0 || first_unprinted >= v.count || v.digits[first_unprinted] < '5') return false;
    const int32_t kept = static_cast<int32_t>(first_unprinted);
    const int32_t integer_digits = integer_digit_count(v);
    int32_t i = kept - 1;
    while (i >= 0 && v.digits[i] == '9') v.digits[i--] = '0';
    if (i >= 0) {
        ++v.digits[i];
        // The exponent is recomputed so the count of integer digits stays the same.
        v.count = kept;
        v.exponent = integer_digits - v.count;
    } else {
        // `kept + 1` never exceeds the old count, so the shift stays within the digits already
        // held.
        std::memmove(v.digits + 1, v.digits, kept);
        v.digits[0] = '1';
        v.count = kept + 1;
        v.exponent = integer_digits + 1 - v.count;
    }
    return true;
}

void append_trailing_sign(const NumericField& field, bool negative, std::string& out) {
    if (field.trail_plus) out += negative ? '-' : '+';
    if (field.trail_minus) out += negative ? '-' : ' ';
}

void lay_out_plain(const NumericField& field, DecimalDigits& v, std::string& out) {
    const bool negative = v.negative != 0;
    // A negative value with no explicit sign spends one integer place on '-'.
    const bool minus_place = negative && !field.lead_sign && !field.trail_plus && !field.trail_minus;
    const int32_t places = field.int_places - (minus_place ? 1 : 0);
    drop_integer_zero(places, v);

    for (bool may_round = true;; may_round = false) {
        const int32_t n = integer_digit_count(v);
        bool overflow = false;
        int32_t width = places;
        // With commas, every 4 places hold 3 digits and a comma: 8 places hold 6 digits. On
        // overflow 7 digits widen the field to 7 + 2 = 9.
        const int32_t capacity = field.comma ? places - places / 4 : places;
        if (n > capacity) {
            overflow = true;
            width = field.comma ? (n - 1) / 3 + n : n;
        }
        const int32_t int_digits = n > 0 ? n : 0;
        const int32_t commas = field.comma && int_digits > 0 ? (int_digits - 1) / 3 : 0;
        const int32_t printed = int_digits + commas;
        const int32_t free_places = width - printed;
        // A value below 1 gets a '0' before the point only when a place is free for it.
        const bool zero_place = int_digits == 0 && free_places >= 1;
        // n + frac_places is the first digit past the last decimal shown. The second pass never
        // rounds again.
        if (may_round && round_at(int64_t{n} + field.frac_places, v)) continue;

        if (overflow) out += '%';
        if (field.lead_sign) out += negative ? '-' : '+';
        // The fill comes first, so '-' and '$' sit right against the digits.
        if (free_places > static_cast<int32_t>(zero_place)) out.append(free_places - zero_place, field.fill);
        if (minus_place) out += '-';
        if (field.dollar) out += '$';
        if (zero_place) out += '0';
        int32_t next_digit = 0;
        for (int32_t remaining = printed; remaining > 0; --remaining)
            out += field.comma && remaining % 4 == 0 ? ',' : digit_at(v, next_digit++);
        if (field.point) out += '.';
        for (int32_t j = 0; j < field.frac_places; ++j) out += digit_at(v, int64_t{n} + j);
        append_trailing_sign(field, negative, out);
        return;
    }
}

void lay_out_exponent(const NumericField& field, DecimalDigits& v, char exponent_letter, std::string& out) {
    const bool negative = v.negative != 0;
    int32_t int_places = field.int_places;
    int32_t frac_places = field.frac_places;
    bool point = field.point;
    bool overflow = false;

    // Without an explicit sign one place is kept for it, whatever the value's sign.
    bool sign_place = !field.lead_sign && !field.trail_plus && !field.trail_minus;
    // The sign place comes from the integer places, else from the fraction places. ".#^^^^" loses
    // its only fraction place, so the point goes and one integer place takes its position.
    if (sign_place) {
        if (int_places > 0) {
            --int_places;
        } else if (--frac_places == 0) {
            point = false;
            int_places = 1;
        }
    }
    drop_integer_zero(int_places, v);
    bool sign_zero = false;
    // A non-negative value has no sign to show. With fraction places left, the sign place prints
    // '0'; otherwise it becomes the one integer digit.
    if (!negative && sign_place && int_places == 0) {
        sign_place = false;
        int_places = 1;
        if (frac_places > 0) {
            sign_place = true;
            sign_zero = true;
            int_places = 0;
        }
    }
    // A field with no places left still shows one digit and is marked with '%'.
    if (int_places == 0 && frac_places == 0) {
        int_places = 1;
        overflow = true;
    }

    for (bool may_round = true;; may_round = false) {
        // The exponent puts int_places digits before the point: 12345 with 2 integer places shows
        // as 12.345 with exponent +03.
        const int32_t shown_exponent = integer_digit_count(v) - int_places;
        char magnitude_text[12];
        int32_t magnitude_digits = 0;
        // The magnitude is written right to left at the buffer's end, and the loop runs at least
        // once, so exponent 0 prints "0".
        for (int32_t m = std::abs(shown_exponent); magnitude_digits == 0 || m > 0; m /= 10)
            magnitude_text[sizeof magnitude_text - ++magnitude_digits] = static_cast<char>('0' + m % 10);
        int32_t exp_digits = field.exp_digits;
        bool exponent_overflow = false;
        // An exponent with more digits than the carets allow widens the exponent and marks the
        // field with '%'.
        if (magnitude_digits > exp_digits) {
            exp_digits = magnitude_digits;
            exponent_overflow = true;
        }
        // A carry can add an integer digit, which raises the exponent, so the pass repeats.
        if (may_round && round_at(int_places + frac_places, v)) continue;

        if (overflow || exponent_overflow) out += '%';
        if (field.lead_sign) out += negative ? '-' : '+';
        if (field.dollar) out += '$';
        if (sign_place) out += negative ? '-' : (sign_zero ? '0' : ' ');
        for (int32_t i = 0; i < int_places; ++i) out += digit_at(v, i);
        if (point) out += '.';
        for (int32_t i = 0; i < frac_places; ++i) out += digit_at(v, int_places + i);
        out += exponent_letter;
        out += shown_exponent < 0 ? '-' : '+';
        out.append(exp_digits - magnitude_digits, '0');
        out.append(magnitude_text + sizeof magnitude_text - magnitude_digits, magnitude_digits);
        append_trailing_sign(field, negative, out);
        return;
    }
}

}  // namespace

void lay_out_number(const NumericField& field, DecimalDigits& value, char exponent_letter, std::string& out) {
    // No carets means exponent digits 0, which selects fixed notation.
    if (field.exp_digits == 0) {
        lay_out_plain(field, value, out);
    } else {
        lay_out_exponent(field, value, exponent_letter, out);
    }
}

}  // namespace rt
