// The key table against the PC BIOS codes of a US keyboard: the printable characters by the rules
// for their Ctrl and Alt codes, the control keys, every extended and keypad row.
#include "runtime/input/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using rt::key_table;

// The US layout, row by row: the unshifted and shifted characters of each key and its scan code.
struct LayoutRow {
    // Index-aligned with shifted: the key at position i types normal[i] unshifted and shifted[i]
    // with Shift, so both strings of a row must have the same length.
    std::string normal;
    std::string shifted;
    // Scan code of the row's first key; the keys after it count up by one, so in the first row '='
    // at position 11 gets 2 + 11 = 13.
    int first_scan;
};

// Four rows of 12, 12, 12 and 11 keys; with the space bar that makes 48 keys, and 47 pairs plus
// the space give the 95 characters the first test counts.
const LayoutRow layout[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
};

struct CharacterKey {
    char normal, shifted;
    int scan;
};

// Flattens the layout into one entry per key; the space bar is appended by hand because it has no
// row, and it types a space with or without Shift.
std::vector<CharacterKey> us_keys() {
    std::vector<CharacterKey> keys;
    for (const LayoutRow& row : layout) {
        for (size_t i = 0; i < row.normal.size(); ++i) keys.push_back({row.normal[i], row.shifted[i], row.first_scan + int(i)});
    }
    keys.push_back({' ', ' ', 57});
    return keys;
}

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Ctrl codes are derived from the unshifted character, so 'C' and 'c' both get 'c' - 'a' + 1 = 3,
// and '^' gets the code of '6', 30. A 0 result means Ctrl with that key types nothing.
int expected_ctrl(const CharacterKey& key) {
    if (letter(key.normal)) return key.normal - 'a' + 1;
    switch (key.normal) {
    case '[': return 27;
    case '\\': return 28;
    case ']': return 29;
    case '6': return 30;
    case '-': return 31;
    // Ctrl+2 has no character: it is expected as the code 0x0300, character 0 with 3 in the high
    // byte.
    case '2': return 0x0300;
    case ' ': return 32;
    default: return 0;
    }
}

// Digits 1 to 9 count up from 0x7800 one step of 0x100 each, so '9' and its shifted '(' get 0x7800
// + 8 * 0x100 = 0x8000. Every other key but 0, -, = and space gets its scan code in the high byte,
// 'a' giving 30 * 256 = 0x1E00.
int expected_alt(const CharacterKey& key) {
    if (key.normal >= '1' && key.normal <= '9') return 0x7800 + (key.normal - '1') * 0x100;
    switch (key.normal) {
    case '0': return 0x8100;
    case '-': return 0x8200;
    case '=': return 0x8300;
    case ' ': return 0;
    default: return key.scan * 256;  // letters and punctuation
    }
}

// Checks all eight fields of one row, with the row number in each failure message; num_lock and
// num_lock_shift default to 0 because only the keypad rows use them.
void expect_row(size_t row, int id, int scan, int normal, int shift, int ctrl, int alt, int num_lock = 0,
                int num_lock_shift = 0) {
    const rt::KeyTableRow& r = key_table[row];
    EXPECT_EQ(r.key_id, id) << "row " << row;
    EXPECT_EQ(r.scan, scan) << "row " << row;
    EXPECT_EQ(r.normal, normal) << "row " << row;
    EXPECT_EQ(r.shift, shift) << "row " << row;
    EXPECT_EQ(r.ctrl, ctrl) << "row " << row;
    EXPECT_EQ(r.alt, alt) << "row " << row;
    EXPECT_EQ(r.num_lock, num_lock) << "row " << row;
    EXPECT_EQ(r.num_lock_shift, num_lock_shift) << "row " << row;
}

TEST(KeyTable, PrintableCharactersTheirKeysScanCodesCtrlAndAlt) {
    std::set<int> seen;
    for (const CharacterKey& key : us_keys()) {
        for (const char c : {key.normal, key.shifted}) {
            const auto row = static_cast<unsigned char>(c);
            // Upper-case letters share the key id of their lower-case letter, so row 'A' must
            // carry 'a'; every other row carries its own index.
            const int id = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : row;
            // Both the unshifted and the shifted character of a key must have the key's scan code
            // and its Ctrl and Alt codes, and type themselves with and without Shift.
            expect_row(row, id, key.scan, row, row, expected_ctrl(key), expected_alt(key));
            seen.insert(row);
        }
    }
    // Space through tilde is 32 to 126, 95 characters, so a layout typo that repeats or drops a
    // character fails here.
    EXPECT_EQ(seen.size(), 95u) << "every character from space to tilde has its key";
    // Spot checks typed straight from the BIOS tables.
    EXPECT_EQ(key_table['a'].scan, 30);
    EXPECT_EQ(key_table['"'].scan, 40);
    EXPECT_EQ(key_table['!'].scan, 2);
    EXPECT_EQ(key_table['C'].ctrl, 3);
    EXPECT_EQ(key_table['@'].ctrl, 0x0300);
    EXPECT_EQ(key_table['^'].ctrl, 30);
    EXPECT_EQ(key_table['_'].alt, 0x8200);
    EXPECT_EQ(key_table['('].alt, 0x8000);
    EXPECT_EQ(key_table[')'].alt, 0x8100);
    EXPECT_EQ(key_table['+'].alt, 0x8300);
    EXPECT_EQ(key_table['8'].ctrl, 0) << "Ctrl+8 types nothing";
}

TEST(KeyTable, ControlKeysAndCharactersNoKeyTypes) {
    // Tab with Shift and Ctrl gives codes with only a high byte, while Enter with Ctrl becomes
    // line feed 10 and Backspace with Ctrl becomes 127.
    expect_row(8, 8, 14, 8, 8, 127, 0x0E00);        // Backspace
    expect_row(9, 9, 15, 9, 0x0F00, 0x9400, 0);     // Tab
    expect_row(13, 13, 28, 13, 13, 10, 0);          // Enter
    expect_row(27, 27, 1, 27, 27, 27, 0);           // Esc
    // Every row below 256 outside the four control keys and the printable range must be empty
    // except for its key id, which equals the row number.
    for (int row = 0; row < 256; ++row) {
        if (row == 8 || row == 9 || row == 13 || row == 27 || (row >= 32 && row <= 126)) continue;
        expect_row(static_cast<size_t>(row), row, 0, 0, 0, 0, 0);
    }
}

TEST(KeyTable, ExtendedRows) {
    // Rows go by the key's code divided by 256, which for F11 and F12 is not their scan code.
    struct Extended {
        int row, scan, normal, shift, ctrl, alt;
    };
    std::vector<Extended> rows;
    // F1 at 0x3B00 lands in row 256 + 0x3B = 315; each further key adds one row, one scan code and
    // 0x100 to every code.
    for (int n = 0; n < 10; ++n) {  // F1-F10
        rows.push_back({315 + n, 59 + n, 0x3B00 + n * 0x100, 0x5400 + n * 0x100, 0x5E00 + n * 0x100, 0x6800 + n * 0x100});
    }
    const Extended cursor[] = {
        {327, 71, 0x4700, 0x4700, 0x7700, 0x9700},  // Home
        {328, 72, 0x4800, 0x4800, 0x8D00, 0x9800},  // Up
        {329, 73, 0x4900, 0x4900, 0x8400, 0x9900},  // Page Up
        {331, 75, 0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
        {333, 77, 0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
        {335, 79, 0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
        {336, 80, 0x5000, 0x5000, 0x9100, 0xA000},  // Down
        {337, 81, 0x5100, 0x5100, 0x7600, 0xA100},  // Page Down
        {338, 82, 0x5200, 0x5200, 0x9200, 0xA200},  // Insert
        {339, 83, 0x5300, 0x5300, 0x9300, 0xA300},  // Delete
        {389, 87, 0x8500, 0x8500, 0x8900, 0x8B00},  // F11
        {390, 88, 0x8600, 0x8600, 0x8A00, 0x8C00},  // F12
    };
    rows.insert(rows.end(), std::begin(cursor), std::end(cursor));
    std::set<int> listed;
    for (const Extended& e : rows) {
        expect_row(static_cast<size_t>(e.row), e.row, e.scan, e.normal, e.shift, e.ctrl, e.alt);
        listed.insert(e.row);
    }
    // 22 = 10 function keys + 12 cursor and F11/F12 rows, so a duplicate row number in the tables
    // fails here.
    EXPECT_EQ(listed.size(), 22u);
    // Rows of this range that neither table lists, such as 330 and 332, must be empty.
    for (int row = 256; row < 512; ++row) {
        if (!listed.count(row)) expect_row(static_cast<size_t>(row), row, 0, 0, 0, 0, 0);
    }
}

TEST(KeyTable, KeypadRows) {
    struct Keypad {
        int scan, normal, shift, ctrl, alt, num_lock, num_lock_shift;
    };
    // Rows 512 onward in this order. The digit keys type the extended code normally and the digit
    // with Shift, and with Num Lock the other way round; the operator keys and Enter type the same
    // character in every case.
    const Keypad rows[] = {
        {82, 0x5200, 48, 0x9200, 0, 48, 0x5200},      // 0/Ins
        {79, 0x4F00, 49, 0x7500, 0, 49, 0x4F00},      // 1/End
        {80, 0x5000, 50, 0x9100, 0, 50, 0x5000},      // 2/Down
        {81, 0x5100, 51, 0x7600, 0, 51, 0x5100},      // 3/PgDn
        {75, 0x4B00, 52, 0x7300, 0, 52, 0x4B00},      // 4/Left
        {76, 0x4C00, 53, 0x8F00, 0, 53, 0x4C00},      // 5
        {77, 0x4D00, 54, 0x7400, 0, 54, 0x4D00},      // 6/Right
        {71, 0x4700, 55, 0x7700, 0, 55, 0x4700},      // 7/Home
        {72, 0x4800, 56, 0x8D00, 0, 56, 0x4800},      // 8/Up
        {73, 0x4900, 57, 0x8400, 0, 57, 0x4900},      // 9/PgUp
        {83, 0x5300, 46, 0x9300, 0, 46, 0x5300},      // point/Del
        {53, 47, 47, 0x9500, 0xA400, 47, 47},         // slash
        {55, 42, 42, 0x9600, 0x3700, 42, 42},         // star
        {74, 45, 45, 0x8E00, 0x4A00, 45, 45},         // minus
        {78, 43, 43, 0x9000, 0x4E00, 43, 43},         // plus
        {28, 13, 13, 10, 0xA600, 13, 13},             // Enter
    };
    // 512 + 16 keypad rows; stopping here keeps the loop below from indexing past the end of the
    // table.
    ASSERT_EQ(rt::key_table_size, 528u);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Keypad& k = rows[i];
        expect_row(512 + i, 512 + int(i), k.scan, k.normal, k.shift, k.ctrl, k.alt, k.num_lock, k.num_lock_shift);
    }
}

}  // namespace
