#pragma once
// Every string test starts from the storage as start-up leaves it and no error pending.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "runtime/core/shared_flags.h"
#include "runtime/strings/string_storage.h"
#include "support/runtime_reset.h"

class StringTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        rt::init_string_storage();
    }
    void TearDown() override { test_support::reset_core_state(); }

    // Takes the pending error number off, as the error dialog's Yes would.
    static uint32_t take_error() {
        const uint32_t number = rt::errors.new_error;
        rt::errors.new_error = 0;
        rt::flags.event_pending = 0;
        return number;
    }
};

inline std::string text_of(const rt::RtString* s) {
    return std::string(reinterpret_cast<const char*>(s->data), static_cast<size_t>(s->length));
}

// A literal over a copy of text; the copies stay for the whole test program, as literals do.
inline rt::RtString* literal(const std::string& text) {
    static std::deque<std::string> kept;
    const std::string& bytes = kept.emplace_back(text);
    return rt::string_from_literal(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
}

// A variable holding text.
inline rt::RtString* variable(const std::string& text) {
    rt::RtString* v = rt::string_new(0, false);
    rt::string_assign(v, literal(text));
    return v;
}
