/*
 * Turns a runtime key code into what the key queues see: a KeyEvent that unwraps keypad codes, an
 * optional (character, scan) pair chosen by the held modifiers, and a bare scan code. All three
 * read key_table. Codes 0 to 255 use their own row, keypad keys the row at keypad_rows plus their
 * keypad position, and extended codes 256 to 0xFFFF the row at extended_rows plus their high byte.
 * The keypad test runs before the extended test, so a keypad code always takes its keypad row.
 */
#include "runtime/input/type_ahead.h"

#include "runtime/input/key_codes.h"
#include "runtime/input/key_table.h"

namespace rt {

namespace {

// The physical keypad key (0-9, point, slash, star, minus, plus, Enter), or -1.
int keypad_position(int32_t code) {
    // Both ranges give the same positions, so a key's code in either range reaches the same table
    // row.
    if (code >= key::keypad_first && code <= key::keypad_last) return code - key::keypad_first;
    if (code >= key::keypad_off_first && code <= key::keypad_off_last) return code - key::keypad_off_first;
    return -1;
}

bool num_lock_keypad_digit(int32_t code) { return code >= key::keypad_first && code <= key::keypad_point; }

bool character_code(int32_t code) { return code >= 0 && code <= 255; }
bool extended_code(int32_t code) { return code >= 256 && code <= 0xFFFF; }

// Column priority is Alt over Ctrl over the Num Lock columns (keypad digits only) over Shift, so
// Ctrl+Shift gives the ctrl column.
int32_t delivered_code(const KeyTableRow& row, KeyModifiers held, bool num_lock_digit) {
    if (held.alt) return row.alt;
    if (held.ctrl) return row.ctrl;
    if (num_lock_digit) return held.shift ? row.num_lock_shift : row.num_lock;
    return held.shift ? row.shift : row.normal;
}

std::optional<TypedKey> typed_pair(int32_t delivered, int32_t row_scan) {
    // A 0 column means the combination types nothing.
    if (delivered == 0) return std::nullopt;
    // An extended result queues character 0 with its high byte as the scan: 0x1200 gives {0,
    // 0x12}.
    if (delivered > 255) return TypedKey{0, static_cast<uint8_t>(delivered >> 8)};
    return TypedKey{static_cast<uint8_t>(delivered), static_cast<uint8_t>(row_scan)};
}

}  // namespace

KeyEvent key_event(int32_t code) {
    const int position = keypad_position(code);
    if (position < 0) return {code, false};
    // With Num Lock on a keypad key is what its Num Lock column types; with it off, its cursor key.
    const KeyTableRow& row = key_table[keypad_rows + static_cast<size_t>(position)];
    return {code >= key::keypad_off_first ? row.normal : row.num_lock, true};
}

std::optional<TypedKey> typed_key(int32_t code, KeyModifiers held) {
    // The code that carries character 0 is folded to 0 so that it reads row 0.
    if (code == key::zero_character) code = 0;
    if (character_code(code)) {
        const KeyTableRow& row = key_table[static_cast<size_t>(code)];
        // A row with scan 0 queues its character with scan 0 whatever modifiers are held.
        if (row.scan == 0) return TypedKey{static_cast<uint8_t>(code), 0};
        return typed_pair(delivered_code(row, held, false), row.scan);
    }
    if (const int position = keypad_position(code); position >= 0) {
        const KeyTableRow& row = key_table[keypad_rows + static_cast<size_t>(position)];
        return typed_pair(delivered_code(row, held, num_lock_keypad_digit(code)), row.scan);
    }
    if (extended_code(code)) {
        const KeyTableRow& row = key_table[extended_rows + static_cast<size_t>(code >> 8)];
        // With no normal column the key queues {0, high byte} under every modifier.
        if (row.normal == 0) return TypedKey{0, static_cast<uint8_t>(code >> 8)};
        return typed_pair(delivered_code(row, held, false), row.scan);
    }
    return std::nullopt;
}

uint8_t key_scan_code(int32_t code) {
    if (code == key::zero_character) code = 0;
    if (character_code(code)) return static_cast<uint8_t>(key_table[static_cast<size_t>(code)].scan);
    if (const int position = keypad_position(code); position >= 0) {
        return static_cast<uint8_t>(key_table[keypad_rows + static_cast<size_t>(position)].scan);
    }
    if (extended_code(code)) return static_cast<uint8_t>(key_table[extended_rows + static_cast<size_t>(code >> 8)].scan);
    // Modifier and lock keys have no table row. Left and right Alt share one scan code, as do left
    // and right Ctrl.
    switch (code) {
    case key::left_shift: return 42;
    case key::right_shift: return 54;
    case key::left_alt: case key::right_alt: return 56;
    case key::left_ctrl: case key::right_ctrl: return 29;
    case key::num_lock: return 69;
    case key::caps_lock: return 58;
    case key::scroll_lock: return 70;
    // Unknown codes give scan 0.
    default: return 0;
    }
}

}  // namespace rt
