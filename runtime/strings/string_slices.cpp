// LTRIM$, RTRIM$, LEFT$, RIGHT$ and MID$: each keeps one stretch of its argument's bytes.
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_results.h"

namespace rt {

namespace {

// Example: n -2 gives 0, and n 9 for a 5-byte string gives 5.
int32_t clamp_count(int32_t n, int32_t length) { return n < 0 ? 0 : (n > length ? length : n); }

}  // namespace

// Counts the leading spaces and keeps the rest; for an all-space string the count equals the
// length, so keep_bytes gets a count of 0.
RtString* string_ltrim(RtString* s) {
    int32_t spaces = 0;
    while (spaces < s->length && s->data[spaces] == ' ') ++spaces;
    return keep_bytes(s, spaces, s->length - spaces);
}

RtString* string_rtrim(RtString* s) {
    int32_t kept = s->length;
    while (kept > 0 && s->data[kept - 1] == ' ') --kept;
    return keep_bytes(s, 0, kept);
}

RtString* string_left(RtString* s, int32_t n) { return keep_bytes(s, 0, clamp_count(n, s->length)); }

RtString* string_right(RtString* s, int32_t n) {
    const int32_t count = clamp_count(n, s->length);
    return keep_bytes(s, s->length - count, count);
}

// Works in int64 so that start plus count cannot overflow. With n, a start at or below 0 eats into
// n: MID$(s, -1, 5) keeps the first 3 bytes. Without n, it keeps everything from start to the end.
RtString* string_mid(RtString* s, int32_t start, int32_t n, int32_t passed) {
    const int64_t length = s->length;
    int64_t first = start;
    int64_t count;
    if (passed & 1) {
        count = n;
        if (first <= 0) {
            count -= 1 - first;
            first = 1;
        }
        if (count <= 0 || first > length) return keep_bytes(s, 0, 0);
        if (first - 1 + count > length) count = length - first + 1;
    } else {
        if (first <= 0) first = 1;
        if (first > length) return keep_bytes(s, 0, 0);
        count = length - first + 1;
    }
    return keep_bytes(s, static_cast<int32_t>(first - 1), static_cast<int32_t>(count));
}

}  // namespace rt
