// END: the bottom row of the page on show, the drained keys, the wait for a new key, the stop
// request and the parked thread; in a child process, the exit code of the whole runtime.
#include "runtime/program/program_end.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "runtime/console/console_fixture.h"
#include "runtime/input/key_press.h"
#include "runtime/program/startup.h"
#include "runtime/strings/string_storage.h"
#include "support/headless_process.h"
#include "support/key_stores_reset.h"
#include "support/scripted_message_box.h"

namespace {

using namespace std::chrono_literals;

const std::string message = "Press any key to continue";

// Polls the condition every millisecond for up to ten seconds.
template <class Condition>
bool wait_until(Condition condition) {
    for (int ms = 0; ms < 10'000; ++ms) {
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

bool parked() { return (rt::flags.parked_threads.load() & 1) != 0; }

std::vector<uint8_t> page_cells(int32_t page) {
    const rt::ScreenImage& image = console_test::page_record(page);
    return {image.pixels, image.pixels + image.width * image.height * 2};
}

std::string row_characters(int32_t page, int32_t row) {
    const rt::ScreenImage& image = console_test::page_record(page);
    std::string text;
    for (int32_t column = 1; column <= image.width; ++column) text += static_cast<char>(*rt::cell_at(image, row, column));
    return text;
}

// A screen that shows what END must leave alone: every cell a different pair.
void fill_page(int32_t page, uint8_t seed) {
    const rt::ScreenImage& image = console_test::page_record(page);
    for (int32_t i = 0; i < image.width * image.height; ++i) {
        image.pixels[2 * i] = static_cast<uint8_t>('!' + (i + seed) % 90);
        image.pixels[2 * i + 1] = static_cast<uint8_t>(i / image.width + seed);
    }
}

// END on a thread of its own, standing for the program thread. It parks for good, so the thread
// is left behind; every test sees it parked before the next one starts.
class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override {
        console_test::restart_console();
        test_support::reset_key_stores();
        rt::init_string_storage();
    }
    void TearDown() override {
        if (started_ && !parked()) {
            rt::flags.exit_requested = 1;
            wait_until(parked);
        }
        test_support::reset_core_state();
        test_support::reset_key_stores();
    }
    // Starts END and returns once it has written the bottom row and drained the keys: it switches
    // automatic display on right after, which the test switched off.
    void start_end() {
        rt::flags.autodisplay = 0;
        started_ = true;
        std::thread([] { rt::program_end(); }).detach();
        ASSERT_TRUE(wait_until([] { return rt::flags.autodisplay.load() == 1; }));
    }
    bool started_ = false;
};

TEST_F(ProgramEnd, TheMessageAloneOnTheBottomRowOfThePageOnShowThenTheNextKeyStops) {
    rt::color(14, 1, 0, 3);
    fill_page(0, 0);
    rt::screen(0, 0, 1, 0, 4 | 8);  // output goes to page 1 while page 0 is shown
    fill_page(1, 7);
    const std::vector<uint8_t> shown_before = page_cells(0), hidden_before = page_cells(1);
    rt::flags.exit_trap = 1;
    rt::key_press(13);  // the Enter that finished the last command, still unread
    rt::key_release(13);

    start_end();
    EXPECT_EQ(rt::active_page.slot, rt::visual_page.slot);
    EXPECT_EQ(rt::flags.exit_trap.load(), 0);
    const std::vector<uint8_t> shown_after = page_cells(0);
    const size_t rows_1_to_24 = 24 * 80 * 2;
    EXPECT_TRUE(std::equal(shown_before.begin(), shown_before.begin() + rows_1_to_24, shown_after.begin()));
    EXPECT_EQ(row_characters(0, 25), message + std::string(80 - message.size(), ' '));
    for (size_t column = 1; column <= message.size(); ++column) {
        EXPECT_EQ(rt::cell_at(console_test::page_record(0), 25, static_cast<int32_t>(column))[1], 0x1E) << column;
    }
    EXPECT_EQ(page_cells(1), hidden_before) << "the page that took output until END";
    EXPECT_EQ(rt::emulated_memory.word(0x41A), rt::emulated_memory.word(0x41C)) << "the Enter was drained";

    // Neither the drained Enter nor a key that types nothing (Shift) ends the wait.
    rt::key_press(100304);
    rt::key_release(100304);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(parked());
    EXPECT_EQ(rt::flags.stop_request.load(), 0);

    rt::key_press('x');
    ASSERT_TRUE(wait_until(parked));
    EXPECT_EQ(rt::flags.stop_request.load(), 1);
    EXPECT_EQ(rt::emulated_memory.word(0x41A), rt::emulated_memory.word(0x41C)) << "the key was read";
}

TEST_F(ProgramEnd, TheShutdownDuringTheWaitParksWithoutAStopRequest) {
    start_end();
    rt::flags.exit_requested = 1;
    ASSERT_TRUE(wait_until(parked));
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
}

TEST_F(ProgramEnd, AnErrorStillPendingIsNotShownAndDoesNotHideTheMessage) {
    test_support::ScriptedMessageBox boxes;
    rt::errors.new_error = 9;
    start_end();
    EXPECT_EQ(row_characters(0, 25).substr(0, message.size()), message);
    rt::key_press('x');
    ASSERT_TRUE(wait_until(parked));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rt::flags.stop_request.load(), 1);
}

#if GTEST_HAS_DEATH_TEST  // death tests fork a child, which a build without processes (WebAssembly) lacks
// The whole runtime headless in a child process: the display thread ends it.
using EndProcess = test_support::HeadlessProcess;
using test_support::run_headless;

// Switches automatic display off and starts a thread that, once END has switched it on again,
// reports the bottom row on stderr and then presses a key or closes the window.
void watch_end(bool close_instead) {
    rt::flags.autodisplay = 0;
    std::thread([close_instead] {
        while (rt::flags.autodisplay.load() == 0) std::this_thread::sleep_for(1ms);
        std::fprintf(stderr, "[%s]\n", row_characters(0, 25).c_str());
        if (close_instead) {
            rt::flags.close_request.fetch_or(1);
        } else {
            rt::key_press('a');
        }
    }).detach();
}

const char* const bottom_row_report = "^\\[Press any key to continue {55}\\]\n$";

TEST_F(EndProcess, AKeyEndsTheProcessWithExitCodeZero) {
    EXPECT_EXIT(run_headless([] {
                    watch_end(false);
                    rt::program_end();
                }),
                ::testing::ExitedWithCode(0), bottom_row_report);
}

TEST_F(EndProcess, TheMainRoutineReturningEndsThroughEnd) {
    EXPECT_EXIT(run_headless([] { watch_end(false); }), ::testing::ExitedWithCode(0), bottom_row_report);
}

TEST_F(EndProcess, ClosingTheWindowDuringTheWaitExitsWithZero) {
    EXPECT_EXIT(run_headless([] {
                    rt::flags.exit_trap = 1;  // END clears it, so the close is not the program's
                    watch_end(true);
                    rt::program_end();
                }),
                ::testing::ExitedWithCode(0), bottom_row_report);
}
#endif

}  // namespace
