#pragma once
// Which keys are down now, by runtime key code. Written by the threads that take key events in
// (the window input thread, the display thread's lock polling) and read by the program thread
// (_KEYDOWN) and the key-press handling, so every access takes the store's small lock; a reader
// sees a concurrent change either before or after it happens.
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace rt {

class HeldKeys {
public:
    // Adds the code unless it is already held; true when it was not.
    bool add(int32_t code);
    // Removes the code; true when it was held.
    bool remove(int32_t code);
    bool contains(int32_t code) const;
    bool contains_any(std::initializer_list<int32_t> codes) const;
    void clear();

private:
    // With the lock taken.
    bool holds(int32_t code) const;

    mutable std::mutex mutex_;
    std::vector<int32_t> codes_;  // unordered, no duplicates
};

inline HeldKeys held_keys;

}  // namespace rt
