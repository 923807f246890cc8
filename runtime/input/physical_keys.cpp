/*
 * Keeps the keys that are down in a small unordered vector of key and code pairs, searched one by
 * one.
 */
#include "runtime/input/physical_keys.h"

#include <algorithm>

namespace rt {

PhysicalKeys::PhysicalKeys(uint32_t key_space) : key_space_(key_space) {
    // More keys than this are seldom down at once: the presses need not allocate.
    down_.reserve(16);
}

std::vector<PhysicalKeys::Down>::iterator PhysicalKeys::find(uint32_t key) {
    return std::find_if(down_.begin(), down_.end(), [key](const Down& d) { return d.key == key; });
}

std::optional<int32_t> PhysicalKeys::press(uint32_t key, int32_t code) {
    // A key outside the key space is never stored, so its release later returns nothing too.
    if (key >= key_space_) return std::nullopt;
    const auto it = find(key);
    if (it == down_.end()) {
        down_.push_back({key, code});
        return std::nullopt;
    }
    const int32_t before = it->code;
    it->code = code;
    // A repeat with the same code returns nothing. With 'a' down, a repeat as 'A' stores 'A' and
    // returns 'a' to release first.
    return before != code ? std::optional<int32_t>(before) : std::nullopt;
}

std::optional<int32_t> PhysicalKeys::release(uint32_t key) {
    const auto it = find(key);
    if (it == down_.end()) return std::nullopt;
    const int32_t pressed = it->code;
    down_.erase(it);
    return pressed;
}

std::vector<int32_t> PhysicalKeys::release_all() {
    std::vector<int32_t> codes;
    codes.reserve(down_.size());
    for (const Down& d : down_) codes.push_back(d.code);
    down_.clear();
    return codes;
}

}  // namespace rt
