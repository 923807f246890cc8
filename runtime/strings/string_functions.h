#pragma once
// The BASIC string functions and comparisons on descriptors. A function that receives a temporary
// either changes it in place and returns it, or builds a new temporary and frees the one it got;
// it never changes a variable, a literal, a fixed-length or a low-memory string in place.
// Lengths out of range are clamped; error 5 only where noted. Truth values: -1 true, 0 false.
// While an error is pending the functions still compute their results; the statement decides.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// The error of a string function given an argument it cannot use.
constexpr int32_t illegal_function_call = 5;

// Bytes 'a' to 'z' to upper case (bit 5 cleared); every other byte unchanged.
RtString* string_ucase(RtString* s);
// Bytes 'A' to 'Z' to lower case (bit 5 set).
RtString* string_lcase(RtString* s);

// Without leading / trailing spaces (byte 32 only).
RtString* string_ltrim(RtString* s);
RtString* string_rtrim(RtString* s);

// The first / last n bytes, n clamped to 0..length.
RtString* string_left(RtString* s, int32_t n);
RtString* string_right(RtString* s, int32_t n);

// MID$(s, start [, n]); bit 0 of passed: n given.
RtString* string_mid(RtString* s, int32_t start, int32_t n, int32_t passed);

// One byte holding code; error 5 and the empty string outside 0..255.
RtString* string_chr(int32_t code);
// n spaces / n copies of the byte code; n below 0 counts as 0. STRING$ raises error 5 and gives
// the empty string for a code outside 0..255.
RtString* string_space(int32_t n);
RtString* string_string(int32_t n, int32_t code);

// INSTR([start,] s, t): 1-based position of t in s at or after start, 0 when absent; bit 0 of
// passed: start given. Temporary arguments stay listed until the statement ends.
int32_t string_instr(int32_t start, const RtString* s, const RtString* t, int32_t passed);

// ASC(s [, position]): the byte at 1-based position (first byte without one); error 5 and 0 when
// it is outside the string. Bit 0 of passed: position given.
int32_t string_asc(const RtString* s, int32_t position, int32_t passed);

// Comparisons of unsigned bytes; a prefix is smaller than the longer string.
int32_t string_equal(const RtString* a, const RtString* b);
int32_t string_not_equal(const RtString* a, const RtString* b);
int32_t string_less(const RtString* a, const RtString* b);
int32_t string_greater(const RtString* a, const RtString* b);
int32_t string_less_equal(const RtString* a, const RtString* b);
int32_t string_greater_equal(const RtString* a, const RtString* b);

}  // namespace rt
