// What a press becomes for the key queues: the _KEYHIT code of keypad keys, the type-ahead pair
// with each modifier, the scan code port 0x60 sees.
#include "runtime/input/type_ahead.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using rt::KeyModifiers;
using rt::TypedKey;

const KeyModifiers none{}, shift{true, false, false}, ctrl{false, true, false}, alt{false, false, true};
const KeyModifiers all{true, true, true}, ctrl_shift{true, true, false};

TEST(KeyEvent, KeypadKeysBecomeWhatTheyTypeOthersPassUnchanged) {
    const struct {
        int32_t code, expected;
        bool keypad;
    } cases[] = {
        {100256, '0', true},  {100261, '5', true},  {100265, '9', true},  {100266, 46, true},
        {100267, 47, true},   {100268, 42, true},   {100269, 45, true},   {100270, 43, true},
        {100271, 13, true},   {200000, 0x5200, true}, {200001, 0x4F00, true}, {200002, 0x5000, true},
        {200003, 0x5100, true}, {200004, 0x4B00, true}, {200005, 0x4C00, true}, {200006, 0x4D00, true},
        {200007, 0x4700, true}, {200008, 0x4800, true}, {200009, 0x4900, true}, {200010, 0x5300, true},
        {97, 97, false},      {0x3B00, 0x3B00, false}, {100304, 100304, false}, {200013, 200013, false},
        {100255, 100255, false}, {100272, 100272, false}, {199999, 199999, false}, {200011, 200011, false},
        {-5, -5, false},      {INT32_MIN, INT32_MIN, false}, {INT32_MAX, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        const rt::KeyEvent event = rt::key_event(c.code);
        EXPECT_EQ(event.code, c.expected) << c.code;
        EXPECT_EQ(event.keypad, c.keypad) << c.code;
    }
}

TEST(TypedKey, CharactersExtendedAndKeypadKeysWithEachModifier) {
    const struct {
        int32_t code;
        KeyModifiers held;
        std::optional<TypedKey> expected;
    } cases[] = {
        {'a', none, TypedKey{97, 30}},
        {'A', shift, TypedKey{65, 30}},
        {'A', none, TypedKey{65, 30}},       // Caps Lock typed it: Shift is not needed
        {'a', shift, TypedKey{97, 30}},      // the window system already applied Shift
        {'c', ctrl, TypedKey{3, 46}},
        {'C', ctrl_shift, TypedKey{3, 46}},
        {'a', alt, TypedKey{0, 30}},
        {'a', all, TypedKey{0, 30}},         // Alt before Ctrl before Shift
        {'2', ctrl, TypedKey{0, 3}},
        {'8', ctrl, std::nullopt},           // Ctrl+8 types nothing
        {' ', alt, std::nullopt},
        {' ', ctrl, TypedKey{32, 57}},
        {'1', alt, TypedKey{0, 0x78}},
        {'=', alt, TypedKey{0, 0x83}},
        {'[', ctrl, TypedKey{27, 26}},
        {8, none, TypedKey{8, 14}},          // Backspace
        {8, ctrl, TypedKey{127, 14}},
        {8, alt, TypedKey{0, 14}},
        {9, shift, TypedKey{0, 15}},         // Shift+Tab
        {9, ctrl, TypedKey{0, 0x94}},
        {9, alt, std::nullopt},
        {13, ctrl, TypedKey{10, 28}},        // Ctrl+Enter
        {27, none, TypedKey{27, 1}},
        {0, none, TypedKey{0, 0}},           // character 0, as itself ...
        {200013, ctrl, TypedKey{0, 0}},      // ... or carried
        {3, none, TypedKey{3, 0}},           // characters no key types go as they are
        {200, alt, TypedKey{200, 0}},
        {255, none, TypedKey{255, 0}},
        {0x3B00, none, TypedKey{0, 59}},     // F1
        {0x3B00, shift, TypedKey{0, 84}},
        {0x3B00, ctrl, TypedKey{0, 94}},
        {0x3B00, alt, TypedKey{0, 104}},
        {0x8600, ctrl, TypedKey{0, 0x8A}},   // Ctrl+F12
        {0x5300, none, TypedKey{0, 83}},     // Delete
        {0x5300, ctrl, TypedKey{0, 147}},
        {0x4800, shift, TypedKey{0, 72}},
        {0x0100, none, TypedKey{0, 1}},      // an extended code without a row goes as itself
        {0xFFFF, alt, TypedKey{0, 255}},
        {100257, none, TypedKey{49, 79}},    // keypad 1 with Num Lock
        {100257, shift, TypedKey{0, 79}},    // ... and Shift: End
        {100257, ctrl, TypedKey{0, 0x75}},
        {100266, none, TypedKey{46, 83}},    // keypad point
        {100267, shift, TypedKey{47, 53}},   // keypad slash: Num Lock does not matter
        {100267, alt, TypedKey{0, 0xA4}},
        {100271, alt, TypedKey{0, 0xA6}},    // keypad Enter with Alt
        {100271, ctrl, TypedKey{10, 28}},
        {200001, none, TypedKey{0, 79}},     // keypad End with Num Lock off
        {200001, shift, TypedKey{49, 79}},   // ... Shift types the digit
        {200005, none, TypedKey{0, 76}},     // keypad centre
        {200000, alt, std::nullopt},
        {100304, none, std::nullopt},        // modifiers, locks and unknown codes type nothing
        {100300, none, std::nullopt},
        {65536, none, std::nullopt},
        {-1, none, std::nullopt},
        {INT32_MIN, none, std::nullopt},
        {INT32_MAX, none, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto typed = rt::typed_key(c.code, c.held);
        EXPECT_EQ(typed.has_value(), c.expected.has_value()) << c.code;
        if (typed && c.expected) {
            EXPECT_EQ(int(typed->character), int(c.expected->character)) << c.code;
            EXPECT_EQ(int(typed->scan), int(c.expected->scan)) << c.code;
        }
    }
}

TEST(KeyScanCode, KeysModifiersAndLocks) {
    const struct {
        int32_t code;
        int expected;
    } cases[] = {
        {'a', 30},   {'A', 30},     {'"', 40},    {' ', 57},    {8, 14},       {3, 0},       {0, 0},
        {200013, 0}, {0x3B00, 59},  {0x8500, 87}, {0x0100, 0},  {100256, 82},  {200010, 83}, {100271, 28},
        {100304, 42}, {100303, 54}, {100308, 56}, {100307, 56}, {100306, 29},  {100305, 29}, {100300, 69},
        {100301, 58}, {100302, 70}, {100019, 0},  {200011, 0},  {-1, 0},       {INT32_MIN, 0}, {INT32_MAX, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(int(rt::key_scan_code(c.code)), c.expected) << c.code;
}

}  // namespace
