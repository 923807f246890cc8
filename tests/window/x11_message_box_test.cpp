// The X11 message box where it cannot ask anybody: with no display, and once the process shuts down.
#include "window/x11_message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/runtime_reset.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Reads the old value before changing anything, so the destructor can put it back; a null
    // value unsets the variable instead of setting it.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The pointer from std::getenv may be overwritten by the setenv below, so its text is
        // copied into old_ now.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was absent before the test is unset again rather than left with the test's
    // value.
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(X11MessageBox, WithoutADisplayTheMessageGoesToStderrAndNobodyAgrees) {
    // With DISPLAY unset the box has nobody to ask, so both calls must return without waiting.
    ScopedEnvironment no_display("DISPLAY", nullptr);
    display::X11MessageBox box;

    testing::internal::CaptureStderr();
    // The answers are checked only after capturing ends, so stderr is released even if a call
    // misbehaves.
    const rt::MessageBoxAnswer question = box.show(
        {"Line: 123 (in main module)\nSubscript out of range\nContinue?", "Unhandled Error #9", rt::MessageBoxButtons::yes_no, true});
    const rt::MessageBoxAnswer note = box.show({"Out of memory", "Critical Error #1", rt::MessageBoxButtons::ok, true});
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(question, rt::MessageBoxAnswer::no);
    EXPECT_EQ(note, rt::MessageBoxAnswer::ok);
    // Each box is written as title, colon, space, text, newline, in call order.
    EXPECT_EQ(written,
              "Unhandled Error #9: Line: 123 (in main module)\nSubscript out of range\nContinue?\n"
              "Critical Error #1: Out of memory\n");
}

TEST(X11MessageBox, AShutdownAnswersAnOpenQuestionWithNo) {
    // Without DISPLAY the no-display path gives the same answers, so the shutdown path would go
    // untested.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    // Resetting before and after keeps the exit flag from leaking into other tests.
    test_support::reset_core_state();
    // The flag is set before show, so each call must answer at once, the yes/no box with No.
    rt::flags.exit_requested = 1;
    display::X11MessageBox box;
    EXPECT_EQ(box.show({"Continue?", "Unhandled Error #9", rt::MessageBoxButtons::yes_no, true}), rt::MessageBoxAnswer::no);
    EXPECT_EQ(box.show({"Out of memory", "Critical Error #1", rt::MessageBoxButtons::ok, true}), rt::MessageBoxAnswer::ok);
    test_support::reset_core_state();
}

}  // namespace
