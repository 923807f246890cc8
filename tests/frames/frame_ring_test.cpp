// The slot ring between a producer and a presenter on their own threads, and a program thread
// printing while frames are made (meant for ThreadSanitizer as much as for the checks).
#include <atomic>
#include <random>
#include <thread>

#include "frames/frame_slots.h"
#include "frames_fixture.h"
#include "runtime/console/page_cells.h"
#include "test_presenter.h"

namespace frames_test {
namespace {

class FrameRing : public FramesTest {};

TEST_F(FrameRing, SlotChoiceTakesTheHighestFreeSlotElseTheOldestReadyFrame) {
    using display::frame_building, display::frame_free, display::frame_on_screen, display::frame_ready;
    struct Case {
        int32_t states[3];
        int64_t numbers[3];
        int chosen;
    };
    // Each case traced through take_frame_slot: with all three free, the highest index (2) wins;
    // {free, ready 5, on screen} gives the only free slot 0; {ready 7, ready 6, on screen} gives
    // slot 1, the ready frame with the lower number; a free slot beats a ready one ({on screen,
    // free, ready} gives 1); and with nothing free or ready the result is -1.
    const Case cases[] = {
        {{frame_free, frame_free, frame_free}, {0, 0, 0}, 2},
        {{frame_free, frame_ready, frame_on_screen}, {0, 5, 4}, 0},
        {{frame_ready, frame_ready, frame_on_screen}, {7, 6, 5}, 1},
        {{frame_on_screen, frame_ready, frame_ready}, {3, 9, 8}, 2},
        {{frame_on_screen, frame_free, frame_ready}, {3, 1, 8}, 1},
        {{frame_on_screen, frame_building, frame_on_screen}, {3, 4, 2}, -1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            display::frame_slots.slots[i].state = c.states[i];
            display::frame_slots.slots[i].number = c.numbers[i];
        }
        EXPECT_EQ(display::take_frame_slot(display::frame_slots), c.chosen);
        // -1 means no slot was taken, and it would index outside the slots.
        if (c.chosen >= 0) {
            EXPECT_EQ(display::frame_slots.slots[c.chosen].state, frame_building);
        }
    }
}

TEST_F(FrameRing, WhenThePresenterFallsBehindTheOlderOfTwoReadyFramesIsOverwritten) {
    TestPresenter presenter;
    // Frame 1 goes to slot 2, the highest free one, and is put on screen; frames 2 and 3 then fill
    // slots 1 and 0.
    print("a");
    display::produce_frame();
    ASSERT_TRUE(presenter.present());
    print("b");
    display::produce_frame();
    print("c");
    display::produce_frame();
    print("d");
    display::produce_frame();  // no free slot: frame 2, the older ready one, is taken back
    EXPECT_EQ(display::frame_slots.slots[2].number, 1);
    EXPECT_EQ(display::frame_slots.slots[1].number, 4);
    EXPECT_EQ(display::frame_slots.slots[0].number, 3);
    // The presenter skips frame 3 and frees it along with the on-screen frame 1, because both have
    // lower numbers than 4.
    ASSERT_TRUE(presenter.present());
    EXPECT_EQ(presenter.shown_number(), 4);
    EXPECT_EQ(presenter.out_of_order + presenter.overwritten, 0);
}

TEST_F(FrameRing, AProducerAndAPresenterOnTheirOwnThreadsKeepTheRingConsistent) {
    std::atomic<bool> done{false};
    TestPresenter presenter;
    std::thread presenting([&] {
        while (!done) {
            presenter.present();
            // The pause lets the producer run ahead, so ready frames get taken back while the
            // presenter is working on the ring.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int32_t i = 0; i < 3000; ++i) {
        // Each step writes a different cell, so every attempt has a change to draw. For example, i
        // = 30 writes character 30 with attribute 0x07 at indices 6 and 2, because the second
        // index advances every 25 steps and wraps after 80.
        rt::store_cell(rt::cell_at(page(), 1 + i % 25, 1 + i / 25 % 80), static_cast<uint16_t>(0x0700 | (i & 0xFF)));
        display::produce_frame();
    }
    done = true;
    presenting.join();
    // This call comes after the join, so nothing races with it, and it puts the last published
    // frame on screen for the check below.
    presenter.present();
    EXPECT_EQ(presenter.shown_number(), display::frame_slots.last_published_frame);
    EXPECT_LE(presenter.most_on_screen, 1);
    EXPECT_GT(presenter.frames_shown, 10);
    EXPECT_EQ(presenter.out_of_order, 0);
    EXPECT_EQ(presenter.overwritten, 0);
}

// The display side reads the visible page, its cursor and its cells while the program thread
// prints, scrolls, clears, copies pages and rebuilds them: every rebuild waits for the display's
// grant, and no access races.
TEST_F(FrameRing, AProgramPrintingWhileFramesAreMadeStaysSound) {
    rt::display_thread_running = true;
    std::atomic<bool> done{false};
    std::atomic<int32_t> frames_shown{0};
    TestPresenter presenter;
    std::thread display_side([&] {
        uint32_t count = 0;
        while (!done) {
            // Counting up on every pass flips bit 3 every 8 frames, so blink-phase frames are
            // mixed in with frames caused by changes.
            rt::flags.frame_counter = count++;
            display::produce_frame();
            if (presenter.present()) ++frames_shown;
        }
    });
    std::mt19937 random(7);
    int32_t errors = 0;
    // The loop runs at least 3000 steps and keeps going until the display side has shown 300
    // frames. It is capped at ten million steps so that a stalled display side cannot keep it
    // running forever.
    for (int32_t i = 0; i < 3000 || (frames_shown < 300 && i < 10'000'000); ++i) {
        switch (random() % 8) {
            case 0: rt::cls(0, 0, 0); break;
            case 1: rt::pcopy(0, 1); rt::pcopy(1, 0); break;
            case 2: rt::locate(1 + random() % 20, 1 + random() % 40, random() % 2, random() % 32, random() % 32, 31); break;
            case 3:
                // Rebuilding the pages is the slowest operation and has to wait for the display's
                // grant, so it happens on only one step in a hundred.
                if (i % 100 == 3) rt::width(0, random() % 2 ? 40 : 80, 25, 3);
                break;
            default:
                rt::color(random() % 32, random() % 8, 0, 3);
                print("while the frames are made " + std::to_string(i), 1);
                break;
        }
        // Every step counts any error the console recorded; the total must stay 0.
        errors += console_test::take_error() != 0;
    }
    done = true;
    display_side.join();
    rt::display_thread_running = false;
    EXPECT_EQ(errors, 0);
    EXPECT_GT(presenter.frames_shown, 0);
    EXPECT_EQ(presenter.out_of_order, 0);
    EXPECT_EQ(presenter.overwritten, 0);
}

}  // namespace
}  // namespace frames_test
