// UCASE$ and LCASE$: ASCII letters only, so code-page letters above 127 stay as they are.
#include "runtime/strings/string_functions.h"
#include "runtime/strings/string_results.h"

namespace rt {

RtString* string_ucase(RtString* s) {
    if (s->length == 0) return s;
    RtString* result = writable_copy(s);
    for (uint8_t *byte = result->data, *end = byte + result->length; byte != end; ++byte) {
        if (*byte >= 'a' && *byte <= 'z') *byte &= 0xDF;
    }
    return result;
}

RtString* string_lcase(RtString* s) {
    if (s->length == 0) return s;
    RtString* result = writable_copy(s);
    for (uint8_t *byte = result->data, *end = byte + result->length; byte != end; ++byte) {
        if (*byte >= 'A' && *byte <= 'Z') *byte |= 0x20;
    }
    return result;
}

}  // namespace rt
