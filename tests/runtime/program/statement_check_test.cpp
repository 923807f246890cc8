// raise_error and line_event: how an error raised inside a statement reaches the dialog after it,
// and how Pause and the shutdown hold the program thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/core/errors.h"
#include "runtime/core/line_event.h"
#include "runtime/program/startup.h"
#include "support/headless_process.h"
#include "support/runtime_reset.h"
#include "support/scripted_message_box.h"

namespace {

using rt::MessageBoxAnswer;
using test_support::ScriptedMessageBox;

// Each test starts and ends with the core state reset, so flags such as event_pending,
// suspend_state and errors.new_error left by one test never reach the next. The ScriptedMessageBox
// member collects every dialog the runtime shows in shown and replies with the entries of answers.
class StatementCheck : public ::testing::Test {
protected:
    void SetUp() override { test_support::reset_core_state(); }
    void TearDown() override { test_support::reset_core_state(); }
    ScriptedMessageBox boxes;
};

// raise_error only records the error and marks an event pending. The dialog comes from line_event,
// which is given the number of the statement just finished, so the text reads "Line: 123". The
// title carries the error number, and the text carries that line, the error's message and then the
// question. Answering Yes clears both the error and the pending flag, and no stop request is made.
TEST_F(StatementCheck, ErrorIsShownAfterTheStatementWithItsLineAndYesContinues) {
    boxes.answers = {MessageBoxAnswer::yes};
    rt::raise_error(9);
    // This flag is what makes a statement's end call line_event at all, as the child test further
    // down shows by calling it only when the flag is set.
    ASSERT_EQ(rt::flags.event_pending.load(), 1);
    rt::line_event(123);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Unhandled Error #9");
    EXPECT_EQ(boxes.shown[0].text, "Line: 123 (in main module)\nSubscript out of range\nContinue?");
    EXPECT_EQ(boxes.shown[0].buttons, rt::MessageBoxButtons::yes_no);
    EXPECT_TRUE(boxes.shown[0].system_modal);
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(rt::flags.event_pending.load(), 0);
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
}

TEST_F(StatementCheck, OnlyTheFirstErrorOfAStatementIsReportedOnce) {
    rt::raise_error(9);
    rt::raise_error(13);
    rt::line_event(5);
    rt::line_event(6);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Unhandled Error #9");
}

// Every number at or below zero is recorded as 5, including the lowest 32-bit and 64-bit values.
// new_error is cleared before each pass because only the first error is kept, so each pass checks
// its own raise.
TEST_F(StatementCheck, ErrorNumbersZeroOrBelowRecordIllegalFunctionCall) {
    for (int64_t number : {int64_t{0}, int64_t{-1}, int64_t{INT32_MIN}, int64_t{INT64_MIN}}) {
        rt::errors.new_error = 0;
        rt::raise_error(number);
        EXPECT_EQ(rt::errors.new_error, 5u) << number;
    }
}

// A dialog that could not be shown is taken as Yes: the error is cleared and no stop request is
// made.
TEST_F(StatementCheck, AFailedDialogCountsAsYes) {
    boxes.answers = {MessageBoxAnswer::failed};
    rt::raise_error(5);
    rt::line_event(1);
    EXPECT_EQ(rt::errors.new_error, 0u);
    EXPECT_EQ(rt::flags.stop_request.load(), 0);
}

// event_pending can be set with no error recorded; line_event then only clears the flag and shows
// nothing.
TEST_F(StatementCheck, NothingPendingMeansNoDialog) {
    rt::flags.event_pending = 1;
    rt::line_event(10);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rt::flags.event_pending.load(), 0);
}

// While suspend_state is set, line_event does not return. The 60 ms sleep gives it time to return
// if it were going to. Clearing the state then lets it return, so join completes and returned is
// true.
TEST_F(StatementCheck, PauseHoldsTheThreadUntilTheStateClears) {
    rt::flags.suspend_state = 1;
    rt::flags.event_pending = 1;
    std::atomic<bool> returned{false};
    std::thread program([&] {
        rt::line_event(3);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(returned.load());
    rt::flags.suspend_state = 0;
    program.join();
    EXPECT_TRUE(returned.load());
}

#if GTEST_HAS_DEATH_TEST  // death tests fork a child, which a build without processes (WebAssembly) lacks
// The rest end the process, so they run in a child: the whole runtime headless, with the stderr
// message box, which answers No to a question.
using ProcessEnd = test_support::HeadlessProcess;
using test_support::run_headless;

// A point the child must never reach: it says so and ends the child at once, since a main routine
// that returned would park its thread in a process that nothing else ends.
[[noreturn]] void child_went_on(const char* what) {
    // std::_Exit ends the child with code 1 at once, without running exit handlers, so EXPECT_EXIT
    // sees a code other than the 0 it expects, along with the message.
    std::fputs(what, stderr);
    std::_Exit(1);
}

// The stderr message box prints "title: text" and answers No, which stops the program. The process
// exits with 0 before child_went_on can run. The regex escapes the parentheses and the question
// mark.
TEST_F(ProcessEnd, AnsweringNoStopsTheProgramAndTheProcessExitsWithZero) {
    EXPECT_EXIT(run_headless([] {
                    rt::raise_error(9);
                    // This is the same check a statement's end makes: line_event only when
                    // something is pending.
                    if (rt::flags.event_pending) rt::line_event(123);
                    child_went_on("statement after the error ran\n");
                }),
                ::testing::ExitedWithCode(0),
                "Unhandled Error #9: Line: 123 \\(in main module\\)\nSubscript out of range\nContinue\\?\n$");
}

// 257 ends the program at once, even with error 9 still unreported. The output shows only
// "Critical Error #1" with no line, because no line_event ran, and raise_error itself must not
// return.
TEST_F(ProcessEnd, OutOfMemoryEndsAtOnceEvenWithAnErrorPending) {
    EXPECT_EXIT(run_headless([] {
                    rt::raise_error(9);
                    rt::raise_error(257);
                    child_went_on("returned from a fatal error\n");
                }),
                ::testing::ExitedWithCode(0), "^Critical Error #1: Out of memory\n$");
}

// 305 is raised like any other error but reported at line_event as a critical error with its line.
// Nothing is asked, and the process ends with 0.
TEST_F(ProcessEnd, CriticalErrorsShowOkAndEndTheProcess) {
    EXPECT_EXIT(run_headless([] {
                    rt::raise_error(305);
                    rt::line_event(40);
                    child_went_on("continued after a critical error\n");
                }),
                ::testing::ExitedWithCode(0), "^Critical Error #305: Line: 40 \\(in main module\\)\nSource memory has been freed\n$");
}

// A SIGFPE raised in the program thread is reported with neither number nor line, and the process
// still exits with code 0.
TEST_F(ProcessEnd, DivisionByZeroSignalIsFatal) {
    EXPECT_EXIT(run_headless([] {
                    std::raise(SIGFPE);
                    child_went_on("survived the signal\n");
                }),
                ::testing::ExitedWithCode(0), "^Critical Error: Division by zero\n$");
}

// The loop never leaves on its own and calls line_event only once an event is pending, as
// statement ends do. The close request must therefore lead to that. The process ends with nothing
// on stderr.
TEST_F(ProcessEnd, CloseRequestEndsAProgramThatWaitsForever) {
    EXPECT_EXIT(run_headless([] {
                    rt::flags.close_request.fetch_or(1);
                    for (;;) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        if (rt::flags.event_pending) rt::line_event(7);
                    }
                }),
                ::testing::ExitedWithCode(0), "^$");
}

// line_event is entered paused. The detached thread sets stop_request after 50 ms, and the paused
// wait must end the process instead of resuming.
TEST_F(ProcessEnd, BreakEndsTheProgramEvenWhileItIsPaused) {
    EXPECT_EXIT(run_headless([] {
                    rt::flags.suspend_state = 1;
                    rt::flags.event_pending = 1;
                    std::thread([] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        rt::flags.stop_request = 1;
                    }).detach();
                    rt::line_event(1);
                    child_went_on("resumed instead of stopping\n");
                }),
                ::testing::ExitedWithCode(0), "^$");
}

// The main routine returns at once. The process keeps running until the close request, set 50 ms
// later, ends it with code 0 and nothing on stderr.
TEST_F(ProcessEnd, AnEmptyMainRoutineEndsAndTheWindowCloseStillEndsTheProcess) {
    EXPECT_EXIT(run_headless([] {
                    std::thread([] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        rt::flags.close_request.fetch_or(1);
                    }).detach();
                }),
                ::testing::ExitedWithCode(0), "^$");
}
#endif

}  // namespace
