/*
 * Gives the presenter's view of the ring of frame slots, each with an atomic state and a number.
 * claim_newest_ready moves the highest-numbered ready frame on screen, after which
 * free_older_slots frees the lower-numbered slots still ready or on screen, so the presenter
 * claims first and frees afterwards. shown_slot and newer_frame_ready only read states and
 * numbers.
 */
#include "frames/window_state/slot_claims.h"

namespace display {

DisplayFrame* shown_slot(FrameRing& ring) {
    DisplayFrame* shown = nullptr;
    for (DisplayFrame& slot : ring.slots) {
        if (slot.state.load(std::memory_order_acquire) == frame_on_screen) shown = &slot;
    }
    return shown;
}

DisplayFrame* claim_newest_ready(FrameRing& ring, int64_t than) {
    DisplayFrame* newest = nullptr;
    int64_t newest_number = than;
    for (DisplayFrame& slot : ring.slots) {
        if (slot.state.load(std::memory_order_acquire) != frame_ready) continue;
        const int64_t number = slot.number.load(std::memory_order_relaxed);
        // Only a number above `than` and above every ready slot seen so far replaces the choice.
        if (number > newest_number) newest = &slot, newest_number = number;
    }
    if (!newest) return nullptr;
    int32_t expected = frame_ready;
    // Fails when the producer changed the slot's state since it was read; then nothing is claimed.
    if (!newest->state.compare_exchange_strong(expected, frame_on_screen, std::memory_order_acq_rel)) return nullptr;
    // Taken back and made ready again in between: a newer frame than the one chosen, still fine.
    return newest;
}

void free_older_slots(FrameRing& ring, const DisplayFrame& newest) {
    const int64_t number = newest.number.load(std::memory_order_relaxed);
    for (DisplayFrame& slot : ring.slots) {
        if (&slot == &newest) continue;
        int32_t state = slot.state.load(std::memory_order_acquire);
        // Free and building slots belong to the producer; a failed exchange below means the
        // producer just took the slot, which is then left to it.
        if (state != frame_ready && state != frame_on_screen) continue;
        if (slot.number.load(std::memory_order_relaxed) >= number) continue;
        slot.state.compare_exchange_strong(state, frame_free, std::memory_order_acq_rel);
    }
}

bool newer_frame_ready(const FrameRing& ring) {
    // Starting at 0, with nothing on screen any ready frame numbered above 0 counts as newer.
    int64_t shown_number = 0;
    for (const DisplayFrame& slot : ring.slots) {
        if (slot.state.load(std::memory_order_acquire) == frame_on_screen) {
            shown_number = slot.number.load(std::memory_order_relaxed);
        }
    }
    for (const DisplayFrame& slot : ring.slots) {
        if (slot.state.load(std::memory_order_acquire) == frame_ready &&
            slot.number.load(std::memory_order_relaxed) > shown_number) {
            return true;
        }
    }
    return false;
}

}  // namespace display
