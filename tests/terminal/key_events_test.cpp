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
        {{KeyAction::press, 'q', {}}, {{true, 'q'}}},
        {{KeyAction::release, 100306, {}}, {{false, 100306}}},
        {{KeyAction::suspend, 0, {}}, {}},
        {{KeyAction::attributes, 0, {}}, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(key_events(row.key), row.events) << row.key.code;
}

}  // namespace
}  // namespace terminal
