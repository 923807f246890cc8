#pragma once
// The presenter's side of the slot ring: which frame is on screen, taking the newest ready frame
// for the screen and letting the older ones go. The producer may change a slot's state at any time
// (free or ready to building), so every change here is a compare_exchange from the state just read.
#include <cstdint>

#include "frames/display_frame.h"

namespace display {

// The slot on screen (the last match), or nullptr.
DisplayFrame* shown_slot(FrameRing& ring);

// The ready frame with the highest number above `than`, put on screen; nullptr when there is none
// or the producer took it back meanwhile (the next call finds the newer one). The frame shown so
// far stays on screen too until free_older_slots lets it go, so that it can still be read.
DisplayFrame* claim_newest_ready(FrameRing& ring, int64_t than);

// Frees the slots numbered below `newest`, each only if it is still ready or on screen.
void free_older_slots(FrameRing& ring, const DisplayFrame& newest);

// A ready frame newer than the one on screen is waiting.
bool newer_frame_ready(const FrameRing& ring);

}  // namespace display
