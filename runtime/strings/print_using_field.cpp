/*
 * Recognises PRINT USING fields at one format position. `scan_numeric_field` is a state machine
 * over an optional leading '+', integer places ('#', ',', "**", "**$", "$$"), an optional point
 * with fraction '#'s, an optional "^^^^" or "^^^^^", and a trailing sign that ends the field. It
 * records the field's shape and end position. `scan_string_field` matches "&", "!" or a backslash
 * pair with only spaces between.
 */
#include "runtime/strings/print_using_field.h"

namespace rt {

namespace {

// The order matters: the scanner compares states with <= and >=.
enum ScanState { nothing_yet, after_lead_sign, integer_places, after_point, after_exponent };

bool starts_with(const uint8_t* at, int32_t left, const char* text, int32_t text_length) {
    if (left < text_length) return false;
    for (int32_t i = 0; i < text_length; ++i)
        if (at[i] != static_cast<uint8_t>(text[i])) return false;
    return true;
}

}  // namespace

bool scan_numeric_field(const uint8_t* format, int32_t length, int32_t position, NumericField& field) {
    field = NumericField{};
    ScanState state = nothing_yet;
    int32_t i = position;
    while (i < length) {
        const uint8_t c = format[i];
        const uint8_t* at = format + i;
        const int32_t left = length - i;  // characters left, c included
        // A sign after any place closes the field and is consumed. A '-' before any place is not a
        // field character.
        if (state >= integer_places && (c == '+' || c == '-')) {
            (c == '+' ? field.trail_plus : field.trail_minus) = true;
            ++i;
            break;
        }
        if (state == integer_places || state == after_point) {
            // Five carets are tried before four, so "^^^^^" gives 3 exponent digits rather than 2
            // followed by a literal caret.
            if (starts_with(at, left, "^^^^^", 5)) {
                field.exp_digits = 3;
                state = after_exponent;
                i += 5;
                continue;
            }
            if (starts_with(at, left, "^^^^", 4)) {
                field.exp_digits = 2;
                state = after_exponent;
                i += 4;
                continue;
            }
        }
        if (state == after_point && c == '#') {
            ++field.frac_places;
            ++i;
            continue;
        }
        // A comma counts as an integer place but only after a '#': "#,##" gives 4 places with
        // commas.
        if (state == integer_places && c == ',') {
            field.comma = true;
            ++field.int_places;
            ++i;
            continue;
        }
        // '#' is accepted at the start or after a lead '+' too, which enters the integer state.
        if (state <= integer_places && c == '#') {
            ++field.int_places;
            state = integer_places;
            ++i;
            continue;
        }
        // A point may open the field, so ".##" has 0 integer and 2 fraction places.
        if (state <= integer_places && c == '.') {
            field.point = true;
            state = after_point;
            ++i;
            continue;
        }
        // Star and dollar prefixes are only valid before any place: in "#**" the field ends at the
        // first star.
        if (state <= after_lead_sign) {
            // "**$" is tried before "**" and counts 2 places; "$$" counts 1, so "$$##" has 3.
            if (starts_with(at, left, "**$", 3)) {
                field.fill = '*';
                field.dollar = true;
                field.int_places += 2;
                state = integer_places;
                i += 3;
                continue;
            }
            if (starts_with(at, left, "**", 2)) {
                field.fill = '*';
                field.int_places += 2;
                state = integer_places;
                i += 2;
                continue;
            }
            if (starts_with(at, left, "$$", 2)) {
                field.dollar = true;
                field.int_places += 1;
                state = integer_places;
                i += 2;
                continue;
            }
        }
        if (state == nothing_yet && c == '+') {
            field.lead_sign = true;
            state = after_lead_sign;
            ++i;
            continue;
        }
        // Any other character ends the field and is not consumed.
        break;
    }
    field.end = i;
    // A lone "+" or "." is not a field: it has no places.
    return state >= integer_places && field.int_places + field.frac_places > 0;
}

bool scan_string_field(const uint8_t* format, int32_t length, int32_t position, StringField& field) {
    const uint8_t c = format[position];
    if (c == '&' || c == '!') {
        field.width = c == '!' ? 1 : 0;
        field.end = position + 1;
        return true;
    }
    if (c != '\\') return false;
    int32_t i = position + 1;
    while (i < length && format[i] == ' ') ++i;
    // An unclosed backslash is no field, so the engine copies it as literal text.
    if (i >= length || format[i] != '\\') return false;
    field.end = i + 1;
    field.width = field.end - position;
    return true;
}

}  // namespace rt
