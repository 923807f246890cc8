#include "web/page_frames.h"

#include <atomic>
#include <vector>

#include "frames/display_frame.h"
#include "frames/window_state/slot_claims.h"
#include "runtime/core/threads.h"
#include "web/page_bridge.h"

namespace web {

namespace {

// Set before the threads start.
void (*produce_next)() = nullptr;
// Set by the producing thread when it tells the page, cleared by the browser's thread before it
// takes a frame: one message at a time, however fast frames come.
std::atomic<bool> page_told{false};
// The browser's thread alone: the frame taken last, and the one being taken.
std::vector<uint8_t> canvas_bytes, next_bytes;
int64_t shown_number = 0;
int32_t shown_width = 0;

void produce_and_tell() {
    produce_next();
    if (display::newer_frame_ready(display::frame_slots) && !page_told.exchange(true)) post_frame_ready();
}

}  // namespace

void tell_page_of_new_frames() {
    produce_next = rt::display_hooks.produce_frame;
    if (produce_next) rt::display_hooks.produce_frame = produce_and_tell;
}

PageFrame take_frame() {
    // Cleared first: a frame made from here on tells the page again.
    page_told.store(false);
    display::DisplayFrame* frame = display::claim_newest_ready(display::frame_slots, shown_number);
    if (!frame) return {};
    display::free_older_slots(display::frame_slots, *frame);
    shown_number = frame->number.load();
    const size_t count = static_cast<size_t>(frame->width) * static_cast<size_t>(frame->height);
    next_bytes.resize(count * 4);
    argb_to_rgba(frame->pixels, count, next_bytes.data());
    const RowSpan changed = canvas_bytes.size() == next_bytes.size() && frame->width == shown_width
                                ? changed_rows(canvas_bytes.data(), next_bytes.data(), frame->width, frame->height)
                                : RowSpan{0, frame->height};
    canvas_bytes.swap(next_bytes);
    shown_width = frame->width;
    return {canvas_bytes.data(), frame->width, frame->height, changed};
}

}  // namespace web
