/*
 * Checks key_events, which turns one DecodedKey into the ordered press and release events the
 * runtime receives. It uses a PhysicalKeys record, sized by protocol_key_space, to remember which
 * code each physical key pressed. Taps press their modifiers around the key and leave nothing
 * recorded. Protocol presses record their code, and protocol releases release that recorded code,
 * whatever modifiers changed meanwhile. Each row starts from an empty record, and release_all at
 * the end shows what is still down.
 */
#include "terminal/key_events.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(KeyEvents, TapsPressTheirModifiersAroundTheKey) {
    struct Row {
        DecodedKey key;
        std::vector<KeyEvent> events;
    } rows[] = {
        {{KeyAction::tap, 'a', {}}, {{true, 'a'}, {false, 'a'}}},
        // Shift, Ctrl and Alt as the left keys 100304, 100306, 100308; released in reverse order.
        {{KeyAction::tap, 'A', {true, false, false}}, {{true, 100304}, {true, 'A'}, {false, 'A'}, {false, 100304}}},
        {{KeyAction::tap, 0x4800, {true, true, true}},
         {{true, 100304}, {true, 100306}, {true, 100308}, {true, 0x4800}, {false, 0x4800}, {false, 100308}, {false, 100306}, {false, 100304}}},
        // A modifier key with its own modifier is pressed once; another modifier goes round it.
        {{KeyAction::tap, 100304, {true, false, false}}, {{true, 100304}, {false, 100304}}},
        {{KeyAction::tap, 100306, {true, true, false}}, {{true, 100304}, {true, 100306}, {false, 100306}, {false, 100304}}},
        {{KeyAction::suspend, 0, {}}, {}},
        {{KeyAction::attributes, 0, {}}, {}},
        {{KeyAction::focus_out, 0, {}}, {}},
    };
    for (const Row& row : rows) {
        // A fresh record per row, so no key stays down from an earlier row.
        rt::PhysicalKeys down(protocol_key_space);
        EXPECT_EQ(key_events(row.key, down), row.events) << row.key.code;
        // release_all returns the codes still recorded; a tap must leave none.
        EXPECT_TRUE(down.release_all().empty()) << "a tap records no key down: " << row.key.code;
    }
}

// Helpers as in the decoder tests: a press holds its code and physical key number; a release holds
// the key number only.
DecodedKey press(uint32_t key, int32_t code) { return {KeyAction::press, code, {}, key}; }
DecodedKey release(uint32_t key) { return {KeyAction::release, 0, {}, key}; }

TEST(KeyEvents, TheProtocolsReleasesReleaseWhatTheirKeyPressed) {
    // Protocol key numbers: 57441 left Shift, 57442 left Ctrl, 97 the A key, 99 the C key,
    // 0x110048 the Up key. Codes: 100304 left Shift, 100306 left Ctrl, 100318 Break, 0x4800 Up.
    const struct {
        const char* what;
        std::vector<DecodedKey> keys;
        std::vector<KeyEvent> events;
        std::vector<int32_t> still_down;
    } rows[] = {
        {"Shift, A, Shift up, A up: 65 went down and is released",
         {press(57441, 100304), press(97, 65), release(57441), release(97)},
         {{true, 100304}, {true, 65}, {false, 100304}, {false, 65}},
         {}},
        {"a release whose press was not seen",
         {release(97), release(57442)},
         {},
         {}},
        {"A repeats as a after Shift went up: A released first",
         {press(57441, 100304), press(97, 65), release(57441), press(97, 97), release(97)},
         {{true, 100304}, {true, 65}, {false, 100304}, {false, 65}, {true, 97}, {false, 97}},
         {}},
        {"a plain repeat presses again without a release",
         {press(0x110048, 0x4800), press(0x110048, 0x4800)},
         {{true, 0x4800}, {true, 0x4800}},
         {0x4800}},
        {"Ctrl+C released after Ctrl: Break went down and is released",
         {press(57442, 100306), press(99, 100318), release(57442), release(99)},
         {{true, 100306}, {true, 100318}, {false, 100306}, {false, 100318}},
         {}},
        {"released once",
         {press(97, 97), release(97), release(97)},
         {{true, 97}, {false, 97}},
         {}},
        {"keys still down",
         {press(57442, 100306), press(97, 97)},
         {{true, 100306}, {true, 97}},
         {100306, 97}},
    };
    // Events from every key are joined in order. In the repeat row, 97 arrives while 65 is
    // recorded for that key, so 65 is released before 97 is pressed. In the plain repeat row, Up
    // is pressed twice but recorded once, so release_all gives a single 0x4800.
    for (const auto& row : rows) {
        rt::PhysicalKeys down(protocol_key_space);
        std::vector<KeyEvent> events;
        for (const DecodedKey& key : row.keys) {
            for (const KeyEvent& event : key_events(key, down)) events.push_back(event);
        }
        EXPECT_EQ(events, row.events) << row.what;
        // What remains down comes out in press order, as the last row's {100306, 97} shows.
        EXPECT_EQ(down.release_all(), row.still_down) << row.what;
    }
}

}  // namespace
}  // namespace terminal
