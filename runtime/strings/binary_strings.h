#pragma once
// MK...$ and CV...: numbers as their raw little-endian bytes in a string and back. A CV form on a
// string shorter than the value raises error 5 and gives 0.
#include <cstdint>
#include <type_traits>

#include "runtime/strings/rt_string.h"

namespace rt {

// A temporary holding size raw bytes.
RtString* string_from_bytes(const void* bytes, int32_t size);

// Copies the first size bytes of s to out; error 5 (out untouched) when s is shorter.
bool string_read_bytes(const RtString* s, void* out, int32_t size);

template <class T>
concept BinaryNumber = (std::is_integral_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double>) &&
                       !std::is_same_v<T, bool>;

// MKI$ (int16_t), MKL$ (int32_t), MKS$ (float), MKD$ (double) and the 8-bit, unsigned and
// 64-bit forms: sizeof(T) bytes.
template <BinaryNumber T>
RtString* string_mk(T value) {
    return string_from_bytes(&value, sizeof value);
}

template <BinaryNumber T>
T string_cv(const RtString* s) {
    T value{};
    string_read_bytes(s, &value, sizeof value);
    return value;
}

// The extended float: 32 bytes, its 10 significant bytes followed by zeros.
constexpr int32_t extended_string_size = 32;
RtString* string_mk_extended(long double value);
long double string_cv_extended(const RtString* s);

// Bit fields of 1 to 64 bits: the value masked to bits, in (bits + 7) / 8 bytes; the signed CV
// form sign-extends. Other widths raise error 5 and give the empty string or 0.
RtString* string_mk_bits(uint64_t value, int32_t bits);
int64_t string_cv_bits(const RtString* s, int32_t bits);
uint64_t string_cv_unsigned_bits(const RtString* s, int32_t bits);

// MKSMBF$, MKDMBF$: the Microsoft Binary Format of a single or double; error 5 and the empty
// string for a value that format cannot hold. CVSMBF, CVDMBF read it back.
RtString* string_mksmbf(float value);
RtString* string_mkdmbf(double value);
float string_cvsmbf(const RtString* s);
double string_cvdmbf(const RtString* s);

}  // namespace rt
