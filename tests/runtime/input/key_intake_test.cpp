// Key presses and releases read back from the stores they feed: the KeyBuffer in emulated memory
// (through INKEY$'s reader and as raw bytes), the KeyHitRing, port 0x60, the flag bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/emulated_memory.h"
#include "runtime/core/event_traps.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/window_hooks.h"
#include "runtime/input/held_keys.h"
#include "runtime/input/key_buffer.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_stores.h"
#include "support/key_stores_reset.h"
#include "support/runtime_reset.h"

namespace {

using Pair = std::pair<int, int>;
using Pairs = std::vector<Pair>;
using Events = std::vector<int32_t>;
using Bytes = std::vector<uint8_t>;

constexpr int32_t left_shift = 100304, right_shift = 100303, left_ctrl = 100306, right_ctrl = 100305;
constexpr int32_t left_alt = 100308, right_alt = 100307, num_lock = 100300;
constexpr int32_t scroll_lock = 100302, pause_key = 100019;
// Extended codes carry the scan code in the high byte: F1 0x3B00 is queued as (0, 59), Delete
// 0x5300 as (0, 83) and Insert 0x5200 as (0, 82).
constexpr int32_t f1 = 0x3B00, del = 0x5300, insert = 0x5200;

class KeyIntake : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // Clears the full-screen hook so that a hook set by one test cannot fire in the next.
    void TearDown() override {
        reset();
        rt::window_hooks.toggle_fullscreen_key = nullptr;
    }
    static void reset() {
        test_support::reset_core_state();
        test_support::reset_key_stores();
    }

    static void type(int32_t code) {
        rt::key_press(code);
        rt::key_release(code);
    }
    // Every pair INKEY$ would read now, oldest first.
    static Pairs typed() {
        Pairs pairs;
        uint8_t character = 0, scan = 0;
        while (rt::key_buffer_take(character, scan)) pairs.emplace_back(character, scan);
        return pairs;
    }
    // Every event _KEYHIT would read now, oldest first.
    static Events hits() {
        // Stops at the first zero, which key_hit_take returns once the ring is empty.
        Events events;
        while (const int32_t event = rt::key_hit_take()) events.push_back(event);
        return events;
    }
    // A press adds its scan code and a release adds the scan code plus 128, as the tests below
    // show.
    static Bytes port60() { return rt::key_queues.port60_queue.bytes(); }
    // The head and tail words hold offsets from 0x400, so head 30 names the slot at 0x41E.
    static int byte(uint32_t offset) { return rt::emulated_memory.byte(offset); }
    static int word(uint32_t offset) { return rt::emulated_memory.word(offset); }
};

TEST_F(KeyIntake, TypingALetterQueuesItsPairAndBothEvents) {
    type('a');
    // The raw BIOS layout: one pair in the first slot, the tail one slot on.
    EXPECT_EQ(word(0x41A), 30);
    // Each slot is a character byte followed by a scan byte, so the tail moves from 30 to 32.
    EXPECT_EQ(word(0x41C), 32);
    EXPECT_EQ(byte(0x41E), 97);
    EXPECT_EQ(byte(0x41F), 30);
    EXPECT_EQ(typed(), (Pairs{{97, 30}}));
    EXPECT_EQ(word(0x41A), 32) << "INKEY$ moved the head";
    // A release is reported as the negated code, so 'a' gives 97 and then -97.
    EXPECT_EQ(hits(), (Events{97, -97}));
    EXPECT_EQ(port60(), (Bytes{30, 30 + 128}));
}

// What a producer pacing its keys looks at: empty only once the program has read every key.
TEST_F(KeyIntake, BothQueuesSayWhenEverythingWasTaken) {
    EXPECT_TRUE(rt::key_queues.hit_ring.empty());
    EXPECT_TRUE(rt::key_buffer_empty());
    type('a');
    EXPECT_FALSE(rt::key_queues.hit_ring.empty());
    EXPECT_FALSE(rt::key_buffer_empty());
    EXPECT_EQ(rt::key_hit_take(), 97);
    EXPECT_FALSE(rt::key_queues.hit_ring.empty()) << "the release is still there";
    EXPECT_EQ(rt::key_hit_take(), -97);
    EXPECT_TRUE(rt::key_queues.hit_ring.empty());
    EXPECT_FALSE(rt::key_buffer_empty()) << "_KEYHIT does not read the KeyBuffer";
    EXPECT_EQ(typed(), (Pairs{{97, 30}}));
    EXPECT_TRUE(rt::key_buffer_empty());
    // Across the buffer's wrap, head and tail meet at the slot after the last.
    for (int round = 0; round < 3; ++round) {
        // Each round starts where the previous one ended: round one runs from 32 past 60 and wraps
        // to 30, round two fills 30 to 58, and round three wraps again from 60.
        for (const char c : std::string("abcdefghijklmno")) type(c);
        EXPECT_FALSE(rt::key_buffer_empty());
        EXPECT_EQ(typed().size(), 15u);
        EXPECT_TRUE(rt::key_buffer_empty());
    }
    // 45 keystrokes of one press and one release each make 90 events, all still in the ring
    // because only the KeyBuffer was read.
    EXPECT_EQ(hits().size(), 90u);
    EXPECT_TRUE(rt::key_queues.hit_ring.empty());
}

TEST_F(KeyIntake, ShiftedLetter) {
    rt::key_press(left_shift);
    rt::key_press('A');
    rt::key_release('A');
    rt::key_release(left_shift);
    EXPECT_EQ(typed(), (Pairs{{65, 30}}));
    // Shift's own press and release show up as events and as scan 42 on port 0x60, but they queue
    // no pair.
    EXPECT_EQ(hits(), (Events{100304, 65, -65, -100304}));
    EXPECT_EQ(port60(), (Bytes{42, 30, 30 + 128, 42 + 128}));
}

TEST_F(KeyIntake, CtrlCTypesItsControlCodeButReportsTheLetter) {
    rt::key_press(left_ctrl);
    rt::key_press('c');
    // With Ctrl held, 'c' queues character 3 with scan 46, while _KEYHIT still reports 99; the
    // Ctrl press queues no pair.
    EXPECT_EQ(typed(), (Pairs{{3, 46}}));
    EXPECT_EQ(hits(), (Events{100306, 99}));
}

TEST_F(KeyIntake, FunctionKeysWithShiftAndAlt) {
    type(f1);
    rt::key_press(right_shift);
    type(f1);
    rt::key_release(right_shift);
    rt::key_press(left_alt);
    type(f1);
    // Only the scan code changes with the modifier: F1 gives 59, Shift+F1 gives 84 and Alt+F1
    // gives 104.
    EXPECT_EQ(typed(), (Pairs{{0, 59}, {0, 84}, {0, 104}}));
    EXPECT_EQ(hits(), (Events{f1, -f1, 100303, f1, -f1, -100303, 100308, f1, -f1}));
}

TEST_F(KeyIntake, BackspaceAndDelete) {
    type(8);
    type(del);
    rt::key_press(right_ctrl);
    type(del);
    EXPECT_EQ(typed(), (Pairs{{8, 14}, {0, 83}, {0, 147}}));
    // 21248 is Delete's code 0x5300; Ctrl+Delete queues scan 147.
    EXPECT_EQ(hits(), (Events{8, -8, 21248, -21248, 100305, 21248, -21248}));
}

TEST_F(KeyIntake, TheSixteenthUnreadKeyIsDroppedButReported) {
    for (const char c : std::string("abcdefghijklmnop")) type(c);
    // The sixteen slots from 30 to 60 hold at most 15 pairs: after 'o' goes into slot 58 the tail
    // is at 60, and storing 'p' would move it onto the head at 30, which would make the buffer
    // look empty.
    EXPECT_EQ(word(0x41C), 60) << "the tail stops one slot short of the head";
    // 0x43A is 0x400 + 58, the fifteenth slot, which holds 'o' with scan 24.
    EXPECT_EQ(byte(0x43A), 'o');
    EXPECT_EQ(byte(0x43B), 24);
    EXPECT_EQ(typed(), (Pairs{{'a', 30}, {'b', 48}, {'c', 46}, {'d', 32}, {'e', 18}, {'f', 33}, {'g', 34}, {'h', 35},
                              {'i', 23}, {'j', 36}, {'k', 37}, {'l', 38}, {'m', 50}, {'n', 49}, {'o', 24}}));
    EXPECT_EQ(hits().size(), 32u) << "_KEYHIT sees the dropped key too";
    // With room again, the buffer goes on across its wrap.
    for (const char c : std::string("123456789")) type(c);
    // Reading all 15 keys left the head at 60; '1' goes there, the tail wraps to 30, and eight
    // more keys leave it at 30 + 8 * 2 = 46.
    EXPECT_EQ(word(0x41C), 46);
    EXPECT_EQ(typed(), (Pairs{{'1', 2}, {'2', 3}, {'3', 4}, {'4', 5}, {'5', 6}, {'6', 7}, {'7', 8}, {'8', 9}, {'9', 10}}));
}

TEST_F(KeyIntake, TheRingKeepsTheLatest8191Events) {
    constexpr int32_t total = 8192 + 100;
    // 'x' is released for odd n and 'y' for even n, so a lost or doubled event breaks the
    // alternation checked below.
    for (int32_t n = 1; n <= total; ++n) rt::key_release(n % 2 ? 'x' : 'y');
    const Events events = hits();
    ASSERT_EQ(events.size(), 8191u);
    // Of 8292 releases the latest 8191 remain, so the oldest one kept is n = 8292 - 8190 = 102, an
    // even n, which gives -'y'.
    EXPECT_EQ(events.front(), (total - 8190) % 2 ? -'x' : -'y');
    for (size_t i = 1; i < events.size(); ++i) ASSERT_NE(events[i], events[i - 1]) << "lost or repeated at " << i;
    EXPECT_EQ(events.back(), total % 2 ? -'x' : -'y');
    EXPECT_EQ(hits(), Events{});
}

// Counts calls to the full-screen hook; the test that sets the hook resets this count first.
int fullscreen_toggles = 0;

TEST_F(KeyIntake, AltEnterTogglesFullScreenAndQueuesNothing) {
    fullscreen_toggles = 0;
    // With the hook set, Alt+Enter calls it once; the next test shows that without a hook Enter is
    // still kept out of the queues.
    rt::window_hooks.toggle_fullscreen_key = [] { ++fullscreen_toggles; };
    rt::key_press(right_alt);
    rt::key_press(13);
    EXPECT_EQ(fullscreen_toggles, 1);
    EXPECT_EQ(typed(), Pairs{});
    EXPECT_EQ(hits(), (Events{100307})) << "no press of Enter";
    EXPECT_EQ(rt::key_woke.load(), 1) << "even an intercepted key wakes the waiting program";
    rt::key_release(13);
    rt::key_release(right_alt);
    // Once Alt is released, Enter queues (13, 28) again and the hook stays at a single call.
    type(13);
    EXPECT_EQ(fullscreen_toggles, 1);
    EXPECT_EQ(typed(), (Pairs{{13, 28}}));
}

TEST_F(KeyIntake, AltEnterWithoutAWindowJustQueuesNothing) {
    rt::key_press(left_alt);
    rt::key_press(13);
    // TearDown cleared the hook, so no toggle runs here, yet Enter with Alt still queues no pair.
    EXPECT_EQ(typed(), Pairs{});
}

TEST_F(KeyIntake, TheKeyThatEndsAPauseIsSwallowedButItsReleaseRecorded) {
    // Pause's press is not reported; only its release -100019 appears below.
    rt::key_press(pause_key);
    rt::key_release(pause_key);
    EXPECT_EQ(rt::flags.suspend_state.load(), 1);
    rt::key_press('x');
    // The first key after a pause only resumes the program: its press adds no event and no pair,
    // but its release is reported.
    EXPECT_EQ(rt::flags.suspend_state.load(), 0);
    rt::key_release('x');
    EXPECT_EQ(typed(), Pairs{});
    EXPECT_EQ(hits(), (Events{-100019, -'x'}));
    type('y');
    EXPECT_EQ(typed(), (Pairs{{'y', 21}}));
}

TEST_F(KeyIntake, RightCtrlMakesScrollLockBreakAndNumLockPauseAsLeftCtrlDoes) {
    for (const int32_t ctrl : {left_ctrl, right_ctrl}) {
        // Resets inside the loop so the pause and stop left by the first Ctrl code don't carry
        // over to the second.
        reset();
        rt::key_press(ctrl);
        rt::key_press(num_lock);
        EXPECT_EQ(rt::flags.suspend_state.load(), 1) << ctrl;
        EXPECT_EQ(rt::flags.stop_request.load(), 0) << ctrl;
        rt::key_press(scroll_lock);
        EXPECT_EQ(rt::flags.stop_request.load(), 1) << ctrl;
        EXPECT_EQ(typed(), Pairs{});
        EXPECT_EQ(hits(), (Events{ctrl})) << "Pause and Break are no events";
    }
}

TEST_F(KeyIntake, AutoRepeatAddsEventsAndPairsButHoldsTheKeyOnceAndPort60StoresItOnce) {
    // 5000 presses without a release stand for auto-repeat: only the first 15 fit in the
    // KeyBuffer, every press becomes an event, and port 0x60 records only the first press.
    for (int n = 0; n < 5000; ++n) rt::key_press('q');
    EXPECT_TRUE(rt::held_keys.contains('q'));
    rt::key_release('q');
    EXPECT_FALSE(rt::held_keys.contains('q')) << "one release lets go of the repeated key";
    EXPECT_EQ(typed().size(), 15u);
    EXPECT_EQ(hits().size(), 5001u);
    // 16 is q's scan code.
    EXPECT_EQ(port60(), (Bytes{16, 16 + 128}));
}

TEST_F(KeyIntake, InsertTogglesItsStateOnlyWhenPressedAfreshWithoutModifiers) {
    rt::key_press(insert);
    // 200012 among the held keys marks the Insert state; bit 0x80 of 0x417 follows that state and
    // bit 0x80 of 0x418 follows whether the key is down.
    EXPECT_TRUE(rt::held_keys.contains(200012));
    EXPECT_EQ(byte(0x417) & 0x80, 0x80);
    EXPECT_EQ(byte(0x418) & 0x80, 0x80) << "the Insert key is down";
    rt::key_press(insert);  // auto-repeat
    EXPECT_TRUE(rt::held_keys.contains(200012));
    rt::key_release(insert);
    EXPECT_EQ(byte(0x418) & 0x80, 0);
    rt::key_press(left_shift);
    type(insert);
    EXPECT_TRUE(rt::held_keys.contains(200012)) << "Shift+Insert leaves the state";
    rt::key_release(left_shift);
    type(insert);
    EXPECT_FALSE(rt::held_keys.contains(200012));
    EXPECT_EQ(byte(0x417) & 0x80, 0);
    // Every press queues Insert's (0, 82), including the repeat and Shift+Insert.
    EXPECT_EQ(typed(), (Pairs{{0, 82}, {0, 82}, {0, 82}, {0, 82}}));
}

TEST_F(KeyIntake, TheScrollLockKeyTogglesTheScrollLockStateWithoutCtrl) {
    rt::key_press(scroll_lock);
    // 200011 marks the Scroll Lock state; bit 0x10 of 0x417 follows the state and bit 0x10 of
    // 0x418 follows whether the key is down.
    EXPECT_TRUE(rt::held_keys.contains(200011));
    EXPECT_EQ(byte(0x417) & 0x10, 0x10);
    EXPECT_EQ(byte(0x418) & 0x10, 0x10);
    rt::key_press(scroll_lock);  // auto-repeat
    rt::key_release(scroll_lock);
    // The repeated press did not toggle the state back, and the release cleared only the down bit.
    EXPECT_TRUE(rt::held_keys.contains(200011));
    EXPECT_EQ(byte(0x418) & 0x10, 0);
    type(scroll_lock);
    EXPECT_FALSE(rt::held_keys.contains(200011));
    // The repeated press is still an event but adds no port 0x60 bytes, so 70 and 198 appear once
    // for each real keystroke.
    EXPECT_EQ(hits(), (Events{100302, 100302, -100302, 100302, -100302}));
    EXPECT_EQ(port60(), (Bytes{70, 70 + 128, 70, 70 + 128}));
    EXPECT_EQ(typed(), Pairs{});
}

TEST_F(KeyIntake, CharacterZeroAndKeypadKeys) {
    type(0);
    rt::key_press(100257);  // keypad 1, Num Lock on
    rt::key_press(200007);  // keypad Home, Num Lock off
    // Character 0 queues (0, 0), keypad 1 with Num Lock queues ('1', 79), and keypad Home without
    // Num Lock queues (0, 71).
    EXPECT_EQ(typed(), (Pairs{{0, 0}, {'1', 79}, {0, 71}}));
    // Character 0 is reported as 200013; keypad keys are reported as the plain key's code with the
    // keypad flag set, so keypad Home gives Home's 0x4700.
    const rt::KeyEvent expected[] = {{200013, false}, {-200013, false}, {'1', true}, {0x4700, true}};
    for (const rt::KeyEvent& e : expected) {
        const rt::KeyEvent got = rt::key_queues.hit_ring.take();
        EXPECT_EQ(got.code, e.code);
        EXPECT_EQ(got.keypad, e.keypad) << e.code;
    }
    rt::key_release(100257);
    const rt::KeyEvent release = rt::key_queues.hit_ring.take();
    EXPECT_EQ(release.code, -'1');
    EXPECT_TRUE(release.keypad);
    EXPECT_TRUE(rt::held_keys.contains(200007)) << "held by its own code";
}

TEST_F(KeyIntake, FlagBytesFollowTheModifiers) {
    EXPECT_EQ(byte(0x496), 0);
    rt::key_press(right_shift);
    EXPECT_EQ(byte(0x417), 0x01);
    EXPECT_EQ(byte(0x496), 0x10) << "the enhanced keyboard bit";
    rt::key_press(right_ctrl);
    rt::key_press(left_alt);
    // In 0x417, 0x01 is Right Shift, 0x04 Ctrl and 0x08 Alt; 0x418 gets 0x02 for the left Alt, and
    // 0x496 adds 0x01 for the right Ctrl.
    EXPECT_EQ(byte(0x417), 0x01 | 0x04 | 0x08);
    EXPECT_EQ(byte(0x418), 0x02);
    EXPECT_EQ(byte(0x496), 0x11);
    rt::key_release(right_shift);
    rt::key_release(right_ctrl);
    rt::key_release(left_alt);
    EXPECT_EQ(byte(0x417), 0);
    EXPECT_EQ(byte(0x418), 0);
    // The enhanced keyboard bit stays set after the modifiers are released.
    EXPECT_EQ(byte(0x496), 0x10);
}

TEST_F(KeyIntake, ASwitchedOnKeyTrapTakesThePressAndSwallowsItsRelease) {
    rt::event_traps.keys[1].on = true;  // F1
    type(f1);
    // The trap takes the press and sets its pending count and the shared event flag, so neither
    // queue sees the press or its release.
    EXPECT_EQ(rt::event_traps.keys[1].pending.load(), 1);
    EXPECT_EQ(rt::flags.event_pending.load(), 1);
    EXPECT_EQ(typed(), Pairs{});
    EXPECT_EQ(hits(), Events{});
    rt::event_traps.keys[1].on = false;
    type(f1);
    EXPECT_EQ(typed(), (Pairs{{0, 59}}));
    EXPECT_EQ(hits(), (Events{f1, -f1}));
}

TEST_F(KeyIntake, AnyCodeAtAllTouchesNothingButTheKeyStores) {
    // Takes a snapshot of all emulated memory so the test can show afterwards that only the key
    // stores changed.
    auto before = std::make_unique<uint8_t[]>(rt::EmulatedMemory::size);
    std::memcpy(before.get(), rt::emulated_memory.at(0), rt::EmulatedMemory::size);
    // These include codes far outside any key, negative codes, and the state codes 200011 and
    // 200012 themselves; each is pressed three times and released twice.
    const int32_t codes[] = {INT32_MIN, INT32_MIN + 1, -100304, -65536, -256, -1, 256, 0xFFFF, 65536,
                             100255, 100272, 199999, 200014, 300000, INT32_MAX, 200011, 200012, 100317, 100296};
    for (const int32_t code : codes) {
        for (int n = 0; n < 3; ++n) rt::key_press(code);
        rt::key_release(code);
        rt::key_release(code);  // a release without its press
    }
    // Each press is reported as its code and each release as the negation, so INT32_MIN + 1
    // releases as INT32_MAX.
    EXPECT_EQ(hits(), (Events{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,  // its own negation
                              INT32_MIN + 1, INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX,
                              -100304, -100304, -100304, 100304, 100304,
                              -65536, -65536, -65536, 65536, 65536,
                              -256, -256, -256, 256, 256,
                              -1, -1, -1, 1, 1,
                              256, 256, 256, -256, -256,
                              0xFFFF, 0xFFFF, 0xFFFF, -0xFFFF, -0xFFFF,
                              65536, 65536, 65536, -65536, -65536,
                              100255, 100255, 100255, -100255, -100255,
                              100272, 100272, 100272, -100272, -100272,
                              199999, 199999, 199999, -199999, -199999,
                              200014, 200014, 200014, -200014, -200014,
                              300000, 300000, 300000, -300000, -300000,
                              INT32_MAX, INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX,
                              200011, 200011, 200011, -200011, -200011,
                              200012, 200012, 200012, -200012, -200012,
                              100317, 100317, 100317, -100317, -100317,
                              100296, 100296, 100296, -100296, -100296}))  // Break only with Ctrl
        << "every press and release is reported as it came";
    // Extended codes without a key of their own are queued as themselves.
    EXPECT_EQ(typed(), (Pairs{{0, 1}, {0, 1}, {0, 1}, {0, 255}, {0, 255}, {0, 255}}));
    // The key stores are the flag bytes 0x417, 0x418 and 0x496 plus the head, tail and sixteen
    // slots from 0x41A to 0x43D; every other byte must match the snapshot.
    for (uint32_t offset = 0; offset < rt::EmulatedMemory::size; ++offset) {
        const bool key_store = offset == 0x417 || offset == 0x418 || offset == 0x496 || (offset >= 0x41A && offset <= 0x43D);
        if (!key_store) {
            ASSERT_EQ(rt::emulated_memory.byte(offset), before[offset]) << "offset " << offset;
        }
    }
    EXPECT_FALSE(rt::held_keys.contains(INT32_MIN));
}

TEST_F(KeyIntake, KeyBufferWordsOutsideTheBufferAreNeverFollowed) {
    // Only even offsets from 30 to 60 are slots: 0, 62, 0x1E1E and 0xFFFF lie outside that range,
    // and 29 and 31 are odd.
    for (const uint16_t bad : {0, 29, 31, 62, 0x1E1E, 0xFFFF}) {
        reset();
        rt::emulated_memory.set_word(0x41C, bad);
        type('a');
        EXPECT_EQ(typed(), Pairs{}) << "tail " << bad;
        reset();
        rt::emulated_memory.set_word(0x41A, bad);
        type('a');
        EXPECT_EQ(typed(), Pairs{}) << "head " << bad;
        // A bad head is left as written, and no slot byte is written either.
        EXPECT_EQ(word(0x41A), bad);
        for (uint32_t offset = 0x41E; offset <= 0x43D; ++offset) EXPECT_EQ(byte(offset), 0);
    }
}

TEST_F(KeyIntake, Port60KeepsTheLatest256Bytes) {
    // 300 keystrokes alternate 'b' for even n and 'a' for odd n, which gives 600 bytes.
    for (int n = 0; n < 300; ++n) type(n % 2 ? 'a' : 'b');
    const Bytes bytes = port60();
    ASSERT_EQ(bytes.size(), 256u);
    // 'a' 30, 'b' 48: presses and releases alternate, the oldest 344 bytes are gone.
    EXPECT_EQ(bytes.back(), 30 + 128);
    // Byte 344 is the press of n = 172, an even n, so it is 'b''s 48; the last byte is the release
    // of 'a' from n = 299.
    EXPECT_EQ(bytes.front(), 48);
}

}  // namespace
