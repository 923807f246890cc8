#pragma once
// Frame production on a freshly started console: the slot ring and the comparison state back to
// their start-up values, and helpers that make and look at frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frames/display_frame.h"
#include "frames/produce_frame.h"
#include "frames/text_frame.h"
#include "runtime/console/console_fixture.h"

namespace frames_test {

inline void reset_frames() {
    for (display::DisplayFrame& slot : display::frame_slots.slots) {
        std::free(slot.pixels);
        slot.pixels = nullptr;
        slot.width = slot.height = slot.capacity = 0;
        slot.number = 0;
        slot.state = display::frame_free;
    }
    display::frame_slots.next_frame_number = 1;
    display::frame_slots.last_published_frame = 0;
    display::force_full_frame = 0;
    display::text_frame_shadow = display::TextFrameShadow{};
}

// The ready or on-screen slot with the highest number, nullptr when none.
inline const display::DisplayFrame* newest_slot() {
    const display::DisplayFrame* newest = nullptr;
    for (const display::DisplayFrame& slot : display::frame_slots.slots) {
        const int32_t state = slot.state;
        if ((state == display::frame_ready || state == display::frame_on_screen) && (!newest || slot.number > newest->number)) {
            newest = &slot;
        }
    }
    return newest;
}

inline std::vector<uint32_t> pixels_of(const display::DisplayFrame& frame) {
    return {frame.pixels, frame.pixels + static_cast<size_t>(frame.width) * frame.height};
}

// Shows every ready frame at once, as a presenter that keeps up would: the newest goes on screen,
// the others are freed.
inline void present_all() {
    const display::DisplayFrame* newest = newest_slot();
    for (display::DisplayFrame& slot : display::frame_slots.slots) {
        if (&slot == newest) {
            slot.state = display::frame_on_screen;
        } else if (slot.state == display::frame_ready || slot.state == display::frame_on_screen) {
            slot.state = display::frame_free;
        }
    }
}

class FramesTest : public console_test::ConsoleTest {
protected:
    void SetUp() override {
        console_test::ConsoleTest::SetUp();
        reset_frames();
    }
    void TearDown() override {
        reset_frames();
        console_test::ConsoleTest::TearDown();
    }

    // One attempt with the blink count given; the pixels of the frame it made, or empty when it made
    // none. The frame is then shown, so that the next attempt finds a free slot.
    static std::vector<uint32_t> frame(uint32_t frame_counter = 0) {
        rt::flags.frame_counter = frame_counter;
        const int64_t before = display::frame_slots.last_published_frame;
        display::produce_frame();
        const display::DisplayFrame* newest = newest_slot();
        if (display::frame_slots.last_published_frame == before || !newest || newest->number <= before) return {};
        std::vector<uint32_t> pixels = pixels_of(*newest);
        present_all();
        return pixels;
    }
};

}  // namespace frames_test
