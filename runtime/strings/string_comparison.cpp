// String comparisons: = and <> look at the lengths first; the ordering compares unsigned bytes
// over the shorter length, and then the shorter string is the smaller.
#include <cstring>

#include "runtime/strings/string_functions.h"

namespace rt {

namespace {

constexpr int32_t truth(bool value) { return value ? -1 : 0; }

bool same_bytes(const RtString* a, const RtString* b) {
    return a->length == b->length &&
           (a->length == 0 || std::memcmp(a->data, b->data, static_cast<size_t>(a->length)) == 0);
}

// Below zero when a sorts before b, zero when equal, above zero after.
int order(const RtString* a, const RtString* b) {
    const int32_t shorter = a->length < b->length ? a->length : b->length;
    if (shorter > 0) {
        if (const int bytes = std::memcmp(a->data, b->data, static_cast<size_t>(shorter))) return bytes;
    }
    return (a->length > b->length) - (a->length < b->length);
}

}  // namespace

int32_t string_equal(const RtString* a, const RtString* b) { return truth(same_bytes(a, b)); }
int32_t string_not_equal(const RtString* a, const RtString* b) { return truth(!same_bytes(a, b)); }
int32_t string_less(const RtString* a, const RtString* b) { return truth(order(a, b) < 0); }
int32_t string_greater(const RtString* a, const RtString* b) { return truth(order(a, b) > 0); }
int32_t string_less_equal(const RtString* a, const RtString* b) { return truth(order(a, b) <= 0); }
int32_t string_greater_equal(const RtString* a, const RtString* b) { return truth(order(a, b) >= 0); }

}  // namespace rt
