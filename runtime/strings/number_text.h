#pragma once
// Numbers as STR$ and PRINT show them: a leading space for a non-negative value, singles with 7
// and doubles with 16 significant digits, fixed notation while it is short enough and an exponent
// form ("1E+07", "1D+20") otherwise. Each returns a temporary (empty while an error is pending).
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

RtString* number_text_single(float value);
// An extended value is shown through this after conversion to double.
RtString* number_text_double(double value);
RtString* number_text_int(int64_t value);
RtString* number_text_uint(uint64_t value);

}  // namespace rt
