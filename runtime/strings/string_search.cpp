// INSTR and ASC: they read their arguments and never free them; the statement end releases
// temporaries passed to them.
#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/string_functions.h"

namespace rt {

// Finds t by using memchr on its first byte, then memcmp on the rest; a candidate with fewer than
// t->length bytes left ends the search. An empty t gives start when start lies within s, and 0 for
// a start of 0 or below.
int32_t string_instr(int32_t start, const RtString* s, const RtString* t, int32_t passed) {
    if (!(passed & 1)) start = 1;
    if (s->length == 0) return 0;
    if (start <= 0) {
        if (t->length == 0) return 0;
        start = 1;
    }
    if (start > s->length) return 0;
    if (t->length == 0) return start;
    // Example: s of 5 bytes, t of 3 and start 4 give 4 + 3 - 1 = 6 > 5, so the result is 0 without
    // any scan.
    if (int64_t{start} + t->length - 1 > s->length) return 0;
    const uint8_t* const end = s->data + s->length;
    const uint8_t* at = s->data + (start - 1);
    const auto rest = static_cast<size_t>(t->length - 1);
    for (;;) {
        at = static_cast<const uint8_t*>(std::memchr(at, t->data[0], static_cast<size_t>(end - at)));
        if (!at || static_cast<size_t>(end - at) <= rest) return 0;
        if (std::memcmp(at + 1, t->data + 1, rest) == 0) return static_cast<int32_t>(at - s->data) + 1;
        ++at;
    }
}

int32_t string_asc(const RtString* s, int32_t position, int32_t passed) {
    if (!(passed & 1)) position = 1;
    if (position < 1 || position > s->length) {
        raise_error(illegal_function_call);
        return 0;
    }
    return s->data[position - 1];
}

}  // namespace rt
