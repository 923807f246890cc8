#pragma once
// A presenter that follows the presenter's rules on the slot ring and checks them as it goes: it
// takes the newest ready frame newer than the one it shows, frees the older ready and on-screen
// slots, each with a compare_exchange, as a state may change under it, and puts the newest on
// screen. It records any frame shown out of order, any change to the pixels of a frame while it
// is on screen, and the most slots it leaves on screen (only the presenter puts a slot there, so
// its own count after each call is exact, where a look from another thread could catch the
// hand-over half done).
#include <atomic>
#include <cstdint>

#include "frames/display_frame.h"

namespace frames_test {

class TestPresenter {
public:
    // One call of the presenter. True when a newer frame went on screen.
    bool present() {
        const bool shown = show_newest();
        int32_t on_screen = 0;
        for (const display::DisplayFrame& slot : display::frame_slots.slots) on_screen += slot.state == display::frame_on_screen;
        if (on_screen > most_on_screen) most_on_screen = on_screen;
        return shown;
    }

    int64_t shown_number() const { return shown_number_; }

    int64_t frames_shown = 0;
    int64_t out_of_order = 0;
    int64_t overwritten = 0;
    int32_t most_on_screen = 0;

private:
    bool show_newest() {
        display::FrameRing& ring = display::frame_slots;
        if (shown_ && checksum(*shown_) != shown_checksum_) ++overwritten;
        display::DisplayFrame* newest = nullptr;
        for (display::DisplayFrame& slot : ring.slots) {
            if (slot.state.load(std::memory_order_acquire) == display::frame_ready && slot.number > shown_number_ &&
                (!newest || slot.number > newest->number)) {
                newest = &slot;
            }
        }
        if (!newest) return false;
        const int64_t number = newest->number;
        for (display::DisplayFrame& slot : ring.slots) {
            if (&slot == newest || slot.number >= number) continue;
            for (int32_t state : {display::frame_ready, display::frame_on_screen}) {
                int32_t old = state;
                if (slot.state.compare_exchange_strong(old, display::frame_free) && &slot == shown_) shown_ = nullptr;
            }
        }
        int32_t expected = display::frame_ready;
        // The producer may have taken the frame back to build a newer one: then nothing is shown
        // until the next call finds that one.
        if (!newest->state.compare_exchange_strong(expected, display::frame_on_screen, std::memory_order_acquire)) return false;
        if (newest->number != number || number <= shown_number_) ++out_of_order;
        shown_number_ = number;
        shown_ = newest;
        shown_checksum_ = checksum(*newest);
        ++frames_shown;
        return true;
    }

    static uint64_t checksum(const display::DisplayFrame& frame) {
        uint64_t sum = static_cast<uint64_t>(frame.width) << 32 | static_cast<uint32_t>(frame.height);
        const size_t count = static_cast<size_t>(frame.width) * frame.height;
        for (size_t i = 0; i < count; i += 7) sum = sum * 31 + frame.pixels[i];
        return sum;
    }

    const display::DisplayFrame* shown_ = nullptr;
    uint64_t shown_checksum_ = 0;
    int64_t shown_number_ = 0;
};

}  // namespace frames_test
