#include "web/page_frames.h"

#include <algorithm>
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
// The browser's thread alone: the frame taken last as it came and as the canvas takes it, and the
// rows in which the newest differs from the one before.
std::vector<uint32_t> shown_pixels;
std::vector<uint8_t> canvas_bytes;
std::vector<RowSpan> changed_runs;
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
    const size_t width = static_cast<size_t>(frame->width);
    const size_t count = width * static_cast<size_t>(frame->height);
    if (shown_pixels.size() == count && frame->width == shown_width) {
        changed_runs = changed_row_runs(shown_pixels.data(), frame->pixels, frame->width, frame->height);
    } else {
        shown_pixels.resize(count);
        canvas_bytes.resize(count * 4);
        changed_runs.assign(1, RowSpan{0, frame->height});
        shown_width = frame->width;
    }
    for (const RowSpan& run : changed_runs) {
        const size_t first = static_cast<size_t>(run.first) * width;
        const size_t pixels = static_cast<size_t>(run.count) * width;
        std::copy_n(frame->pixels + first, pixels, shown_pixels.data() + first);
        argb_to_rgba(frame->pixels + first, pixels, canvas_bytes.data() + 4 * first);
    }
    return {canvas_bytes.data(), frame->width, frame->height, &changed_runs};
}

}  // namespace web
