#pragma once
// A list of fixed-size elements addressed by 1-based indices. Elements never move (storage comes
// in blocks that are kept), and freed indices are handed out again before new ones.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/core/std_fill_ins.h"

namespace rt {

class HandleList {
public:
    // shared: the list is used from several threads, so adding and the free stack take a lock.
    explicit HandleList(uint32_t element_size, bool shared = false);
    ~HandleList();
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;

    uint32_t element_size() const { return element_size_; }
    uint32_t highest_index() const { return highest_.load(std::memory_order_acquire); }

    // A new zero-filled element's index, or 0 when its storage could not be allocated (an "Alert"
    // box says so).
    uint32_t list_add();
    // The element of an index, or nullptr for an index outside 1..highest or a freed one.
    void* list_get(int64_t index) const;
    // -1 when the index was live and is now free, 0 when there was nothing to remove.
    int32_t list_remove(int64_t index);

private:
    // Each element is followed by a 64-bit word holding its own index, 0 while the slot is free.
    // Readers do not lock, so the word, the highest index and the table pointer are atomics.
    AtomicRef<uint64_t> index_word(uint8_t* element) const {
        return AtomicRef<uint64_t>(*reinterpret_cast<uint64_t*>(element + element_size_));
    }
    bool grow_index_table();
    // Says so in two "Alert" boxes and answers no index.
    uint32_t allocation_failed() const;

    uint32_t element_size_;
    uint32_t stride_;
    std::vector<uint8_t*> blocks_;
    uint32_t block_used_ = 0;
    uint32_t block_capacity_ = 0;
    std::atomic<uint32_t> highest_{0};
    std::atomic<uint8_t**> index_table_{nullptr};  // index -> element
    uint32_t index_capacity_ = 0;
    uint8_t** retired_table_ = nullptr;  // the table replaced last, freed at the next growth
    uint32_t* free_stack_ = nullptr;
    uint32_t free_count_ = 0;
    uint32_t free_capacity_ = 0;
    std::unique_ptr<std::mutex> add_mutex_;
    std::unique_ptr<std::mutex> free_mutex_;
};

}  // namespace rt
