/*
 * Entry points for PRINT USING. Each first turns its value into the shared DecimalDigits, or
 * points at a string's bytes. `place` then runs the engine into `field_text` and appends whatever
 * text it produced to the output string before raising any error. The two shared buffers make
 * these calls non-reentrant. A float conversion that fails raises illegal function call before the
 * format is touched.
 */
#include "runtime/strings/print_using.h"

#include <string>

#include "runtime/core/errors.h"
#include "runtime/strings/decimal_digits.h"
#include "runtime/strings/print_using_engine.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

// One digit string and one text buffer, reused by every call (program thread only); both keep
// their storage, so a warm statement allocates nothing here.
DecimalDigits digits;
// Cleared at the start of each `place`, so it holds only the current value's text.
std::string field_text;

int32_t place(const RtString* format, UsingValue& value, int32_t position, RtString* output) {
    field_text.clear();
    // On an error the engine still leaves the text built so far. It is appended first, so the
    // output keeps it.
    const UsingResult result = format_using_value(format->data, format->length, position, value, field_text);
    if (!field_text.empty()) {
        RtString* piece = string_from_literal(reinterpret_cast<const uint8_t*>(field_text.data()),
                                              static_cast<int32_t>(field_text.size()));
        // The joined string is assigned back into `output`, so the caller's string object grows in
        // place.
        string_assign(output, string_concat(output, piece));
    }
    if (result.error != 0) {
        raise_error(result.error);
        // An error ends the statement's walk: 0 means no next field.
        return 0;
    }
    return result.position;
}

int32_t place_number(const RtString* format, char exponent_letter, int32_t position, RtString* output) {
    UsingValue value;
    // A non-null number marks a numeric value; the engine answers a string field with type
    // mismatch.
    value.number = &digits;
    value.exponent_letter = exponent_letter;
    return place(format, value, position, output);
}

}  // namespace

int32_t print_using_single(const RtString* format, float value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    // A false return from the digit conversion becomes illegal function call.
    if (!decimal_digits_from_single(value, digits)) {
        raise_error(illegal_function_call);
        return 0;
    }
    return place_number(format, 'E', position, output);
}

int32_t print_using_double(const RtString* format, double value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    if (!decimal_digits_from_double(value, digits)) {
        raise_error(illegal_function_call);
        return 0;
    }
    return place_number(format, 'D', position, output);
}

int32_t print_using_extended(const RtString* format, long double value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    if (!decimal_digits_from_extended(value, digits)) {
        raise_error(illegal_function_call);
        return 0;
    }
    return place_number(format, 'F', position, output);
}

int32_t print_using_int64(const RtString* format, int64_t value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    // The integer conversions have no failure case and share the 'E' letter.
    decimal_digits_from_int64(value, digits);
    return place_number(format, 'E', position, output);
}

int32_t print_using_uint64(const RtString* format, uint64_t value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    decimal_digits_from_uint64(value, digits);
    return place_number(format, 'E', position, output);
}

int32_t print_using_string(const RtString* format, const RtString* value, int32_t position, RtString* output) {
    if (error_pending()) return 0;
    // `number` stays null, which marks the value as a string for the engine.
    UsingValue text;
    text.text = value->data;
    text.text_length = value->length;
    return place(format, text, position, output);
}

}  // namespace rt
