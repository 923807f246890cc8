#pragma once
// INKEY$ called again and again with nothing in between is a program waiting for a key. A yield
// returns at once when no other thread wants the processor, so such a loop would keep a core busy
// for as long as the player reads; once a run of empty polls has followed each other closely, each
// further empty poll waits instead, until the next key press or a millisecond. A loop that does
// work between its polls leaves gaps that end the run, and it keeps its full speed.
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
            count_ = 0;
            return;
        }
        if (count_ < polls_before_waiting) ++count_;
        last_end_ns_ = now_ns;
    }

private:
    uint32_t count_ = 0;
    uint64_t last_end_ns_ = 0;
};

}  // namespace rt
