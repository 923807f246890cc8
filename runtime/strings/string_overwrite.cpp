/*
 * Writes src's bytes over part of an existing string without moving or resizing it. Each entry
 * point first asks writable_target, which stops on a pending error and raises error 5 for a
 * read-only target. The copies use memmove, so src may overlap dest.
 */
#include "runtime/strings/string_overwrite.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/string_functions.h"

namespace rt {

namespace {

bool writable_target(const RtString* target) {
    if (error_pending()) return false;
    if (target->is_read_only) {
        raise_error(illegal_function_call);
        return false;
    }
    return true;
}

void copy_bytes(uint8_t* to, const uint8_t* from, int64_t count) {
    if (count > 0) std::memmove(to, from, static_cast<size_t>(count));
}

void fill_spaces(uint8_t* to, int64_t count) {
    if (count > 0) std::memset(to, ' ', static_cast<size_t>(count));
}

}  // namespace

void string_mid_statement(RtString* dest, int32_t start, int32_t n, const RtString* src, int32_t passed) {
    if (!writable_target(dest)) return;
    // Positions count from 1, and a start at or below 0 also skips source bytes. Example: start -1
    // with src "abcdef" and no n skips 2 bytes, so "cdef" lands at dest's first byte when dest has
    // 4 or more bytes.
    int64_t count = (passed & 1) ? n : src->length;
    int64_t first = start;
    int64_t skipped = 0;
    if (first <= 0) {
        skipped = 1 - first;
        first = 1;
    }
    if (count <= 0 || first > dest->length) return;
    // The count is cut to the bytes left in dest from first and in src after the skip; int64 keeps
    // these sums from overflowing.
    count = std::min({count, dest->length - first + 1, src->length - skipped});
    // Also keeps the pointers below inside both strings when src is skipped entirely.
    if (count <= 0) return;
    std::memmove(dest->data + (first - 1), src->data + skipped, static_cast<size_t>(count));
}

void string_lset(RtString* target, const RtString* src) {
    if (!writable_target(target)) return;
    const int64_t copied = std::min(target->length, src->length);
    copy_bytes(target->data, src->data, copied);
    fill_spaces(target->data + copied, target->length - copied);
}

void string_rset(RtString* target, const RtString* src) {
    if (!writable_target(target)) return;
    const int64_t copied = std::min(target->length, src->length);
    const int64_t spaces = target->length - copied;
    // Move first: src may be the target itself.
    copy_bytes(target->data + spaces, src->data, copied);
    fill_spaces(target->data, spaces);
}

}  // namespace rt
