#pragma once
// The BIOS keyboard codes of a US-layout PC keyboard: for every key, its scan code and what it
// delivers to the type-ahead buffer alone, with Shift, Ctrl or Alt, and (keypad) with Num Lock.
#include <array>
#include <cstddef>
#include <cstdint>

namespace rt {

// A delivered code is a character (below 256), an extended code (scan code times 256: character
// 0 and that scan code), or 0 when the combination types nothing.
struct KeyTableRow {
    int32_t key_id;          // the row, but capital letters carry their small letter's
    int32_t scan;            // BIOS scan code, 0 for characters no key types
    int32_t normal;
    int32_t shift;
    int32_t ctrl;
    int32_t alt;
    int32_t num_lock = 0;        // keypad rows: with Num Lock on
    int32_t num_lock_shift = 0;  // keypad rows: with Num Lock on and Shift held
};

// Rows 0-255 by character, 256-511 by 256 + the scan code of an extended key, 512-527 by the
// physical keypad key (0-9, point, slash, star, minus, plus, Enter).
constexpr size_t key_table_size = 528;
constexpr size_t extended_rows = 256;
constexpr size_t keypad_rows = 512;

extern const std::array<KeyTableRow, key_table_size> key_table;

}  // namespace rt
