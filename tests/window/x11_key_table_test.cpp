// Real X key events through translation and key intake: every key of a US-layout keyboard under
// no modifier, Shift, Ctrl, Alt and their pairs, as XLookupString reported them on an X server
// (data/x_us_keys.tsv, made by tools/x_key_table.cpp), must queue what the PC keyboard's BIOS
// codes give for that key and column. The expected pairs come from a model of the US keyboard
// below, not from the runtime's key table.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "window/x11_key_events.h"
#include "window/x11_keys.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/key_stores.h"
#include "support/key_stores_reset.h"
#include "support/runtime_reset.h"

// After the test framework, which has a None of its own.
#include <X11/X.h>

namespace {

using Pair = std::pair<int, int>;

constexpr int32_t left_shift = 100304, left_ctrl = 100306, left_alt = 100308;

struct Row {
    unsigned int keycode;
    std::string modifiers;
    unsigned long keysym;
    std::string text;
};

unsigned int state_of(const std::string& modifiers) {
    unsigned int state = 0;
    if (modifiers.find("shift") != std::string::npos) state |= ShiftMask;
    if (modifiers.find("ctrl") != std::string::npos) state |= ControlMask;
    if (modifiers.find("alt") != std::string::npos) state |= Mod1Mask;
    return state;
}

std::vector<Row> read_rows() {
    std::vector<Row> rows;
    std::ifstream file(MARROWGATE_TEST_DATA "/x_us_keys.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Row row;
        std::string keysym, text;
        fields >> row.keycode >> row.modifiers >> keysym >> text;
        row.keysym = std::stoul(keysym, nullptr, 16);
        if (text != "-") {
            for (size_t i = 0; i + 1 < text.size(); i += 2) row.text += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
        }
        rows.push_back(row);
    }
    return rows;
}

const Row* find_row(const std::vector<Row>& rows, unsigned int keycode, const std::string& modifiers) {
    for (const Row& row : rows) {
        if (row.keycode == keycode && row.modifiers == modifiers) return &row;
    }
    return nullptr;
}

// The PC keyboard's BIOS codes for one key: the pair queued under no modifier, Shift, Ctrl and
// Alt (Alt wins over Ctrl, Ctrl over Shift). Nothing where the key types nothing.
struct PcKey {
    std::array<std::optional<Pair>, 4> columns;  // normal, shift, ctrl, alt
};

// The US main block, evdev keycode = BIOS scan code + 8: the characters of each key.
const struct {
    int scan;
    char normal, shifted;
} us_characters[] = {
    {2, '1', '!'},  {3, '2', '@'},  {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},  {7, '6', '^'},
    {8, '7', '&'},  {9, '8', '*'},  {10, '9', '('}, {11, '0', ')'}, {12, '-', '_'}, {13, '=', '+'},
    {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'}, {19, 'r', 'R'}, {20, 't', 'T'}, {21, 'y', 'Y'},
    {22, 'u', 'U'}, {23, 'i', 'I'}, {24, 'o', 'O'}, {25, 'p', 'P'}, {26, '[', '{'}, {27, ']', '}'},
    {30, 'a', 'A'}, {31, 's', 'S'}, {32, 'd', 'D'}, {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'}, {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'}, {41, '`', '~'},
    {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'}, {47, 'v', 'V'}, {48, 'b', 'B'},
    {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'}, {52, '.', '>'}, {53, '/', '?'}, {57, ' ', ' '},
};

PcKey character_key(int scan, char normal, char shifted) {
    PcKey key;
    key.columns[0] = Pair{normal, scan};
    key.columns[1] = Pair{shifted, scan};
    // Ctrl: letters 1-26 and the few punctuation keys with a control code.
    if (normal >= 'a' && normal <= 'z') key.columns[2] = Pair{normal - 'a' + 1, scan};
    const std::map<char, int> ctrl_codes = {{'[', 27}, {'\\', 28}, {']', 29}, {'6', 30}, {'-', 31}, {' ', 32}};
    if (const auto it = ctrl_codes.find(normal); it != ctrl_codes.end()) key.columns[2] = Pair{it->second, scan};
    if (normal == '2') key.columns[2] = Pair{0, 3};
    // Alt: the digit row's own codes 0x78-0x83, the scan code for letters and punctuation.
    if (scan >= 2 && scan <= 13) {
        key.columns[3] = Pair{0, 0x78 + scan - 2};
    } else if (normal != ' ') {
        key.columns[3] = Pair{0, scan};
    }
    return key;
}

PcKey extended_key(int normal, int shift, int ctrl, int alt) {
    return PcKey{{Pair{0, normal}, Pair{0, shift}, Pair{0, ctrl}, Pair{0, alt}}};
}

std::map<unsigned int, PcKey> us_keyboard() {
    std::map<unsigned int, PcKey> keys;
    for (const auto& c : us_characters) keys[c.scan + 8] = character_key(c.scan, c.normal, c.shifted);
    keys[9] = PcKey{{Pair{27, 1}, Pair{27, 1}, Pair{27, 1}, std::nullopt}};             // Escape
    keys[22] = PcKey{{Pair{8, 14}, Pair{8, 14}, Pair{127, 14}, Pair{0, 14}}};           // Backspace
    keys[23] = PcKey{{Pair{9, 15}, Pair{0, 15}, Pair{0, 0x94}, std::nullopt}};          // Tab
    keys[36] = PcKey{{Pair{13, 28}, Pair{13, 28}, Pair{10, 28}, std::nullopt}};         // Enter
    for (int n = 0; n < 10; ++n) keys[67 + n] = extended_key(0x3B + n, 0x54 + n, 0x5E + n, 0x68 + n);  // F1-F10
    keys[95] = extended_key(0x85, 0x85, 0x89, 0x8B);                                    // F11
    keys[96] = extended_key(0x86, 0x86, 0x8A, 0x8C);                                    // F12
    keys[110] = extended_key(0x47, 0x47, 0x77, 0x97);                                   // Home
    keys[111] = extended_key(0x48, 0x48, 0x8D, 0x98);                                   // Up
    keys[112] = extended_key(0x49, 0x49, 0x84, 0x99);                                   // Page Up
    keys[113] = extended_key(0x4B, 0x4B, 0x73, 0x9B);                                   // Left
    keys[114] = extended_key(0x4D, 0x4D, 0x74, 0x9D);                                   // Right
    keys[115] = extended_key(0x4F, 0x4F, 0x75, 0x9F);                                   // End
    keys[116] = extended_key(0x50, 0x50, 0x91, 0xA0);                                   // Down
    keys[117] = extended_key(0x51, 0x51, 0x76, 0xA1);                                   // Page Down
    keys[118] = extended_key(0x52, 0x52, 0x92, 0xA2);                                   // Insert
    keys[119] = extended_key(0x53, 0x53, 0x93, 0xA3);                                   // Delete
    return keys;
}

// The modifier keys: what each reports to _KEYHIT, whatever X calls it under other modifiers.
const std::map<unsigned int, int32_t> modifier_keys = {
    {50, 100304}, {62, 100303}, {37, 100306}, {105, 100305}, {64, 100308}, {108, 100307},
};

class XKeyTable : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        test_support::reset_core_state();
        test_support::reset_key_stores();
    }
    static std::vector<Pair> typed() {
        std::vector<Pair> pairs;
        uint8_t character = 0, scan = 0;
        while (rt::key_buffer_take(character, scan)) pairs.emplace_back(character, scan);
        return pairs;
    }
    static std::vector<int32_t> hits() {
        std::vector<int32_t> events;
        while (const int32_t event = rt::key_hit_take()) events.push_back(event);
        return events;
    }
    // Holds the modifiers of a combination as their left keys, as a player would.
    static void hold(unsigned int state) {
        if (state & ShiftMask) rt::key_press(left_shift);
        if (state & ControlMask) rt::key_press(left_ctrl);
        if (state & Mod1Mask) rt::key_press(left_alt);
        hits();
    }
    static int column(unsigned int state) {
        if (state & Mod1Mask) return 3;
        if (state & ControlMask) return 2;
        return (state & ShiftMask) ? 1 : 0;
    }

    const std::vector<Row> rows = read_rows();
};

TEST_F(XKeyTable, EveryKeyUnderEveryModifierQueuesItsBiosCode) {
    ASSERT_GT(rows.size(), 1000u) << "no key table at " MARROWGATE_TEST_DATA;
    const auto keyboard = us_keyboard();
    size_t checked = 0;
    for (const Row& row : rows) {
        const unsigned int state = state_of(row.modifiers);
        const auto key = keyboard.find(row.keycode);
        const auto modifier = modifier_keys.find(row.keycode);
        if (key == keyboard.end() && modifier == modifier_keys.end()) continue;
        // X keeps Ctrl+Alt with a function key for switching terminals: no key of the game.
        const bool terminal_switch = (state & ControlMask) && (state & Mod1Mask) && row.keycode >= 67 && row.keycode <= 96;
        reset();
        hold(state);
        rt::PhysicalKeys physical_keys;
        display::take_key_event(physical_keys, true, row.keycode, row.keysym, row.text, state);
        const std::string where = std::to_string(row.keycode) + " " + row.modifiers;
        if (modifier != modifier_keys.end()) {
            EXPECT_EQ(hits(), std::vector<int32_t>{modifier->second}) << where;
            EXPECT_TRUE(typed().empty()) << where;
        } else if (terminal_switch) {
            EXPECT_FALSE(display::runtime_key_code(row.keysym, row.text, state).has_value()) << where;
        } else {
            const std::optional<Pair> expected = key->second.columns[column(state)];
            std::vector<Pair> want;
            if (expected) want.push_back(*expected);
            EXPECT_EQ(typed(), want) << where;
            // Alt+Enter switches full screen and reaches neither queue.
            const bool fullscreen_key = row.keycode == 36 && (state & Mod1Mask);
            EXPECT_EQ(hits().size(), fullscreen_key ? 0u : 1u) << where << ": the presses _KEYHIT sees";
        }
        ++checked;
    }
    EXPECT_EQ(checked, (keyboard.size() + modifier_keys.size()) * 7) << "a key or combination is missing from the table";
}

// The Alt key pressed after Shift is Meta to X; released after Shift it is Alt again.
TEST_F(XKeyTable, AltWhileShiftIsHeldIsAltAndItsReleaseMatchesItsPress) {
    rt::PhysicalKeys physical_keys;
    const auto deliver = [&](bool press, unsigned int keycode, const std::string& modifiers) {
        const Row* row = find_row(rows, keycode, modifiers);
        ASSERT_NE(row, nullptr) << keycode << " " << modifiers;
        display::take_key_event(physical_keys, press, keycode, row->keysym, row->text, state_of(modifiers));
    };
    deliver(true, 50, "none");        // left Shift down
    deliver(true, 64, "shift");       // left Alt down, Meta_L to X
    deliver(true, 10, "shift+alt");   // 1, "!" to X
    deliver(false, 10, "shift+alt");
    deliver(false, 50, "shift+alt");  // Shift up first
    deliver(false, 64, "alt");        // Alt up, Alt_L to X
    EXPECT_EQ(typed(), (std::vector<Pair>{{0, 0x78}}));
    EXPECT_EQ(hits(), (std::vector<int32_t>{left_shift, left_alt, '!', -'!', -left_shift, -left_alt}));
    EXPECT_EQ(rt::keydown(left_alt), 0) << "the Alt key is up again";
}

// Shift+Tab: X gives ISO_Left_Tab and no text; the Tab row's Shift column is (0, 15).
TEST_F(XKeyTable, ShiftTabIsTheTabKey) {
    rt::PhysicalKeys physical_keys;
    const Row* row = find_row(rows, 23, "shift");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->text.empty()) << "X gives Shift+Tab no text";
    hold(ShiftMask);
    rt::key_woke = 0;
    display::take_key_event(physical_keys, true, 23, row->keysym, row->text, ShiftMask);
    EXPECT_EQ(typed(), (std::vector<Pair>{{0, 15}}));
    EXPECT_EQ(hits(), std::vector<int32_t>{9});
    EXPECT_EQ(rt::key_woke.load(), 1);
}

}  // namespace
