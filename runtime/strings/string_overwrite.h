#pragma once
// Statements that write into an existing string's bytes without changing its length: the MID$
// statement, LSET and RSET. They do nothing while an error is pending, and raise error 5 for a
// read-only target (a literal's bytes are never written).
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// MID$(dest, start [, n]) = src; bit 0 of passed: n given (otherwise the length of src).
void string_mid_statement(RtString* dest, int32_t start, int32_t n, const RtString* src, int32_t passed);

// LSET target = src: src at the left, spaces after it. RSET: spaces first, src at the right.
// A longer src gives its first target-length bytes in both.
void string_lset(RtString* target, const RtString* src);
void string_rset(RtString* target, const RtString* src);

}  // namespace rt
