/*
 * Builds at compile time the one key_table that maps characters, extended keys and physical keypad
 * keys to their BIOS scan code and the codes they deliver. Three short tables list the keys by
 * kind: us_layout by the two characters each key types, the others as finished rows that carry
 * their own id. build_key_table numbers every row, spreads us_layout over the character rows, then
 * copies the finished rows in by id. Rows that no table touches keep scan 0 and deliver 0 in every
 * combination.
 */
#include "runtime/input/key_table.h"

namespace rt {

namespace {

// The keys that type printable characters. Ctrl and Alt deliver the same code from both
// characters of a key.
struct CharacterKey {
    char normal;
    char shifted;
    int32_t scan;
    // A Ctrl or Alt value of 0 means that combination types nothing. A value of 256 or more is an
    // extended code: 0x0300 is character 0 with scan code 3.
    int32_t ctrl;
    int32_t alt;
};

// Each entry fills two rows. For letters, Ctrl gives the alphabet position ('a' 1, 'q' 17) and Alt
// gives scan times 256 ('a' has scan 30, so Alt is 0x1E00). The digit row's Alt codes run from
// 0x7800 up instead. Space types a space with or without Shift and has no Alt code.
constexpr CharacterKey us_layout[] = {
    // normal shifted scan  Ctrl    Alt
    {'`', '~',   41, 0,      0x2900},
    {'1', '!',    2, 0,      0x7800},
    {'2', '@',    3, 0x0300, 0x7900},
    {'3', '#',    4, 0,      0x7A00},
    {'4', '$',    5, 0,      0x7B00},
    {'5', '%',    6, 0,      0x7C00},
    {'6', '^',    7, 30,     0x7D00},
    {'7', '&',    8, 0,      0x7E00},
    {'8', '*',    9, 0,      0x7F00},
    {'9', '(',   10, 0,      0x8000},
    {'0', ')',   11, 0,      0x8100},
    {'-', '_',   12, 31,     0x8200},
    {'=', '+',   13, 0,      0x8300},
    {'q', 'Q',   16, 17,     0x1000},
    {'w', 'W',   17, 23,     0x1100},
    {'e', 'E',   18, 5,      0x1200},
    {'r', 'R',   19, 18,     0x1300},
    {'t', 'T',   20, 20,     0x1400},
    {'y', 'Y',   21, 25,     0x1500},
    {'u', 'U',   22, 21,     0x1600},
    {'i', 'I',   23, 9,      0x1700},
    {'o', 'O',   24, 15,     0x1800},
    {'p', 'P',   25, 16,     0x1900},
    {'[', '{',   26, 27,     0x1A00},
    {']', '}',   27, 29,     0x1B00},
    {'a', 'A',   30, 1,      0x1E00},
    {'s', 'S',   31, 19,     0x1F00},
    {'d', 'D',   32, 4,      0x2000},
    {'f', 'F',   33, 6,      0x2100},
    {'g', 'G',   34, 7,      0x2200},
    {'h', 'H',   35, 8,      0x2300},
    {'j', 'J',   36, 10,     0x2400},
    {'k', 'K',   37, 11,     0x2500},
    {'l', 'L',   38, 12,     0x2600},
    {';', ':',   39, 0,      0x2700},
    {'\'', '"',  40, 0,      0x2800},
    {'\\', '|',  43, 28,     0x2B00},
    {'z', 'Z',   44, 26,     0x2C00},
    {'x', 'X',   45, 24,     0x2D00},
    {'c', 'C',   46, 3,      0x2E00},
    {'v', 'V',   47, 22,     0x2F00},
    {'b', 'B',   48, 2,      0x3000},
    {'n', 'N',   49, 14,     0x3100},
    {'m', 'M',   50, 13,     0x3200},
    {',', '<',   51, 0,      0x3300},
    {'.', '>',   52, 0,      0x3400},
    {'/', '?',   53, 0,      0x3500},
    {' ', ' ',   57, 32,     0},
};

// Control characters that have a key of their own.
constexpr KeyTableRow control_keys[] = {
    // id  scan  normal  Shift   Ctrl    Alt
    {8,    14,   8,      8,      127,    0x0E00},  // Backspace
    {9,    15,   9,      0x0F00, 0x9400, 0},       // Tab
    {13,   28,   13,     13,     10,     0},       // Enter
    {27,   1,    27,     27,     27,     0},       // Esc
};

// Each row id is 256 plus the high byte of the key's normal code: F1 delivers 0x3B00, so its id is
// 256 + 0x3B = 315. F11 and F12 deliver 0x8500 and 0x8600, so their rows are 389 and 390, although
// their scan fields are 87 and 88.
constexpr KeyTableRow extended_keys[] = {
    // id   scan  normal  Shift   Ctrl    Alt
    {315,   59,   0x3B00, 0x5400, 0x5E00, 0x6800},  // F1
    {316,   60,   0x3C00, 0x5500, 0x5F00, 0x6900},  // F2
    {317,   61,   0x3D00, 0x5600, 0x6000, 0x6A00},  // F3
    {318,   62,   0x3E00, 0x5700, 0x6100, 0x6B00},  // F4
    {319,   63,   0x3F00, 0x5800, 0x6200, 0x6C00},  // F5
    {320,   64,   0x4000, 0x5900, 0x6300, 0x6D00},  // F6
    {321,   65,   0x4100, 0x5A00, 0x6400, 0x6E00},  // F7
    {322,   66,   0x4200, 0x5B00, 0x6500, 0x6F00},  // F8
    {323,   67,   0x4300, 0x5C00, 0x6600, 0x7000},  // F9
    {324,   68,   0x4400, 0x5D00, 0x6700, 0x7100},  // F10
    {327,   71,   0x4700, 0x4700, 0x7700, 0x9700},  // Home
    {328,   72,   0x4800, 0x4800, 0x8D00, 0x9800},  // Up
    {329,   73,   0x4900, 0x4900, 0x8400, 0x9900},  // Page Up
    {331,   75,   0x4B00, 0x4B00, 0x7300, 0x9B00},  // Left
    {333,   77,   0x4D00, 0x4D00, 0x7400, 0x9D00},  // Right
    {335,   79,   0x4F00, 0x4F00, 0x7500, 0x9F00},  // End
    {336,   80,   0x5000, 0x5000, 0x9100, 0xA000},  // Down
    {337,   81,   0x5100, 0x5100, 0x7600, 0xA100},  // Page Down
    {338,   82,   0x5200, 0x5200, 0x9200, 0xA200},  // Insert
    {339,   83,   0x5300, 0x5300, 0x9300, 0xA300},  // Delete
    {389,   87,   0x8500, 0x8500, 0x8900, 0x8B00},  // F11
    {390,   88,   0x8600, 0x8600, 0x8A00, 0x8C00},  // F12
};

// With Num Lock off, a keypad key delivers its extended code and Shift gives the digit; Num Lock
// swaps the two. So 7/Home gives 0x4700, gives 55 with Shift, 55 with Num Lock, and 0x4700 with
// both. The operator keys and Enter give their character in all four states.
constexpr KeyTableRow keypad_keys[] = {
    // id   scan  normal  Shift   Ctrl    Alt     Num Lock  Num Lock + Shift
    {512,   82,   0x5200, 48,     0x9200, 0,      48,       0x5200},  // 0/Ins
    {513,   79,   0x4F00, 49,     0x7500, 0,      49,       0x4F00},  // 1/End
    {514,   80,   0x5000, 50,     0x9100, 0,      50,       0x5000},  // 2/Down
    {515,   81,   0x5100, 51,     0x7600, 0,      51,       0x5100},  // 3/PgDn
    {516,   75,   0x4B00, 52,     0x7300, 0,      52,       0x4B00},  // 4/Left
    {517,   76,   0x4C00, 53,     0x8F00, 0,      53,       0x4C00},  // 5
    {518,   77,   0x4D00, 54,     0x7400, 0,      54,       0x4D00},  // 6/Right
    {519,   71,   0x4700, 55,     0x7700, 0,      55,       0x4700},  // 7/Home
    {520,   72,   0x4800, 56,     0x8D00, 0,      56,       0x4800},  // 8/Up
    {521,   73,   0x4900, 57,     0x8400, 0,      57,       0x4900},  // 9/PgUp
    {522,   83,   0x5300, 46,     0x9300, 0,      46,       0x5300},  // point/Del
    {523,   53,   47,     47,     0x9500, 0xA400, 47,       47},      // slash
    {524,   55,   42,     42,     0x9600, 0x3700, 42,       42},      // star
    {525,   74,   45,     45,     0x8E00, 0x4A00, 45,       45},      // minus
    {526,   78,   43,     43,     0x9000, 0x4E00, 43,       43},      // plus
    {527,   28,   13,     13,     10,     0xA600, 13,       13},      // Enter
};

constexpr std::array<KeyTableRow, key_table_size> build_key_table() {
    std::array<KeyTableRow, key_table_size> table{};
    // Every row starts with key_id equal to its index and all codes 0, so rows no table lists keep
    // key_id = row.
    for (size_t row = 0; row < key_table_size; ++row) table[row].key_id = static_cast<int32_t>(row);
    for (const CharacterKey& key : us_layout) {
        for (const char character : {key.normal, key.shifted}) {
            const auto row = static_cast<unsigned char>(character);
            const auto small = static_cast<unsigned char>(key.normal);
            // Each character's row delivers that character both without Shift and with it. For
            // letters, key_id is the small letter: 'A' (65) gets key_id 97, scan 30, Ctrl 1 and
            // Alt 0x1E00. A non-letter such as '!' keeps key_id 33.
            table[row] = {small >= 'a' && small <= 'z' ? small : row, key.scan, row, row, key.ctrl, key.alt, 0, 0};
        }
    }
    // The finished rows go in after the layout, each at the index its own key_id gives. None of
    // those indexes is a character that us_layout writes.
    for (const KeyTableRow& row : control_keys) table[static_cast<size_t>(row.key_id)] = row;
    for (const KeyTableRow& row : extended_keys) table[static_cast<size_t>(row.key_id)] = row;
    for (const KeyTableRow& row : keypad_keys) table[static_cast<size_t>(row.key_id)] = row;
    return table;
}

}  // namespace

// Because it is constexpr, the table is complete before any code runs, so no start-up step fills
// it.
constexpr std::array<KeyTableRow, key_table_size> key_table = build_key_table();

}  // namespace rt
