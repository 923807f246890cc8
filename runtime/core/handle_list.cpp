/*
 * Fixed-size elements live in blocks that are never moved. Each element is followed by a word
 * holding its own index. An index table maps indices to elements, and a stack of freed indices
 * supplies reuse first. Readers go through atomics without locking. In a shared list, adding and
 * removing take mutexes.
 */
#include "runtime/core/handle_list.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "runtime/core/message_box.h"

namespace rt {

namespace {
// Locks the mutex when the list has one.
std::optional<std::lock_guard<std::mutex>> lock_if(const std::unique_ptr<std::mutex>& mutex) {
    if (!mutex) return std::nullopt;
    // The guard is built in place inside the optional, so the lock is held until the optional is
    // destroyed at the caller's scope end.
    return std::optional<std::lock_guard<std::mutex>>(std::in_place, *mutex);
}
}  // namespace

HandleList::HandleList(uint32_t element_size, bool shared)
    : element_size_(element_size), stride_(element_size + 8) {
    if (shared) {
        add_mutex_ = std::make_unique<std::mutex>();
        free_mutex_ = std::make_unique<std::mutex>();
    }
}

HandleList::~HandleList() {
    for (uint8_t* block : blocks_) std::free(block);
    std::free(index_table_.load());
    std::free(retired_table_);
    std::free(free_stack_);
}

bool HandleList::grow_index_table() {
    // Capacities run 1, 3, 7, 15 and so on. The table has capacity + 1 entries because index 0 is
    // unused and indices run from 1 to capacity.
    const uint32_t capacity = index_capacity_ * 2 + 1;
    auto* table = static_cast<uint8_t**>(std::calloc(capacity + 1, sizeof(uint8_t*)));
    if (!table) return false;
    uint8_t** old = index_table_.load(std::memory_order_relaxed);
    if (old) std::memcpy(table, old, (index_capacity_ + 1) * sizeof(uint8_t*));
    // A reader on another thread may still hold the old table for a moment; it goes at the next growth.
    std::free(retired_table_);
    retired_table_ = old;
    // The release store makes the copied entries visible before any reader can load the new table.
    index_table_.store(table, std::memory_order_release);
    index_capacity_ = capacity;
    return true;
}

uint32_t HandleList::allocation_failed() const {
    alert("list_add: failed to allocate new buffer, structure size:");
    alert_number(static_cast<int32_t>(element_size_));
    return 0;
}

uint32_t HandleList::list_add() {
    {
        auto guard = lock_if(free_mutex_);
        // A freed index is handed out again before any new one. The free lock is dropped before
        // the add lock is taken, so the two are never held together.
        if (free_count_ > 0) {
            const uint32_t index = free_stack_[--free_count_];
            uint8_t* element = index_table_.load(std::memory_order_acquire)[index];
            std::memset(element, 0, element_size_);
            // The index word is written last, with release, so a reader who sees it live also sees
            // the zeroed element.
            index_word(element).store(index, std::memory_order_release);
            return index;
        }
    }
    auto guard = lock_if(add_mutex_);
    // A new block holds 2n + 1 elements (1, 3, 7 and so on); earlier blocks are kept, so addresses
    // already handed out stay valid.
    if (block_used_ == block_capacity_) {
        const uint32_t capacity = block_capacity_ * 2 + 1;
        auto* block = static_cast<uint8_t*>(std::calloc(capacity, stride_));
        if (!block) {
            return allocation_failed();
        }
        blocks_.push_back(block);
        block_capacity_ = capacity;
        block_used_ = 0;
    }
    const uint32_t index = highest_.load(std::memory_order_relaxed) + 1;
    if (index > index_capacity_ && !grow_index_table()) {
        return allocation_failed();
    }
    uint8_t* element = blocks_.back() + static_cast<size_t>(block_used_++) * stride_;
    index_word(element).store(index, std::memory_order_relaxed);
    AtomicRef<uint8_t*>(index_table_.load(std::memory_order_relaxed)[index]).store(element, std::memory_order_relaxed);
    // highest_ is published last, after the table entry is written, so list_get never sees an
    // index whose entry is missing.
    highest_.store(index, std::memory_order_release);
    return index;
}

void* HandleList::list_get(int64_t index) const {
    // Index 0 and anything above highest_ give nullptr without touching the table.
    if (index < 1 || index > highest_.load(std::memory_order_acquire)) return nullptr;
    uint8_t* element = AtomicRef<uint8_t*>(index_table_.load(std::memory_order_acquire)[index]).load(std::memory_order_relaxed);
    // A zero index word marks a freed slot.
    return index_word(element).load(std::memory_order_acquire) == 0 ? nullptr : element;
}

int32_t HandleList::list_remove(int64_t index) {
    auto guard = lock_if(free_mutex_);
    uint8_t* element = static_cast<uint8_t*>(list_get(index));
    if (!element) return 0;
    // The free stack grows before the push; if realloc fails, the call answers 0 and the element
    // stays live.
    if (free_count_ == free_capacity_) {
        const uint32_t capacity = free_capacity_ * 2 + 1;
        auto* stack = static_cast<uint32_t*>(std::realloc(free_stack_, capacity * sizeof(uint32_t)));
        if (!stack) return 0;
        free_stack_ = stack;
        free_capacity_ = capacity;
    }
    free_stack_[free_count_++] = static_cast<uint32_t>(index);
    // The element is marked free only after its index is on the stack.
    index_word(element).store(0, std::memory_order_release);
    return -1;
}

}  // namespace rt
