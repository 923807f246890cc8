#pragma once
// The whole runtime headless in a death test's child process, where the display thread's shutdown
// ends it. A child that should have ended but hangs somewhere is ended by the alarm's default
// action, so the test fails at once instead of hanging.
#include <gtest/gtest.h>
#include <unistd.h>

#include "runtime/program/startup.h"

namespace test_support {

class HeadlessProcess : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

inline constexpr unsigned child_limit_s = 10;

[[noreturn]] inline void run_headless(rt::MainRoutine routine) {
    static char program_name[] = "marrowgate";
    static char* arguments[] = {program_name, nullptr};
    alarm(child_limit_s);
    rt::runtime_main(1, arguments, routine, nullptr);
}

}  // namespace test_support
