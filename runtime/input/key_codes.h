#pragma once
// Runtime key codes that key intake names: one integer per key. Characters are their own code
// (1-255), extended keys their BIOS scan code times 256, everything else lies above 65535.
#include <cstdint>

namespace rt::key {

// Character 0 is carried as this code, so that 0 can mean "no key".
constexpr int32_t zero_character = 200013;

constexpr int32_t right_shift = 100303;
constexpr int32_t left_shift = 100304;
constexpr int32_t right_ctrl = 100305;
constexpr int32_t left_ctrl = 100306;
constexpr int32_t right_alt = 100307;
constexpr int32_t left_alt = 100308;

constexpr int32_t num_lock = 100300;
constexpr int32_t caps_lock = 100301;
constexpr int32_t scroll_lock = 100302;

constexpr int32_t pause = 100019;
// The system's Ctrl+Pause.
constexpr int32_t break_key = 100318;
// Takes part in the Break test with Ctrl held, though no key intake produces it.
constexpr int32_t ctrl_break_alternative = 100296;
// Shown in a keyboard flag byte, though no key intake produces it.
constexpr int32_t flag_key_100317 = 100317;

// Pseudo-keys held while the Scroll Lock state and the Insert state are on.
constexpr int32_t scroll_lock_state = 200011;
constexpr int32_t insert_state = 200012;

// The numeric keypad: 0-9, point, slash, star, minus, plus, Enter with Num Lock on ...
constexpr int32_t keypad_first = 100256;
constexpr int32_t keypad_point = 100266;
constexpr int32_t keypad_last = 100271;
// ... and Insert, End, Down, Page Down, Left, centre, Right, Home, Up, Page Up, Delete with it off.
constexpr int32_t keypad_off_first = 200000;
constexpr int32_t keypad_off_last = 200010;

// Extended keys are their BIOS scan code times 256.
constexpr int32_t f1 = 0x3B00;
constexpr int32_t f11 = 0x8500;
constexpr int32_t f12 = 0x8600;
constexpr int32_t up = 0x4800;
constexpr int32_t down = 0x5000;
constexpr int32_t left = 0x4B00;
constexpr int32_t right = 0x4D00;
constexpr int32_t home = 0x4700;
constexpr int32_t end = 0x4F00;
constexpr int32_t page_up = 0x4900;
constexpr int32_t page_down = 0x5100;
constexpr int32_t insert = 0x5200;
constexpr int32_t del = 0x5300;

}  // namespace rt::key
