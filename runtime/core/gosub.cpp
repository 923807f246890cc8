/*
 * Keeps the GOSUB return stack. gosub_push stores the return index and doubles the stack once it
 * becomes full. gosub_pop hands back an index only after checking it against the caller's
 * return-point count.
 */
#include "runtime/core/gosub.h"

#include <new>

#include "runtime/core/errors.h"

namespace rt {

void gosub_push(uint32_t return_index) {
    GosubStack& stack = gosub_stack;
    // The store comes before the size check, which is safe because the stack grows as soon as
    // depth reaches the size; for example, the 16384th push makes it 32768 entries.
    stack.entries[stack.depth++] = return_index;
    if (stack.depth < stack.entries.size()) return;
    const uint32_t capacity = static_cast<uint32_t>(stack.entries.size());
    if (static_cast<int32_t>(capacity) < 0) raise_error(256);
    try {
        stack.entries.resize(static_cast<size_t>(capacity) * 2);
    } catch (const std::bad_alloc&) {
        raise_error(256);
    }
}

int64_t gosub_pop(uint32_t return_point_count) {
    GosubStack& stack = gosub_stack;
    if (stack.depth == 0) {
        raise_error(3);
        return -1;
    }
    const uint32_t index = stack.entries[--stack.depth];
    // An index the current routine has no return point for is reported as error 3 instead of being
    // branched on.
    if (index >= return_point_count) {
        raise_error(3);
        return -1;
    }
    return index;
}

}  // namespace rt
