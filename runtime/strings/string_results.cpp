/*
 * Shared result helpers for the string functions. keep_bytes narrows an own-able s by moving its
 * data pointer and length with no copy, and otherwise copies into a new temporary.
 * illegal_call_result takes its empty temporary before raising error 5.
 */
#include "runtime/strings/string_results.h"

#include <cstring>

#include "runtime/core/errors.h"
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_storage.h"

namespace rt {

RtString* keep_bytes(RtString* s, int32_t from, int32_t count) {
    if (from == 0 && count == s->length) return s;
    if (is_ownable(s)) {
        s->data += from;
        s->length = count;
        return s;
    }
    RtString* result = string_new(count, true);
    // s is read after string_new, which may have moved it.
    if (count > 0) std::memcpy(result->data, s->data + from, static_cast<size_t>(count));
    if (s->is_temporary) string_free(s);
    return result;
}

RtString* illegal_call_result() {
    RtString* empty = string_new(0, true);
    raise_error(illegal_function_call);
    return empty;
}

}  // namespace rt
