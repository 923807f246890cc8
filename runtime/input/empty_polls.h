#pragma once
// INKEY$ called again and again with nothing in between is a program waiting for a key. A yield
// returns at once when no other thread wants the processor, so such a loop would keep a core busy
// for as long as the player reads; once a run of empty polls has followed each other closely, each
// further empty poll waits instead, until the next key press (which wakes it at once) or a time
// out. A loop that does work between its polls leaves gaps that end the run, and so does a key
// taken by any reader (the loop that drains _KEYHIT and INKEY$ together makes progress while
// INKEY$ finds nothing): such loops keep their full speed.
#include <cstdint>

namespace rt {

class EmptyPollRun {
public:
    // Empty polls in a row before the waiting starts.
    static constexpr uint32_t polls_before_waiting = 8;
    // The largest gap between one poll's end and the next poll's start that keeps a run going.
    static constexpr uint64_t close_gap_ns = 20'000;

    // A poll starts at now_ns: true when it should wait for a key press rather than only yield.
    bool poll_starts(uint64_t now_ns) {
        if (count_ != 0 && now_ns - last_end_ns_ > close_gap_ns) count_ = 0;
        return count_ >= polls_before_waiting;
    }
    // The poll ends at now_ns, having found a key or not.
    void poll_ends(bool found_key, uint64_t now_ns) {
        if (found_key) {
            key_taken();
            return;
        }
        if (count_ < polls_before_waiting) ++count_;
        last_end_ns_ = now_ns;
    }
    // A reader took a key.
    void key_taken() { count_ = 0; }

private:
    uint32_t count_ = 0;
    uint64_t last_end_ns_ = 0;
};

}  // namespace rt
