#pragma once
// PRINT USING, one value at a time. Each converter lays its value into the format from the
// current format position, appends the text to the statement's output string and returns the
// position at which the next value's field begins (0 when the format was used up). While an error
// is pending they return 0 and do nothing. Errors: 5 for a format without any field and for a
// single, double or extended value that is not finite; 13 when a number meets a string field or a
// string a numeric field. On an error the text built before it stays in the output.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// The exponent letter of "^^^^" fields tells the type: E single (and integers), D double,
// F extended.
int32_t print_using_single(const RtString* format, float value, int32_t position, RtString* output);
int32_t print_using_double(const RtString* format, double value, int32_t position, RtString* output);
int32_t print_using_extended(const RtString* format, long double value, int32_t position, RtString* output);
int32_t print_using_int64(const RtString* format, int64_t value, int32_t position, RtString* output);
int32_t print_using_uint64(const RtString* format, uint64_t value, int32_t position, RtString* output);
int32_t print_using_string(const RtString* format, const RtString* value, int32_t position, RtString* output);

}  // namespace rt
