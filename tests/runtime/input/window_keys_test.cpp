// The window system's key reports as runtime codes: characters and special keys.
#include "runtime/input/window_keys.h"

#include <gtest/gtest.h>


namespace {

using rt::KeyModifiers;

TEST(CharacterKeyCode, CtrlLettersComeBackAsLettersAndDeleteIsExtended) {
    const KeyModifiers none{}, shift{true, false, false}, ctrl{false, true, false},
        ctrl_shift{true, true, false}, alt{false, false, true};
    const struct {
        uint8_t character;
        KeyModifiers modifiers;
        bool control_key;
        int32_t expected;
    } cases[] = {
        {'a', none, false, 97},
        {'A', shift, false, 65},
        {'a', alt, false, 97},
        {3, ctrl, false, 99},          // Ctrl+C
        {3, ctrl_shift, false, 67},    // Ctrl+Shift+C
        {1, ctrl, false, 97},
        {26, ctrl, false, 122},
        {13, ctrl, false, 109},        // Ctrl+M types m
        {9, ctrl, false, 105},         // Ctrl+I
        {8, ctrl, false, 104},         // Ctrl+H
        {10, ctrl, false, 106},        // Ctrl+J
        {13, ctrl, true, 13},          // Ctrl+Enter stays Enter
        {10, ctrl, true, 13},          // ... also where it reports a line feed
        {9, ctrl, true, 9},            // Ctrl+Tab
        {8, ctrl, true, 8},            // Ctrl+Backspace
        {13, none, true, 13},
        {27, ctrl, false, 27},         // Escape is not a letter
        {0, ctrl, false, 0},
        {127, none, true, 0x5300},     // the Delete key
        {127, ctrl, true, 0x5300},
        {233, none, false, 233},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::character_key_code(c.character, c.modifiers, c.control_key), c.expected)
            << int(c.character) << " shift " << c.modifiers.shift << " ctrl " << c.modifiers.ctrl << " control key "
            << c.control_key;
    }
}

TEST(SpecialKeyCode, FunctionCursorAndModifierKeys) {
    const struct {
        int special;
        int32_t expected;
    } cases[] = {
        {1, 0x3B00},   {2, 0x3C00},   {9, 0x4300},   {10, 0x4400},  {11, 0x8500},  {12, 0x8600},
        {100, 0x4B00}, {101, 0x4800}, {102, 0x4D00}, {103, 0x5000}, {104, 0x4900}, {105, 0x5100},
        {106, 0x4700}, {107, 0x4F00}, {108, 0x5200}, {112, 100304}, {113, 100303}, {114, 100306},
        {115, 100305}, {116, 100308}, {117, 100307},
        // Not keys of the runtime: Num Lock, Begin, Delete and Super as the toolkit numbers them.
        {0, 0},        {13, 0},       {99, 0},       {109, 0},      {110, 0},      {111, 0},
        {118, 0},      {-1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::special_key_code(c.special), c.expected) << c.special;
}

}  // namespace
