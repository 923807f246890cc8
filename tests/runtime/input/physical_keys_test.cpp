// The physical key behind a release: what it went down with, for the window's X keycodes and the
// terminal's keyboard-protocol key numbers.
#include "runtime/input/physical_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PhysicalKeys, AReleaseReleasesWhatThatKeyPressed) {
    rt::PhysicalKeys keys;
    // Shift down, A down ("A"), Shift up, A up: the release reports "a", but 65 went down.
    keys.press(50, 100304);
    keys.press(38, 65);
    EXPECT_EQ(keys.release(50), 100304);
    EXPECT_EQ(keys.release(38), 65);
    EXPECT_EQ(keys.release(38), std::nullopt) << "released once";
    EXPECT_EQ(keys.release(39), std::nullopt) << "never seen going down";
}

TEST(PhysicalKeys, ARepeatUnderOtherModifiersReplacesTheCode) {
    rt::PhysicalKeys keys;
    EXPECT_EQ(keys.press(38, 97), std::nullopt);
    EXPECT_EQ(keys.press(38, 97), std::nullopt) << "a plain repeat";
    EXPECT_EQ(keys.press(38, 65), 97) << "Shift went down while a repeated";
    EXPECT_EQ(keys.release(38), 65);
}

TEST(PhysicalKeys, LosingTheKeyboardReleasesEverythingDown) {
    rt::PhysicalKeys keys;
    keys.press(37, 100306);
    keys.press(127, 100019);
    keys.press(255, 'q');
    keys.press(256, 'z');  // beyond the X key range: not tracked
    std::vector<int32_t> released = keys.release_all();
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<int32_t>{'q', 100019, 100306}));
    EXPECT_TRUE(keys.release_all().empty());
    EXPECT_EQ(keys.release(256), std::nullopt);
}

TEST(PhysicalKeys, TheTerminalsKeyNumbersAreTrackedInTheirOwnSpace) {
    // Key numbers as the keyboard protocol sends them: 97 the A key, 57441 left Shift; 0x110000
    // and above are the cursor, editing and function keys.
    rt::PhysicalKeys keys(0x110100);
    const struct {
        bool press;
        uint32_t key;
        int32_t code;
        std::optional<int32_t> expected;
    } steps[] = {
        {true, 57441, 100304, std::nullopt},  // left Shift down
        {true, 97, 65, std::nullopt},         // A down with Shift: "A"
        {false, 57441, 0, 100304},            // Shift up
        {true, 97, 97, 65},                   // A repeats as "a": "A" released first
        {true, 0x110000 + 0x48, 0x4800, std::nullopt},  // Up down
        {false, 97, 0, 97},
        {false, 97, 0, std::nullopt},         // released once
        {false, 57442, 0, std::nullopt},      // left Ctrl, never seen going down
        {true, 0x110100, 'x', std::nullopt},  // beyond the key space: not tracked
        {false, 0x110100, 0, std::nullopt},
    };
    for (const auto& step : steps) {
        const std::optional<int32_t> got = step.press ? keys.press(step.key, step.code) : keys.release(step.key);
        EXPECT_EQ(got, step.expected) << (step.press ? "press " : "release ") << step.key;
    }
    EXPECT_EQ(keys.release_all(), std::vector<int32_t>{0x4800});
}

}  // namespace
