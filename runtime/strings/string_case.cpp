// UCASE$ and LCASE$: ASCII letters only, so code-page letters above 127 stay as they are.
#include <cstring>

#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

constexpr uint64_t every_byte(uint8_t value) { return 0x0101010101010101ull * value; }

// Flips bit 5 of the bytes first..last of a word, eight bytes at a time: each byte's low seven
// bits plus a constant set its top bit exactly when the byte lies at or above a bound, without a
// carry into the next byte; bytes with their own top bit set are left out.
template <uint8_t first, uint8_t last>
uint64_t flip_case(uint64_t word) {
    const uint64_t low_bits = word & every_byte(0x7F);
    const uint64_t at_or_above_first = low_bits + every_byte(0x80 - first);
    const uint64_t above_last = low_bits + every_byte(0x7F - last);
    const uint64_t in_range = at_or_above_first & ~above_last & ~word & every_byte(0x80);
    return word ^ (in_range >> 2);
}

template <uint8_t first, uint8_t last>
uint8_t flip_case(uint8_t byte) {
    return byte >= first && byte <= last ? static_cast<uint8_t>(byte ^ 0x20) : byte;
}

// Converts length bytes from `from` into `to` (the same bytes, or a fresh copy).
template <uint8_t first, uint8_t last>
void convert(uint8_t* to, const uint8_t* from, int32_t length) {
    int32_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, from + i, 8);
        word = flip_case<first, last>(word);
        std::memcpy(to + i, &word, 8);
    }
    for (; i < length; ++i) to[i] = flip_case<first, last>(from[i]);
}

template <uint8_t first, uint8_t last>
RtString* change_case(RtString* s) {
    if (s->length == 0) return s;
    if (is_ownable(s)) {
        convert<first, last>(s->data, s->data, s->length);
        return s;
    }
    RtString* result = string_new(s->length, true);
    // s is read after string_new, which may have moved it.
    convert<first, last>(result->data, s->data, s->length);
    if (s->is_temporary) string_free(s);
    return result;
}

}  // namespace

RtString* string_ucase(RtString* s) { return change_case<'a', 'z'>(s); }
RtString* string_lcase(RtString* s) { return change_case<'A', 'Z'>(s); }

}  // namespace rt
