/*
 * Fixed array filled from index 0, with count_ marking its end.
 */
#include "runtime/input/port60_queue.h"

#include <algorithm>

namespace rt {

void Port60Queue::push(uint8_t byte) {
    // Only the newest byte is compared, so a release between two presses lets the second press in.
    if (count_ > 0 && bytes_[count_ - 1] == byte) return;
    if (count_ == capacity) {
        std::copy(bytes_.begin() + 1, bytes_.end(), bytes_.begin());
        --count_;
    }
    bytes_[count_++] = byte;
}

std::vector<uint8_t> Port60Queue::bytes() const { return {bytes_.begin(), bytes_.begin() + count_}; }

}  // namespace rt
