/*
 * Converts numbers to and from their raw bytes inside runtime strings. Every writer fills a byte
 * array and hands it to string_from_bytes for a new string. Every reader goes through
 * string_read_bytes, which raises illegal_function_call and reports failure on a string that is
 * too short, and the caller then returns 0. Bit-field widths outside 1 to 64 and values MBF cannot
 * hold give illegal_call_result instead.
 */
#include "runtime/strings/binary_strings.h"

#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/extended_format.h"
#include "runtime/strings/mbf_format.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_results.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

bool valid_bit_count(int32_t bits) { return bits >= 1 && bits <= 64; }

// A shift by 64 is undefined in C++, so a 64-bit field takes the all-ones mask.
uint64_t bit_mask(int32_t bits) { return bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

// Rounds up to whole bytes: 12 bits take 2.
int32_t bit_field_bytes(int32_t bits) { return (bits + 7) / 8; }

// The masked bit field at the start of s, if s is long enough.
bool read_bit_field(const RtString* s, int32_t bits, uint64_t& field) {
    if (!valid_bit_count(bits)) {
        raise_error(illegal_function_call);
        return false;
    }
    uint8_t bytes[8] = {};
    if (!string_read_bytes(s, bytes, bit_field_bytes(bits))) return false;
    field = 0;
    // Assembles the field little-endian. Bytes past the field stay 0, so a 12-bit field uses bytes
    // 0 and 1 only.
    for (int i = 7; i >= 0; --i) field = (field << 8) | bytes[i];
    field &= bit_mask(bits);
    return true;
}

}  // namespace

RtString* string_from_bytes(const void* bytes, int32_t size) {
    RtString* s = string_new(size, true);
    if (size > 0) std::memcpy(s->data, bytes, static_cast<size_t>(size));
    return s;
}

bool string_read_bytes(const RtString* s, void* out, int32_t size) {
    if (s->length < size) {
        raise_error(illegal_function_call);
        return false;
    }
    std::memcpy(out, s->data, static_cast<size_t>(size));
    return true;
}

RtString* string_mk_extended(long double value) {
    uint8_t bytes[extended_string_size] = {};
    // Only the significant bytes are copied; the rest of the 32 stay zero.
    const auto significant = extended80_to_bytes(extended80_from(value));
    std::memcpy(bytes, significant.data(), significant.size());
    return string_from_bytes(bytes, extended_string_size);
}

long double string_cv_extended(const RtString* s) {
    uint8_t bytes[extended_string_size];
    if (!string_read_bytes(s, bytes, extended_string_size)) return 0;
    return extended80_value(extended80_from_bytes(bytes));
}

RtString* string_mk_bits(uint64_t value, int32_t bits) {
    if (!valid_bit_count(bits)) return illegal_call_result();
    value &= bit_mask(bits);
    uint8_t bytes[8];
    // Little-endian; string_from_bytes keeps only the first bit_field_bytes(bits) bytes.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return string_from_bytes(bytes, bit_field_bytes(bits));
}

int64_t string_cv_bits(const RtString* s, int32_t bits) {
    uint64_t field = 0;
    if (!read_bit_field(s, bits, field)) return 0;
    // Sign-extends from the field's top bit: 4 bits holding 1010 become ...11111010, which is -6.
    if (field >> (bits - 1) & 1) field |= ~bit_mask(bits);
    return static_cast<int64_t>(field);
}

uint64_t string_cv_unsigned_bits(const RtString* s, int32_t bits) {
    uint64_t field = 0;
    return read_bit_field(s, bits, field) ? field : 0;
}

RtString* string_mksmbf(float value) {
    const auto bytes = single_to_mbf(value);
    // An empty optional means MBF cannot hold the value.
    return bytes ? string_from_bytes(bytes->data(), 4) : illegal_call_result();
}

RtString* string_mkdmbf(double value) {
    const auto bytes = double_to_mbf(value);
    return bytes ? string_from_bytes(bytes->data(), 8) : illegal_call_result();
}

float string_cvsmbf(const RtString* s) {
    std::array<uint8_t, 4> bytes;
    // A short string gives 0 after the error is raised.
    return string_read_bytes(s, bytes.data(), 4) ? mbf_to_single(bytes) : 0.0f;
}

double string_cvdmbf(const RtString* s) {
    std::array<uint8_t, 8> bytes;
    return string_read_bytes(s, bytes.data(), 8) ? mbf_to_double(bytes) : 0.0;
}

}  // namespace rt
