#pragma once
// How the string functions hand back their results: change an own-able temporary in place, or
// build a new temporary and free the temporary they received.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// The bytes [from, from + count) of s: s itself when that is all of it, s shortened in place when
// own-able, otherwise a new temporary (s freed when it is a temporary).
RtString* keep_bytes(RtString* s, int32_t from, int32_t count);

// The result of a function refusing its argument: error 5 and an empty temporary.
RtString* illegal_call_result();

}  // namespace rt
