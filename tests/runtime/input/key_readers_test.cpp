// INKEY$, _KEYHIT and _KEYDOWN reading what key_press and key_release put in the key stores, and a
// key producer on another thread against a reader on this one.
#include "runtime/input/key_readers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/emulated_memory.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_wait_state.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/string_storage.h"
#include "support/key_stores_reset.h"
#include "support/runtime_reset.h"

namespace {

using namespace std::string_literals;

class KeyReaders : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::reset_core_state();
        test_support::reset_key_stores();
        rt::init_string_storage();
    }
    void TearDown() override {
        test_support::reset_core_state();
        test_support::reset_key_stores();
    }
    // INKEY$ as bytes, its temporary released as at the end of a statement.
    static std::string inkey() {
        const rt::RtString* s = rt::inkey();
        EXPECT_TRUE(s->is_temporary);
        std::string bytes(reinterpret_cast<const char*>(s->data), static_cast<size_t>(s->length));
        rt::release_temporaries(rt::active_temp_mark);
        return bytes;
    }
    static void type(int32_t code) {
        rt::key_press(code);
        rt::key_release(code);
    }
    // Polls INKEY$ back to back, as a program waiting for a key does, until the program counts as
    // waiting; false when it never does within the polls allowed.
    static bool poll_until_waiting() {
        for (int poll = 0; poll < 1000; ++poll) {
            EXPECT_EQ(inkey(), "");
            if (rt::program_waits_for_key()) return true;
        }
        return false;
    }
};

TEST_F(KeyReaders, InkeyGivesTheCharacterOrZeroAndTheScanCode) {
    const struct {
        const char* key;
        int32_t code;
        std::string expected;
    } cases[] = {
        {"a", 'a', "a"},
        {"F1", 0x3B00, "\0\x3B"s},
        {"F12", 0x8600, "\0\x86"s},
        {"Backspace", 8, "\x08"},
        {"Esc", 27, "\x1B"},
        {"Delete", 0x5300, "\0\x53"s},
        {"character 0: a (0, 0) slot", 0, "\0"s},
        {"Shift alone queues nothing", 100304, ""},
    };
    for (const auto& c : cases) {
        type(c.code);
        EXPECT_EQ(inkey(), c.expected) << c.key;
        EXPECT_EQ(inkey(), "") << c.key;
    }
}

TEST_F(KeyReaders, InkeyReadsTheSlotAtTheHeadAndWrapsFromSixtyToThirty) {
    for (int round = 0; round < 3; ++round) {
        for (int key = 0; key < 10; ++key) type('a' + key);
        for (int key = 0; key < 10; ++key) {
            const uint16_t head = rt::emulated_memory.word(0x41A);
            ASSERT_EQ(inkey(), std::string(1, static_cast<char>('a' + key))) << round << " " << key;
            EXPECT_EQ(rt::emulated_memory.word(0x41A), head == 60 ? 30 : head + 2);
        }
    }
    EXPECT_EQ(inkey(), "");
}

TEST_F(KeyReaders, InkeyOfASlotWrittenIntoEmulatedMemory) {
    // Slot 30 holds (0, 0) and slot 32 (0, 59): a character 0 alone, then F1's two bytes.
    uint8_t* slots = rt::emulated_memory.at(0x41E);
    slots[0] = 0;
    slots[1] = 0;
    slots[2] = 0;
    slots[3] = 59;
    rt::emulated_memory.set_word(0x41C, 34);
    EXPECT_EQ(inkey(), "\0"s);
    EXPECT_EQ(inkey(), "\0\x3B"s);
    EXPECT_EQ(inkey(), "");
}

TEST_F(KeyReaders, KeyhitGivesPressesAndReleasesInOrder) {
    type('a');
    EXPECT_EQ(rt::keyhit(), 97);
    EXPECT_EQ(rt::keyhit(), -97);
    EXPECT_EQ(rt::keyhit(), 0);

    rt::key_press(100304);  // Shift+A
    rt::key_press('A');
    rt::key_release('A');
    rt::key_release(100304);
    for (int32_t expected : {100304, 65, -65, -100304, 0}) EXPECT_EQ(rt::keyhit(), expected);
}

TEST_F(KeyReaders, KeyhitLeavesOutTheKeypadBit) {
    type(100256);  // keypad 0 with Num Lock: the event is "0" marked as from the keypad
    EXPECT_EQ(rt::keyhit(), '0');
    EXPECT_EQ(rt::keyhit(), -'0');
}

TEST_F(KeyReaders, KeydownAnswersForTheKeyAndItsKeypadTwin) {
    const struct {
        int32_t held, asked, expected;
    } cases[] = {
        {'a', 'a', 1},           {'a', 'b', 0},
        {100256, '0', 1},        {100256, 100256, 1},   {'0', 100256, 0},  // a twin works one way
        {100271, 13, 1},         {100268, '*', 1},      {100270, '+', 1},  {100269, '-', 1},
        {100266, '.', 1},        {100267, '/', 1},      {200007, 0x4700, 1},
        {200010, 0x5300, 1},     {200005, 0x4C00, 1},   {200000, 0x5200, 1},
        {200007, 0x4800, 0},     {100257, '0', 0},
        {'a', INT32_MIN, 0},     {'a', -97, 0},
    };
    for (const auto& c : cases) {
        rt::held_keys.add(c.held);
        EXPECT_EQ(rt::keydown(c.asked), c.expected) << c.held << " asked " << c.asked;
        rt::held_keys.remove(c.held);
        EXPECT_EQ(rt::keydown(c.asked), 0) << c.held << " released, asked " << c.asked;
    }
}

TEST_F(KeyReaders, KeydownFollowsPressAndRelease) {
    rt::key_press(100304);
    EXPECT_EQ(rt::keydown(100304), 1);
    rt::key_release(100304);
    EXPECT_EQ(rt::keydown(100304), 0);
}

TEST_F(KeyReaders, ReadersDoNothingWhileAnErrorIsPending) {
    type('a');
    rt::held_keys.add('a');
    rt::errors.new_error = 5;
    EXPECT_EQ(inkey(), "");
    EXPECT_EQ(rt::keyhit(), 0);
    EXPECT_EQ(rt::keydown('a'), 0);
    rt::errors.new_error = 0;
    EXPECT_EQ(inkey(), "a") << "the key stayed queued";
    EXPECT_EQ(rt::keyhit(), 97);
}

// Key intake on its own thread presses and releases keys while this thread reads them, INKEY$
// polled as a program waits for a key. The producer keeps at most 12 keys unread, so neither
// queue overflows: every key arrives once, in order.
TEST_F(KeyReaders, AWaitingRunOfInkeyPollsSaysSoUntilAReaderTakesAKey) {
    EXPECT_FALSE(rt::program_waits_for_key());
    for (int poll = 0; poll < 3; ++poll) EXPECT_EQ(inkey(), "");
    EXPECT_FALSE(rt::program_waits_for_key()) << "a few empty polls are not yet a wait";

    ASSERT_TRUE(poll_until_waiting());
    type('a');
    EXPECT_EQ(inkey(), "a");
    EXPECT_FALSE(rt::program_waits_for_key()) << "INKEY$ took the key";
    while (rt::keyhit() != 0) {
    }

    ASSERT_TRUE(poll_until_waiting());
    rt::key_press('b');
    EXPECT_EQ(rt::keyhit(), 'b');
    EXPECT_FALSE(rt::program_waits_for_key()) << "_KEYHIT took the key";
}

TEST_F(KeyReaders, AProducerThreadLosesNothingWhileTheQueuesHaveRoom) {
    constexpr int keys = 3000;
    std::atomic<int> keys_read{0};
    std::thread producer([&] {
        for (int key = 0; key < keys; ++key) {
            while (key - keys_read.load() >= 12) std::this_thread::sleep_for(std::chrono::microseconds(100));
            const int32_t code = 'a' + key % 26;
            rt::key_press(code);
            rt::key_release(code);
            if (key % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::string typed;
    std::vector<int32_t> events;
    while (static_cast<int>(typed.size()) < keys) {
        const std::string key = inkey();
        if (!key.empty()) {
            typed += key;
            keys_read.store(static_cast<int>(typed.size()));
        }
        while (const int32_t event = rt::keyhit()) events.push_back(event);
    }
    producer.join();
    while (const int32_t event = rt::keyhit()) events.push_back(event);

    ASSERT_EQ(events.size(), 2u * keys);
    for (int key = 0; key < keys; ++key) {
        const char expected = static_cast<char>('a' + key % 26);
        ASSERT_EQ(typed[key], expected) << key;
        ASSERT_EQ(events[2 * key], expected) << key;
        ASSERT_EQ(events[2 * key + 1], -expected) << key;
    }
    EXPECT_EQ(inkey(), "");
}

}  // namespace
