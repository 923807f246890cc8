#pragma once
// The producer's side of the slot ring: taking a slot, finding the newest frame, sizing a slot.
#include "frames/display_frame.h"

namespace display {

// Takes a slot for a new frame and sets it to building: the free slot with the highest index, or,
// when none is free, the oldest ready frame (which is then never shown). -1 when every slot is
// building or on screen. A slot the presenter changes meanwhile is not taken; the choice is redone.
int take_frame_slot(FrameRing& ring);

// The newest complete frame, ready or on screen, with the highest number; nullptr when none.
const DisplayFrame* newest_frame(const FrameRing& ring);

// Gives a building slot room for width x height pixels and sets its size. The block only grows;
// false (and no block) when it cannot be allocated.
bool reserve_frame_pixels(DisplayFrame& frame, int32_t width, int32_t height);

}  // namespace display
