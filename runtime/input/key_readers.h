#pragma once
// The program's readers of the key stores, run on the program thread. None of them fails on empty
// stores, and each does nothing while an error is pending in the statement.
#include <cstdint>

#include "runtime/strings/rt_string.h"

namespace rt {

// INKEY$: the oldest key of the KeyBuffer as a temporary: empty when there is none, the character
// alone, or CHR$(0) + the scan code for a key without a character. Yields the processor first.
RtString* inkey();

// _KEYHIT: the oldest event of the KeyHitRing, +code for a press, -code for a release, 0 for none.
// Never waits.
int32_t keyhit();

// _KEYDOWN(code): 1 while the key is held, also when its keypad twin is; 0 otherwise.
int32_t keydown(int32_t code);

}  // namespace rt
