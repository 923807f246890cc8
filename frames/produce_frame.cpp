#include "frames/produce_frame.h"

#include "frames/frame_handshake.h"
#include "frames/frame_slots.h"
#include "frames/text_frame.h"
#include "runtime/console/image_table.h"
#include "runtime/core/message_box.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/threads.h"

namespace display {

namespace {

// Draws the visible page into the building slot. False drops the attempt.
bool build_frame(DisplayFrame& frame) {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    // Only text pages exist: the pixel screen modes are not available.
    if (!page || !page->is_text || !page->pixels || !page->palette) return false;
    const FrameSize size = text_frame_size(*page);
    if (size.width == 0 || size.height == 0) return false;
    // A frame that cannot be allocated is skipped; the next attempt tries again.
    if (!reserve_frame_pixels(frame, size.width, size.height)) return false;
    return draw_text_frame(*page, frame, newest_frame(frame_slots), rt::flags.frame_counter.load(std::memory_order_relaxed));
}

}  // namespace

void produce_frame() {
    const bool stop_requested = rt::flags.autodisplay.load() == -1;
    grant_screen_change();
    if (rt::flags.screen_hidden.load()) return;
    if (rt::flags.screen_change_pause.load() != 0) return finish_frame_attempt(stop_requested);

    const int index = take_frame_slot(frame_slots);
    if (index < 0) {
        // Cannot happen while the presenter keeps at most one slot on screen.
        rt::alert("Software frame buffer: Failed to find available frame");
        return;
    }
    DisplayFrame& frame = frame_slots.slots[index];
    const int64_t number = frame_slots.next_frame_number++;
    frame.number.store(number, std::memory_order_relaxed);
    if (build_frame(frame)) {
        force_full_frame.store(0);
        text_frame_shadow.shadow_valid = 1;
        frame.state.store(frame_ready, std::memory_order_release);
    } else {
        frame.state.store(frame_free, std::memory_order_release);
    }
    frame_slots.last_published_frame.store(number);
    finish_frame_attempt(stop_requested);
}

void install_frame_production() {
    rt::display_hooks.produce_frame = produce_frame;
    rt::display_hooks.page_blinks = [] { return newest_frame_blinks(text_frame_shadow); };
}

}  // namespace display
