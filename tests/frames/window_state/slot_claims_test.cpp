/*
 * Checks the functions that move slots of the shared frame_slots ring between the free, building,
 * ready and on-screen states. The presenter finds the slot on screen, claims the newest ready
 * frame numbered above it, then frees the older slots; the producer takes a slot, fills it and
 * marks it ready. The ring is global, so the fixture empties every slot before and after each
 * test. The last test runs both sides on two threads.
 */
#include "frames/window_state/slot_claims.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "frames/frame_slots.h"

namespace display {
namespace {

class SlotClaims : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        // Pixel buffers are released with std::free and the counts zeroed, so no test sees another
        // test's frames.
        for (DisplayFrame& slot : frame_slots.slots) {
            std::free(slot.pixels);
            slot.pixels = nullptr;
            slot.capacity = slot.width = slot.height = 0;
            slot.state = frame_free;
            slot.number = 0;
        }
        // Numbering starts at 1, so a presenter with nothing on screen can pass 0 as the number to
        // beat.
        frame_slots.next_frame_number = 1;
        frame_slots.last_published_frame = 0;
    }
    static void set(int i, int32_t state, int64_t number) {
        frame_slots.slots[i].state = state;
        frame_slots.slots[i].number = number;
    }
    // Slot index from the pointer's distance into the slots array, or -1 for no slot.
    static int index_of(const DisplayFrame* slot) { return slot ? static_cast<int>(slot - frame_slots.slots) : -1; }
};

TEST_F(SlotClaims, TheNewestReadyFrameGoesOnScreenAndTheOlderOnesAreFreed) {
    set(0, frame_on_screen, 4);
    set(1, frame_ready, 6);
    set(2, frame_ready, 5);
    EXPECT_TRUE(newer_frame_ready(frame_slots));
    EXPECT_EQ(index_of(shown_slot(frame_slots)), 0);
    // The number passed is that of the frame on screen; only ready frames numbered above it
    // qualify, and the newest of them, 6, wins over 5.
    DisplayFrame* newest = claim_newest_ready(frame_slots, 4);
    ASSERT_EQ(index_of(newest), 1);
    EXPECT_EQ(frame_slots.slots[1].state.load(), frame_on_screen);
    // Every ready or on-screen slot older than the new one is freed, whether it was shown or not.
    free_older_slots(frame_slots, *newest);
    EXPECT_EQ(frame_slots.slots[0].state.load(), frame_free) << "the frame shown before";
    EXPECT_EQ(frame_slots.slots[2].state.load(), frame_free) << "a frame never shown";
    EXPECT_EQ(index_of(shown_slot(frame_slots)), 1);
    EXPECT_FALSE(newer_frame_ready(frame_slots));
}

// A ready frame older than the one on screen is not claimed, and a building slot is left alone
// even when its number is higher.
TEST_F(SlotClaims, NothingNewerThanTheFrameOnScreen) {
    set(0, frame_on_screen, 9);
    set(1, frame_ready, 8);  // older: left for the producer to take back
    set(2, frame_building, 10);
    EXPECT_FALSE(newer_frame_ready(frame_slots));
    EXPECT_EQ(claim_newest_ready(frame_slots, 9), nullptr);
    EXPECT_EQ(frame_slots.slots[2].state.load(), frame_building);
}

// The building slot is older than the one on screen yet is still kept, because the producer is
// writing it.
TEST_F(SlotClaims, ASlotTheProducerIsBuildingIsNeverFreed) {
    set(0, frame_building, 3);
    set(1, frame_on_screen, 7);
    free_older_slots(frame_slots, frame_slots.slots[1]);
    EXPECT_EQ(frame_slots.slots[0].state.load(), frame_building);
}

// A producer and a presenter on their own threads, the producer taking slots as frame production
// does: every frame shown is complete, newer than the one before, and unchanged while on screen,
// and after each presentation exactly one slot is on screen.
TEST_F(SlotClaims, ProducerAndPresenterKeepTheRingConsistent) {
    constexpr int64_t frames = 20000;
    constexpr int32_t side = 8;
    std::atomic<bool> done{false};
    // Each frame writes its own number into every pixel and only then publishes frame_ready with
    // release ordering, so a presenter that sees the state must see the whole frame.
    std::thread producer([&] {
        while (frame_slots.next_frame_number <= frames) {
            const int index = take_frame_slot(frame_slots);
            // A negative index means no slot is free, so yield and try again.
            if (index < 0) {
                std::this_thread::yield();
                continue;
            }
            DisplayFrame& slot = frame_slots.slots[index];
            const int64_t number = frame_slots.next_frame_number++;
            slot.number.store(number, std::memory_order_relaxed);
            ASSERT_TRUE(reserve_frame_pixels(slot, side, side));
            for (int32_t i = 0; i < side * side; ++i) slot.pixels[i] = static_cast<uint32_t>(number);
            slot.state.store(frame_ready, std::memory_order_release);
            frame_slots.last_published_frame.store(number);
        }
        done = true;
    });

    int64_t last_shown = 0, shown_count = 0, incomplete = 0, out_of_order = 0, changed_on_screen = 0, not_one = 0;
    const DisplayFrame* on_screen = nullptr;
    uint32_t on_screen_value = 0;
    // Any pixel of the frame on screen that has changed since it was claimed counts as a change
    // while on screen.
    const auto check_shown_frame = [&] {
        if (!on_screen) return;
        for (int32_t i = 0; i < side * side; ++i) changed_on_screen += on_screen->pixels[i] != on_screen_value;
    };
    // Keep going after the producer ends until no newer frame is ready, so the final frame is
    // shown.
    while (!done || newer_frame_ready(frame_slots)) {
        check_shown_frame();
        DisplayFrame* shown = shown_slot(frame_slots);
        DisplayFrame* newest = claim_newest_ready(frame_slots, shown ? shown->number.load() : 0);
        if (!newest) {
            std::this_thread::yield();
            continue;
        }
        const int64_t number = newest->number.load();
        // Each kind of failure is counted inside the loop and checked once after the join.
        out_of_order += number <= last_shown;
        for (int32_t i = 0; i < side * side; ++i) incomplete += newest->pixels[i] != static_cast<uint32_t>(number);
        free_older_slots(frame_slots, *newest);
        int on_screen_slots = 0;
        // After each presentation, the on-screen slots are counted; exactly one is required.
        for (const DisplayFrame& slot : frame_slots.slots) on_screen_slots += slot.state.load() == frame_on_screen;
        not_one += on_screen_slots != 1;
        last_shown = number;
        on_screen = newest;
        on_screen_value = static_cast<uint32_t>(number);
        ++shown_count;
    }
    producer.join();
    check_shown_frame();
    EXPECT_GT(shown_count, 0);
    EXPECT_EQ(last_shown, frames) << "the last frame is shown";
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(out_of_order, 0);
    EXPECT_EQ(changed_on_screen, 0);
    EXPECT_EQ(not_one, 0);
}

}  // namespace
}  // namespace display
