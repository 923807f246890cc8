#pragma once
// A freshly started console for every test, with the harness's helpers to read it back.
#include <gtest/gtest.h>

#include "console_harness.h"

namespace console_test {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { restart_console(); }
    void TearDown() override { test_support::reset_core_state(); }

    static void print(const std::string& text, int32_t line_break = 0) {
        Text t(text);
        rt::make_fit(t.s);
        rt::print_string(t.s, line_break);
    }
    static rt::ScreenImage& page() { return rt::active_image(); }
    static void at(int32_t row, int32_t column) { rt::locate(row, column, 0, 0, 0, 3); }
};

}  // namespace console_test
