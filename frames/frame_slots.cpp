/*
 * Lets the producer take a slot in the three-frame ring, find the newest finished frame and size a
 * slot's pixel block. Slot states change only by compare-and-exchange, so a change the presenter
 * makes meanwhile is never overwritten, and take_frame_slot redoes its whole choice when an
 * exchange fails.
 */
#include "frames/frame_slots.h"

#include <cstdlib>

namespace display {

int take_frame_slot(FrameRing& ring) {
    for (;;) {
        int chosen = -1;
        int64_t oldest = 0;
        for (int i = 0; i < frame_slot_count; ++i) {
            const DisplayFrame& slot = ring.slots[i];
            const int64_t number = slot.number.load(std::memory_order_relaxed);
            // Ready slots are candidates only until a free one is found below; the lowest number
            // is the oldest frame.
            if (slot.state.load(std::memory_order_relaxed) == frame_ready && (chosen < 0 || number < oldest)) {
                chosen = i;
                oldest = number;
            }
        }
        // Any free slot replaces a ready choice, and scanning from the top makes the highest free
        // index win.
        for (int i = frame_slot_count - 1; i >= 0; --i) {
            if (ring.slots[i].state.load(std::memory_order_relaxed) == frame_free) {
                chosen = i;
                break;
            }
        }
        if (chosen < 0) return -1;
        // The presenter may have put a ready frame on screen (or freed it) since it was looked at.
        int32_t expected = ring.slots[chosen].state.load(std::memory_order_relaxed);
        // If the state changed since it was read, the exchange fails and the loop chooses again
        // from scratch.
        if ((expected == frame_free || expected == frame_ready) &&
            ring.slots[chosen].state.compare_exchange_strong(expected, frame_building, std::memory_order_acquire)) {
            return chosen;
        }
    }
}

const DisplayFrame* newest_frame(const FrameRing& ring) {
    const DisplayFrame* newest = nullptr;
    for (const DisplayFrame& slot : ring.slots) {
        // Acquire pairs with the producer's release store of ready, so the pixels of the returned
        // slot are visible to the reader.
        const int32_t state = slot.state.load(std::memory_order_acquire);
        if (state != frame_ready && state != frame_on_screen) continue;
        if (!newest || slot.number.load(std::memory_order_relaxed) > newest->number.load(std::memory_order_relaxed)) {
            newest = &slot;
        }
    }
    return newest;
}

bool reserve_frame_pixels(DisplayFrame& frame, int32_t width, int32_t height) {
    // Computed in 64 bits, since width times height times 4 can overflow int32; more than
    // INT32_MAX bytes is refused because capacity is an int32_t.
    const int64_t bytes = int64_t{width} * height * 4;
    if (bytes > INT32_MAX) return false;
    if (frame.capacity < bytes) {
        // The old block is freed first and its pixels are not kept; when allocation fails, the
        // slot has no block and capacity 0.
        std::free(frame.pixels);
        frame.pixels = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(bytes)));
        frame.capacity = frame.pixels ? static_cast<int32_t>(bytes) : 0;
        if (!frame.pixels) return false;
    }
    frame.width = width;
    frame.height = height;
    return true;
}

}  // namespace display
