#pragma once
// The three frame slots between frame production (display thread, or the program thread under
// _DISPLAY) and presentation (main thread). No lock: the state word is the hand-off. The producer
// writes only the slot it set to building and reads the newest ready or on_screen slot; the
// presenter writes only states (to on_screen or free) and reads the pixels of the slot it shows.
// Both sides change a state they did not set themselves with compare_exchange, so that a slot the
// other side has just taken is never taken a second time.
#include <atomic>
#include <cstdint>

namespace display {

enum FrameState : int32_t {
    frame_free = 1,
    frame_building = 2,
    frame_ready = 3,
    frame_on_screen = 4,
};

struct DisplayFrame {
    // Written by the producer (free -> building -> ready or free, ready -> building) and the
    // presenter (ready -> on_screen, ready or on_screen -> free); release on the way to ready
    // publishes the pixels, so the presenter reads them after an acquire of ready.
    std::atomic<int32_t> state{frame_free};
    // Given by the producer when production began, 0 until first used; the presenter compares the
    // numbers of every slot, so it is read while the producer may be writing it.
    std::atomic<int64_t> number{0};
    uint32_t* pixels = nullptr;  // width x height, 0xAARRGGBB, rows top first without padding
    int32_t width = 0;
    int32_t height = 0;
    int32_t capacity = 0;        // bytes allocated for pixels; grows, never shrinks
};

inline constexpr int frame_slot_count = 3;

struct FrameRing {
    DisplayFrame slots[frame_slot_count];
    // Producer only: the number the next attempt that obtains a slot takes.
    int64_t next_frame_number = 1;
    // Written by the producer at the end of every attempt that obtained a slot; polled by the
    // presenter, which redraws when it differs from the number it last drew.
    std::atomic<int64_t> last_published_frame{0};
};

inline FrameRing frame_slots;

// Set by the full-screen statements and the full-screen key so that the next frame of a pixel page
// is made even when the page did not change; cleared by the producer with every completed frame.
inline std::atomic<int32_t> force_full_frame{0};

}  // namespace display
