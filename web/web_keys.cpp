/*
 * Turns a KeyboardEvent.code and its modifier and lock bits into the runtime's key codes by trying
 * fixed cases in order: Pause and Scroll Lock, letters, US punctuation, control keys, the keypad,
 * keypad operators, F1 to F12, then the cursor and modifier keys. Toolkit special-key numbers are
 * turned into runtime codes by rt::special_key_code. decide_key_down builds the page's decision on
 * top of this mapping, and dialog_key maps the same codes onto a message box's keys.
 */
#include "web/web_keys.h"

#include <array>
#include <utility>

#include "runtime/input/key_codes.h"
#include "runtime/input/window_keys.h"

namespace web {

namespace {

// Only Shift picks shifted; Caps Lock is applied to letters alone.
struct PrintableKey {
    std::string_view code;
    char normal;
    char shifted;
};

// The US layout's printable keys other than the letters.
constexpr std::array<PrintableKey, 22> printable_keys{{
    {"Digit1", '1', '!'}, {"Digit2", '2', '@'}, {"Digit3", '3', '#'}, {"Digit4", '4', '$'},
    {"Digit5", '5', '%'}, {"Digit6", '6', '^'}, {"Digit7", '7', '&'}, {"Digit8", '8', '*'},
    {"Digit9", '9', '('}, {"Digit0", '0', ')'}, {"Minus", '-', '_'}, {"Equal", '=', '+'},
    {"BracketLeft", '[', '{'}, {"BracketRight", ']', '}'}, {"Backslash", '\\', '|'},
    {"Semicolon", ';', ':'}, {"Quote", '\'', '"'}, {"Backquote", '`', '~'}, {"Comma", ',', '<'},
    {"Period", '.', '>'}, {"Slash", '/', '?'}, {"Space", ' ', ' '},
}};

// The toolkit's special-key numbers, as the window reports the same keys.
constexpr std::array<std::pair<std::string_view, int>, 15> special_keys{{
    {"ArrowLeft", 100}, {"ArrowUp", 101}, {"ArrowRight", 102}, {"ArrowDown", 103},
    {"PageUp", 104}, {"PageDown", 105}, {"Home", 106}, {"End", 107}, {"Insert", 108},
    {"ShiftLeft", 112}, {"ShiftRight", 113}, {"ControlLeft", 114}, {"ControlRight", 115},
    {"AltLeft", 116}, {"AltRight", 117},
}};

// The keypad's two meanings, chosen by Num Lock and Shift.
struct KeypadKey {
    std::string_view code;
    char typed;       // with Num Lock on
    int special;      // with it off: the cursor block's key, or 0 for none the runtime takes
};

// The special numbers are those of special_keys: Numpad7 with Num Lock off gives 106, Home's
// number.
constexpr std::array<KeypadKey, 11> keypad_keys{{
    {"Numpad0", '0', 108}, {"Numpad1", '1', 107}, {"Numpad2", '2', 103}, {"Numpad3", '3', 105},
    {"Numpad4", '4', 100}, {"Numpad5", '5', 0},   {"Numpad6", '6', 102}, {"Numpad7", '7', 106},
    {"Numpad8", '8', 101}, {"Numpad9", '9', 104}, {"NumpadDecimal", '.', 0},
}};

// Operators type the same character whatever the lock and Shift states.
constexpr std::array<std::pair<std::string_view, char>, 4> keypad_operators{{
    {"NumpadDivide", '/'}, {"NumpadMultiply", '*'}, {"NumpadSubtract", '-'}, {"NumpadAdd", '+'},
}};

// A number the runtime maps to 0 yields nothing, so the key is neither sent nor kept from the
// browser.
std::optional<int32_t> special(int number) {
    const int32_t code = rt::special_key_code(number);
    if (code == 0) return std::nullopt;
    return code;
}

// F1 to F12: the toolkit's special keys 1 to 12.
int function_key_number(std::string_view code) {
    // Only "F" followed by one or two digits is read: "F10" gives 10, while "F13", "F0" and "Fx"
    // give 0, which means no function key.
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
    int number = 0;
    for (const char c : code.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= 12 ? number : 0;
}

}  // namespace

std::optional<int32_t> web_key_code(std::string_view code, WebModifiers modifiers) {
    const rt::KeyModifiers held{modifiers.shift, modifiers.ctrl, modifiers.alt};
    // Pause is checked before the tables, so with Ctrl it becomes Break.
    if (code == "Pause") return modifiers.ctrl ? rt::key::break_key : rt::key::pause;
    // Without Ctrl, Scroll Lock has no code, so the browser keeps its default.
    if (code == "ScrollLock") return modifiers.ctrl ? std::optional<int32_t>(rt::key::scroll_lock) : std::nullopt;
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        // Shift and Caps Lock cancel out: Shift with Caps Lock on gives 'a'.
        const bool capital = modifiers.shift != modifiers.caps_lock;
        const char letter = static_cast<char>(capital ? code[3] : code[3] - 'A' + 'a');
        // Ctrl+S in either case is Pause; other Ctrl or Alt letters stay plain letters.
        if (modifiers.ctrl && (letter == 's' || letter == 'S')) return rt::key::pause;
        return letter;
    }
    for (const PrintableKey& key : printable_keys) {
        if (key.code == code) return modifiers.shift ? key.shifted : key.normal;
    }
    // Unlike letters, these control keys pass Shift, Ctrl and Alt to rt::character_key_code;
    // Escape is 27 with any modifiers.
    if (code == "Enter" || code == "NumpadEnter") return rt::character_key_code('\r', held, true);
    if (code == "Tab") return rt::character_key_code('\t', held, true);
    if (code == "Backspace") return rt::character_key_code('\b', held, true);
    if (code == "Escape") return 27;
    if (code == "Delete") return rt::key::del;
    for (const KeypadKey& key : keypad_keys) {
        if (key.code != code) continue;
        // Shift turns Num Lock's meaning around, as on a PC keyboard.
        if (modifiers.num_lock != modifiers.shift) return key.typed;
        return special(key.special);
    }
    for (const auto& [name, typed] : keypad_operators) {
        if (name == code) return typed;
    }
    // A result of 0 is false here, so anything but F1 to F12 falls through.
    if (const int number = function_key_number(code)) return special(number);
    for (const auto& [name, number] : special_keys) {
        if (name == code) return special(number);
    }
    // Keys in no table, the lock keys included, give nothing.
    return std::nullopt;
}

WebKeyDecision decide_key_down(std::string_view code, WebModifiers modifiers) {
    WebKeyDecision decision;
    decision.code = web_key_code(code, modifiers);
    // Only keys with a runtime code are kept from the browser; the rest keep their default
    // actions.
    decision.keep_from_browser = decision.code.has_value();
    // Enter has a code, so Alt+Enter is kept from the browser and also switches full screen.
    decision.fullscreen = modifiers.alt && (code == "Enter" || code == "NumpadEnter");
    return decision;
}

rt::DialogKey dialog_key(std::string_view code, WebModifiers modifiers) {
    using rt::DialogKey;
    if (code == "KeyY") return DialogKey::yes;
    if (code == "KeyN") return DialogKey::no;
    if (code == "Enter" || code == "NumpadEnter" || code == "Space") return DialogKey::activate;
    if (code == "Escape") return DialogKey::cancel;
    // Shift reverses only Tab; Y and N answer whatever modifiers are held.
    if (code == "Tab") return modifiers.shift ? DialogKey::previous : DialogKey::next;
    if (code == "ArrowRight") return DialogKey::next;
    if (code == "ArrowLeft") return DialogKey::previous;
    return DialogKey::other;
}

}  // namespace web
