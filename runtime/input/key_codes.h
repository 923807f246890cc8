#pragma once
// Runtime key codes that the key-press handling names: one integer per key.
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
