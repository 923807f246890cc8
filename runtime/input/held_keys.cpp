/*
 * The held-key set is an unordered vector behind one mutex. Each public method takes the lock and
 * then calls holds, which expects the lock to be taken already.
 */
#include "runtime/input/held_keys.h"

#include <algorithm>

namespace rt {

bool HeldKeys::holds(int32_t code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

bool HeldKeys::add(int32_t code) {
    std::lock_guard lock(mutex_);
    // This calls holds, not contains, because contains would lock the non-recursive mutex a second
    // time.
    if (holds(code)) return false;
    codes_.push_back(code);
    return true;
}

bool HeldKeys::remove(int32_t code) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(codes_.begin(), codes_.end(), code);
    if (found == codes_.end()) return false;
    *found = codes_.back();
    // The back code has just been copied into the found slot, so dropping the back removes the
    // code without shifting the rest; the order of the set does not matter.
    codes_.pop_back();
    return true;
}

bool HeldKeys::contains(int32_t code) const {
    std::lock_guard lock(mutex_);
    return holds(code);
}

bool HeldKeys::contains_any(std::initializer_list<int32_t> codes) const {
    std::lock_guard lock(mutex_);
    return std::any_of(codes.begin(), codes.end(), [this](int32_t code) { return holds(code); });
}

void HeldKeys::clear() {
    std::lock_guard lock(mutex_);
    codes_.clear();
}

}  // namespace rt
