// _DISPLAY and _AUTODISPLAY against the real frame production, with the display thread's pass
// driven by hand on a virtual clock.
#include <chrono>
#include <thread>

#include "frames_fixture.h"
#include "reference_picture.h"
#include "runtime/console/display_statements.h"
#include "runtime/core/message_box.h"
#include "runtime/core/threads.h"
#include "runtime/core/time_source.h"

namespace frames_test {
namespace {

class DisplayStatements : public FramesTest {
protected:
    void SetUp() override {
        FramesTest::SetUp();
        rt::set_time_source(&clock_);
        display::install_frame_production();
    }
    void TearDown() override {
        rt::display_hooks = {};
        rt::display_thread_running = false;
        rt::set_time_source(nullptr);
        FramesTest::TearDown();
    }
    // Waits (for real) until the flag holds the value; false after five seconds.
    static bool wait_for(const std::atomic<int32_t>& flag, int32_t value) {
        for (int i = 0; i < 5000 && flag.load() != value; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return flag.load() == value;
    }
    rt::VirtualTime clock_{0};
    rt::DisplayPassState pass_;
};

TEST_F(DisplayStatements, TheFirstDisplayReturnsOnlyAfterTheDisplayThreadMadeAFrameOfTheScreen) {
    rt::display_thread_running = true;
    std::atomic<bool> returned{false};
    std::thread program([&] {
        print("the whole screen", 1);
        rt::display_statement();
        returned = true;
    });
    ASSERT_TRUE(wait_for(rt::flags.autodisplay, -1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(returned) << "nobody has made a frame yet";
    EXPECT_EQ(display::frame_slots.last_published_frame, 0);
    rt::display_pass(pass_);  // phase 1: a frame, and the acknowledgement
    program.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(rt::flags.autodisplay, 0);
    ASSERT_NE(newest_slot(), nullptr);
    EXPECT_EQ(pixels_of(*newest_slot()), reference_picture(page(), 0));
}

TEST_F(DisplayStatements, LaterDisplaysMakeExactlyOneFrameOnTheProgramThread) {
    rt::display_thread_running = true;
    rt::flags.autodisplay = 0;
    print("first");
    rt::display_statement();
    EXPECT_EQ(display::frame_slots.last_published_frame, 1);
    present_all();
    for (int pass = 0; pass < 4; ++pass) rt::display_pass(pass_);
    EXPECT_EQ(display::frame_slots.last_published_frame, 1) << "the display thread makes none";
    print(" second");
    rt::display_statement();
    ASSERT_EQ(display::frame_slots.last_published_frame, 2);
    ASSERT_NE(newest_slot(), nullptr);
    EXPECT_EQ(pixels_of(*newest_slot()), reference_picture(page(), rt::flags.frame_counter));
}

TEST_F(DisplayStatements, AutodisplayHandsTheFramesBackToTheDisplayThread) {
    rt::display_thread_running = true;
    rt::flags.autodisplay = 0;
    rt::autodisplay_statement();
    EXPECT_EQ(rt::flags.autodisplay, 1);
    rt::display_pass(pass_);
    EXPECT_EQ(display::frame_slots.last_published_frame, 1);
}

TEST_F(DisplayStatements, WhileTheScreenIsHiddenDisplayDoesNothing) {
    rt::display_thread_running = true;
    rt::flags.screen_hidden = 1;
    rt::display_statement();
    EXPECT_EQ(rt::flags.autodisplay, 1);
    rt::flags.autodisplay = 0;
    rt::display_statement();
    EXPECT_EQ(display::frame_slots.next_frame_number, 1);
}

TEST_F(DisplayStatements, AScreenHiddenDuringTheWaitEndsIt) {
    rt::display_thread_running = true;
    std::thread program([] { rt::display_statement(); });
    ASSERT_TRUE(wait_for(rt::flags.autodisplay, -1));
    rt::flags.screen_hidden = 1;
    program.join();
    EXPECT_EQ(rt::flags.autodisplay, -1) << "the display thread acknowledges once it shows again";
    rt::flags.screen_hidden = 0;
    rt::display_pass(pass_);
    EXPECT_EQ(rt::flags.autodisplay, 0);
}

TEST_F(DisplayStatements, WithoutADisplayThreadDisplayMakesTheFrameItself) {
    print("alone");
    rt::display_statement();
    EXPECT_EQ(rt::flags.autodisplay, 0);
    ASSERT_NE(newest_slot(), nullptr);
    EXPECT_EQ(pixels_of(*newest_slot()), reference_picture(page(), 0));
}

TEST_F(DisplayStatements, NothingHappensWhileAnErrorIsPending) {
    rt::raise_error(5);
    rt::display_statement();
    rt::flags.autodisplay = 0;
    rt::autodisplay_statement();
    EXPECT_EQ(rt::flags.autodisplay, 0);
    EXPECT_EQ(display::frame_slots.next_frame_number, 1);
    console_test::take_error();
}

// The alert about a missing base frame comes in the middle of an attempt: the request to stop
// automatic frames made there is acknowledged by the next attempt, whose frame shows the screen as
// it was when the request came, not by the one already half drawn.
TEST_F(DisplayStatements, ARequestMadeDuringAnAttemptIsAcknowledgedByTheNext) {
    struct RequestDuringAlert final : rt::MessageBoxBackend {
        rt::MessageBoxAnswer show(const rt::MessageBoxRequest&) override {
            rt::flags.autodisplay = -1;
            return rt::MessageBoxAnswer::ok;
        }
    } backend;
    ASSERT_FALSE(frame().empty());
    for (display::DisplayFrame& slot : display::frame_slots.slots) slot.state = display::frame_free;
    print("changed");
    rt::set_message_box_backend(&backend);
    display::produce_frame();
    rt::set_message_box_backend(nullptr);
    EXPECT_EQ(rt::flags.autodisplay, -1);
    display::produce_frame();
    EXPECT_EQ(rt::flags.autodisplay, 0);
}

// A rebuild asked while the display thread makes frames is granted inside the attempt.
TEST_F(DisplayStatements, APageRebuildWaitsForTheDisplaysGrant) {
    rt::display_thread_running = true;
    std::thread program([] { rt::width(0, 40, 25, 3); });
    ASSERT_TRUE(wait_for(rt::flags.screen_change_pause, 1));
    display::produce_frame();
    program.join();
    EXPECT_EQ(rt::flags.screen_change_pause, 0);
    EXPECT_EQ(page().width, 40);
    // The rebuild may have ended before the attempt went on to make a frame; either way the newest
    // frame, once one is made, shows the new pages.
    display::produce_frame();
    ASSERT_NE(newest_slot(), nullptr);
    EXPECT_EQ(pixels_of(*newest_slot()), reference_picture(page(), 0));
}

}  // namespace
}  // namespace frames_test
