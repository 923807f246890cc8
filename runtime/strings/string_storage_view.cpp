/*
 * Gathers the string storage's state into one StringStorageView snapshot: the heap and the
 * low-memory area in the same StringAreaView shape, the heap's growth counters, the temporary
 * list, the descriptor pool and the static area's current block. Counts are copied at the call,
 * while the list pointers refer to the live arrays.
 */
#include "runtime/strings/string_storage_view.h"

#include "runtime/strings/descriptor_pool.h"
#include "runtime/strings/static_area.h"
#include "runtime/strings/string_area.h"
#include "runtime/strings/string_heap.h"
#include "runtime/strings/temporary_list.h"

namespace rt {

namespace {
StringAreaView view_of(const StringArea& area) {
    return {area.base, area.first, area.limit, area.used, area.list.entries, area.list.count, area.list.capacity};
}
}  // namespace

StringStorageView string_storage_view() {
    const DescriptorPool& pool = descriptor_pool;
    const StaticBlockBounds block = static_current_block();
    // The initialiser follows StringStorageView's field order. The top of the free stack is read
    // only when free_count is above zero, so an empty stack gives null rather than indexing slot
    // -1.
    return {
        view_of(string_heap),
        view_of(low_memory_strings),
        string_heap_growth.last_request,
        string_heap_growth.growths,
        temporary_list.entries,
        temporary_list.count,
        temporary_list.capacity,
        pool.blocks,
        pool.handed_out,
        pool.free_count,
        pool.free_count > 0 ? pool.free_stack[pool.free_count - 1] : nullptr,
        static_position(),
        block.start,
        block.end,
    };
}

}  // namespace rt
