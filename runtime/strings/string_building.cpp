// CHR$, SPACE$ and STRING$: new temporaries of repeated or single bytes.
#include <cstring>

#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_results.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

// A negative count gives an empty temporary with no error, and a zero length skips the memset, so
// its data is never written.
RtString* repeated_byte(int32_t n, uint8_t byte) {
    RtString* s = string_new(n < 0 ? 0 : n, true);
    if (s->length > 0) std::memset(s->data, byte, static_cast<size_t>(s->length));
    return s;
}

bool is_byte(int32_t code) { return code >= 0 && code <= 255; }

}  // namespace

// Error 5 comes with an empty temporary, as in STRING$ below; SPACE$ takes no code and has no such
// case.
RtString* string_chr(int32_t code) {
    if (!is_byte(code)) return illegal_call_result();
    RtString* s = string_new(1, true);
    s->data[0] = static_cast<uint8_t>(code);
    return s;
}

RtString* string_space(int32_t n) { return repeated_byte(n, ' '); }

RtString* string_string(int32_t n, int32_t code) {
    if (!is_byte(code)) return illegal_call_result();
    return repeated_byte(n, static_cast<uint8_t>(code));
}

}  // namespace rt
