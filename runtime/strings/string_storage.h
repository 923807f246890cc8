#pragma once
// Creating, assigning, joining and freeing strings. Descriptors come from the pool, bytes from the
// string heap with bump allocation and slack after each string; temporaries are listed and
// released at the end of their statement, or taken over by the next consumer without a copy.
// Only the program thread creates, changes or frees strings.
#include <cstdint>

#include "runtime/strings/rt_string.h"
#include "runtime/strings/temporary_list.h"

namespace rt {

// Sets up the whole string storage as start-up leaves it: static area, descriptor pool, heap,
// low-memory area with the two constants, temporary list. Calling it again throws every string
// away and starts over, which only tests do.
void init_string_storage();

// A heap string of length bytes (undefined contents), listed as temporary when asked.
RtString* string_new(int32_t length, bool temporary);

// A temporary, read-only descriptor over a runtime text up to its terminating zero (the bytes are
// not copied; no text gives the empty string).
RtString* string_from_text(const char* text);

// The same with an explicit length; every string literal of the game is one.
RtString* string_from_literal(const uint8_t* bytes, int32_t length);

// A fixed-length string over bytes the caller owns: assignment pads or cuts, nothing is freed.
RtString* string_new_fixed(uint8_t* bytes, int32_t length);

// Lists s as temporary (a routine's result variable, so that the caller's statement releases it).
RtString* string_make_temporary(RtString* s);

// dest = src. A temporary source is consumed: its bytes taken over or it is freed.
RtString* string_assign(RtString* dest, RtString* src);

// a + b: a or b itself when the other is empty, otherwise a new temporary; temporary operands
// are freed once copied.
RtString* string_concat(RtString* a, RtString* b);

// Releases the descriptor and, unless read-only or fixed, its bytes.
void string_free(RtString* s);

// The two constants start-up creates in low memory: the empty string and one space.
RtString* empty_string_constant();
RtString* space_string_constant();

// A descriptor may be changed in place only when it is a temporary heap string.
inline bool is_ownable(const RtString* s) {
    return s->is_temporary && !s->is_fixed && !s->is_read_only && !s->in_low_memory;
}

}  // namespace rt
