#pragma once
// _KEYDOWN answers for a key wherever it is: a character or extended code also asks after the
// numeric keypad key that delivers it.
#include <cstdint>

namespace rt {

// The keypad code that delivers the same key as code, or 0 when there is none: the digits, Enter
// and * + - . / for the keypad with Num Lock on (100256-100271); Home, Up, Page Up, Left, centre,
// Right, End, Down, Page Down, Insert and Delete for the keypad with Num Lock off (200000-200010).
constexpr int32_t keypad_twin(int32_t code) {
    if (code >= '0' && code <= '9') return 100256 + (code - '0');
    switch (code) {
    case 13: return 100271;
    case '*': return 100268;
    case '+': return 100270;
    case '-': return 100269;
    case '.': return 100266;
    case '/': return 100267;
    case 0x4700: return 200007;  // Home
    case 0x4800: return 200008;  // Up
    case 0x4900: return 200009;  // Page Up
    case 0x4B00: return 200004;  // Left
    case 0x4C00: return 200005;  // centre
    case 0x4D00: return 200006;  // Right
    case 0x4F00: return 200001;  // End
    case 0x5000: return 200002;  // Down
    case 0x5100: return 200003;  // Page Down
    case 0x5200: return 200000;  // Insert
    case 0x5300: return 200010;  // Delete
    default: return 0;
    }
}

}  // namespace rt
