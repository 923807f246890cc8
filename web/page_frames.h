#pragma once
// Frames for the page: frame production (display thread, or _DISPLAY on the program thread) tells
// the page of each new frame once, and the page's thread takes the newest as canvas bytes. Nothing
// polls: a page whose picture stands still costs nothing.
#include <cstdint>
#include <vector>

#include "web/web_pixels.h"

namespace web {

// Wraps the frame production hook so that a call that leaves a newer frame ready tells the page,
// unless it was told and has not taken a frame since. Call after frame production is installed
// and before the runtime's threads start.
void tell_page_of_new_frames();

struct PageFrame {
    const uint8_t* rgba = nullptr;  // width x height x 4 bytes, rows top first
    int32_t width = 0;
    int32_t height = 0;
    // The rows that differ from the frame taken before, the only ones converted again.
    const std::vector<RowSpan>* changed = nullptr;
};

// Browser's thread: the newest ready frame put on screen and its changed rows converted; rgba is
// null when no newer frame is ready. The bytes and runs stay until the next call. A frame of
// another size changes in full.
PageFrame take_frame();

}  // namespace web
