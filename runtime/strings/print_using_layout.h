#pragma once
// Laying a number's decimal digits into a numeric PRINT USING field: padding, signs, '$', commas,
// the point, the exponent form, the '%' overflow marker and rounding half away from zero.
#include <string>

#include "runtime/strings/decimal_digits.h"
#include "runtime/strings/print_using_field.h"

namespace rt {

// Appends the field's text for `value` to `out`. Rounding rewrites `value`'s digits.
// `exponent_letter` is the letter of the exponent form ('E', 'D' or 'F' by the value's type).
void lay_out_number(const NumericField& field, DecimalDigits& value, char exponent_letter, std::string& out);

}  // namespace rt
