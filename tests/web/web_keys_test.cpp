// Browser key events (KeyboardEvent.code and the modifier and lock states) as runtime key codes:
// the codes the window gives for the same keys on a US keyboard.
#include "web/web_keys.h"

#include <gtest/gtest.h>

namespace {

// Each constant sets only the flags it names and leaves the rest false. C++ requires designators
// in member declaration order, so shift is always written before ctrl, caps_lock and num_lock.
constexpr web::WebModifiers none{};
constexpr web::WebModifiers shift{.shift = true};
constexpr web::WebModifiers ctrl{.ctrl = true};
constexpr web::WebModifiers ctrl_shift{.shift = true, .ctrl = true};
constexpr web::WebModifiers alt{.alt = true};
constexpr web::WebModifiers caps{.caps_lock = true};
constexpr web::WebModifiers caps_shift{.shift = true, .caps_lock = true};
constexpr web::WebModifiers num{.num_lock = true};
constexpr web::WebModifiers num_shift{.shift = true, .num_lock = true};

// Read as rules, these rows say that Shift and Caps Lock each flip a letter's case, so together
// they cancel (KeyA with both gives 'a'). Caps Lock leaves digits and punctuation alone. Ctrl
// gives the plain character rather than a control character, except that Ctrl+S gives the same
// 100019 as Pause. On the keypad, Shift and Num Lock likewise cancel: Numpad7 types '7' when
// exactly one of them is on, and otherwise gives 0x4700, the same code as Home.
TEST(WebKeyCode, TheWindowsCodesForTheSameKeys) {
    const struct {
        const char* code;
        web::WebModifiers modifiers;
        // An empty optional means the key yields no code. That covers unknown names (matching is
        // case-sensitive, as "Keya" and "F" show), F13, the lock and Meta keys, ContextMenu, and
        // Numpad5 or NumpadDecimal with Num Lock off.
        std::optional<int32_t> expected;
    } cases[] = {
        {"KeyA", none, 'a'},
        {"KeyA", shift, 'A'},
        {"KeyA", caps, 'A'},
        {"KeyA", caps_shift, 'a'},
        {"KeyA", alt, 'a'},
        {"KeyC", ctrl, 'c'},                 // Ctrl+letter is the letter, as the window gives it
        {"KeyC", ctrl_shift, 'C'},
        {"KeyM", ctrl, 'm'},
        {"KeyS", ctrl, 100019},               // Ctrl+S is Pause
        {"KeyS", ctrl_shift, 100019},
        {"KeyS", none, 's'},
        {"KeyZ", none, 'z'},
        {"Digit2", none, '2'},
        {"Digit2", shift, '@'},
        {"Digit2", ctrl, '2'},                // no control character for a digit
        {"Digit0", shift, ')'},
        {"Digit1", caps, '1'},                // Caps Lock changes letters only
        {"Minus", shift, '_'},
        {"Equal", none, '='},
        {"BracketLeft", ctrl, '['},           // not Escape
        {"Backslash", shift, '|'},
        {"Semicolon", shift, ':'},
        {"Quote", shift, '"'},
        {"Backquote", shift, '~'},
        {"Comma", none, ','},
        {"Period", shift, '>'},
        {"Slash", ctrl, '/'},
        {"Space", none, ' '},
        {"Space", shift, ' '},
        {"Enter", none, 13},
        {"Enter", ctrl, 13},
        {"NumpadEnter", none, 13},
        {"Tab", none, 9},
        {"Tab", shift, 9},
        {"Tab", ctrl, 9},
        {"Backspace", none, 8},
        {"Backspace", ctrl, 8},
        {"Escape", none, 27},
        {"Escape", ctrl, 27},
        {"Delete", none, 0x5300},
        {"Delete", ctrl, 0x5300},
        {"F1", none, 0x3B00},
        {"F2", none, 0x3C00},
        {"F3", none, 0x3D00},
        {"F10", none, 0x4400},
        {"F11", none, 0x8500},
        {"F12", shift, 0x8600},
        {"F13", none, std::nullopt},
        {"F", none, std::nullopt},
        {"ArrowLeft", none, 0x4B00},
        {"ArrowUp", none, 0x4800},
        {"ArrowRight", none, 0x4D00},
        {"ArrowDown", none, 0x5000},
        {"PageUp", none, 0x4900},
        {"PageDown", none, 0x5100},
        {"Home", none, 0x4700},
        {"End", none, 0x4F00},
        {"Insert", none, 0x5200},
        {"Numpad7", num, '7'},                // the keypad types with Num Lock on ...
        {"Numpad0", num, '0'},
        {"NumpadDecimal", num, '.'},
        {"Numpad7", none, 0x4700},            // ... and is the cursor block with it off
        {"Numpad8", none, 0x4800},
        {"Numpad9", none, 0x4900},
        {"Numpad4", none, 0x4B00},
        {"Numpad6", none, 0x4D00},
        {"Numpad1", none, 0x4F00},
        {"Numpad2", none, 0x5000},
        {"Numpad3", none, 0x5100},
        {"Numpad0", none, 0x5200},
        {"Numpad7", num_shift, 0x4700},       // Shift turns Num Lock around
        {"Numpad7", shift, '7'},
        {"Numpad5", none, std::nullopt},      // the centre key and Delete, as the window: nothing
        {"NumpadDecimal", none, std::nullopt},
        {"NumpadDivide", none, '/'},
        {"NumpadMultiply", num, '*'},
        {"NumpadSubtract", none, '-'},
        {"NumpadAdd", ctrl, '+'},
        {"ShiftLeft", none, 100304},
        {"ShiftRight", shift, 100303},
        {"ControlLeft", ctrl, 100306},
        {"ControlRight", none, 100305},
        {"AltLeft", alt, 100308},
        {"AltRight", none, 100307},
        {"Pause", none, 100019},
        {"Pause", ctrl, 100318},              // Ctrl+Pause is Break
        {"ScrollLock", none, std::nullopt},   // the lock keys come from their states ...
        {"ScrollLock", ctrl, 100302},         // ... but Ctrl+Scroll Lock is a key: Break
        {"NumLock", none, std::nullopt},
        {"CapsLock", none, std::nullopt},
        {"MetaLeft", none, std::nullopt},
        {"ContextMenu", none, std::nullopt},
        {"", none, std::nullopt},
        {"Keya", none, std::nullopt},
    };
    // A failing row does not stop the rest, since EXPECT_EQ, unlike ASSERT_EQ, does not return
    // from the test.
    for (const auto& c : cases) {
        // Streaming the code names the failing row, since many rows share an expected value.
        EXPECT_EQ(web::web_key_code(c.code, c.modifiers), c.expected) << c.code;
    }
}

// decide_key_down gives a three-part WebKeyDecision. In these rows the second part is true exactly
// when the first holds a code. The third is true only for Enter or NumpadEnter with Alt, which
// still carry code 13. F5 and Ctrl+R are among the keys that get a code.
TEST(DecideKeyDown, KeysWithACodeAreKeptFromTheBrowserAndAltEnterIsFullScreen) {
    const struct {
        const char* code;
        web::WebModifiers modifiers;
        // EXPECT_EQ compares whole decisions, so WebKeyDecision needs an equality operator.
        web::WebKeyDecision expected;
    } cases[] = {
        {"Tab", none, {9, true, false}},
        {"Backspace", none, {8, true, false}},
        {"F5", none, {0x3F00, true, false}},
        {"KeyR", ctrl, {'r', true, false}},
        {"AltLeft", alt, {100308, true, false}},
        {"Enter", alt, {13, true, true}},
        {"NumpadEnter", alt, {13, true, true}},
        {"Enter", none, {13, true, false}},
        {"MetaLeft", none, {std::nullopt, false, false}},
        {"CapsLock", none, {std::nullopt, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(web::decide_key_down(c.code, c.modifiers), c.expected) << c.code;
    }
}

}  // namespace

namespace {

// dialog_key turns a key into a message box action. Y and N answer regardless of Shift. Enter,
// NumpadEnter and Space activate, and Escape cancels. Tab and ArrowRight move forward, while
// Shift+Tab and ArrowLeft move back. Any other key, a lone Shift included, is other.
TEST(DialogKey, TheMessageBoxKeys) {
    using rt::DialogKey;
    const struct {
        const char* code;
        web::WebModifiers modifiers;
        DialogKey expected;
    } cases[] = {
        {"KeyY", none, DialogKey::yes},         {"KeyY", shift, DialogKey::yes},
        {"KeyN", none, DialogKey::no},          {"Enter", none, DialogKey::activate},
        {"NumpadEnter", none, DialogKey::activate}, {"Space", none, DialogKey::activate},
        {"Escape", none, DialogKey::cancel},    {"Tab", none, DialogKey::next},
        {"Tab", shift, DialogKey::previous},    {"ArrowRight", none, DialogKey::next},
        {"ArrowLeft", none, DialogKey::previous}, {"KeyA", none, DialogKey::other},
        {"ShiftLeft", shift, DialogKey::other},
    };
    for (const auto& c : cases) EXPECT_EQ(web::dialog_key(c.code, c.modifiers), c.expected) << c.code;
}

}  // namespace
