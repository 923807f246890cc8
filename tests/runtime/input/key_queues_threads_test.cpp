// Keys pressed on one thread and lock states followed on another while the program thread reads
// both queues and the held keys: in order, nothing lost while the queues have room.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "runtime/input/held_keys.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_stores.h"
#include "runtime/input/lock_keys.h"
#include "support/key_stores_reset.h"
#include "support/runtime_reset.h"

namespace {

constexpr int32_t caps_lock = 100301;

TEST(KeyQueuesUnderThreads, NothingIsLostOrReorderedWhileTheQueuesHaveRoom) {
    test_support::reset_core_state();
    test_support::reset_key_stores();
    constexpr int presses = 20'000;
    constexpr int polls = 2'000;
    std::atomic<int> taken{0};
    std::atomic<int> pressed{0};
    std::atomic<int> producers_done{0};
    // Set by the reader when the keys stop coming; the typist then stops waiting for room.
    std::atomic<bool> gave_up{false};
    // If progress stalls past 30 s, the reader loop ends and the test fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);

    std::thread typist([&] {
        for (int n = 0; n < presses && !gave_up.load(); ++n) {
            // Never more unread keys than the KeyBuffer holds.
            for (int seen = taken.load(); n - seen >= 15 && !gave_up.load(); seen = taken.load()) taken.wait(seen);
            const int32_t code = 'a' + n % 26;
            rt::key_press(code);
            rt::key_release(code);
            pressed.store(n + 1);
        }
        producers_done.fetch_add(1);
    });
    std::thread lock_polling([&] {
        // Caps Lock, the first state, flips on every poll and so adds one event each time; the
        // other two states must add none, because the key events are counted exactly below.
        for (int n = 0; n < polls; ++n) rt::follow_lock_states({n % 2 == 0, false, n % 3 == 0});
        producers_done.fetch_add(1);
    });

    std::vector<int> characters;
    std::vector<int32_t> events;
    for (;;) {
        // Read before draining, so a pass that drains nothing after both producers finished proves
        // nothing is left.
        const bool finished = producers_done.load() == 2;
        bool progress = false;
        uint8_t character = 0, scan = 0;
        while (rt::key_buffer_take(character, scan)) {
            characters.push_back(character);
            taken.store(static_cast<int>(characters.size()));
            taken.notify_one();
            progress = true;
        }
        while (const int32_t event = rt::key_hit_take()) {
            events.push_back(event);
            progress = true;
        }
        // Runs the held-key read alongside the producers; its result is not checked.
        rt::held_keys.contains(caps_lock);  // as _KEYDOWN reads it
        if (finished && !progress) break;
        if (!progress && std::chrono::steady_clock::now() > deadline) {
            gave_up.store(true);
            // Storing presses makes n - seen negative for every n, so the typist's wait loop ends.
            taken.store(presses);  // wakes the typist, which sees gave_up
            taken.notify_one();
            break;
        }
        // Sleeps only after an empty pass, so the loop does not spin while the producers are slow.
        if (!progress) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    typist.join();
    lock_polling.join();
    ASSERT_FALSE(gave_up.load()) << "the keys stopped coming: after 30 s the typist had pressed " << pressed.load()
                                 << " keys but the KeyBuffer gave " << characters.size()
                                 << " characters: keys were lost";

    ASSERT_EQ(characters.size(), size_t{presses});
    for (int n = 0; n < presses; ++n) ASSERT_EQ(characters[n], 'a' + n % 26) << "key " << n;
    std::vector<int32_t> key_events, lock_events;
    // Separates Caps Lock events from key events, since the two kinds interleave and each must
    // keep its own order.
    for (const int32_t event : events) (std::abs(event) == caps_lock ? lock_events : key_events).push_back(event);
    ASSERT_EQ(key_events.size(), size_t{2 * presses});
    for (int n = 0; n < presses; ++n) {
        ASSERT_EQ(key_events[2 * n], 'a' + n % 26) << "press " << n;
        ASSERT_EQ(key_events[2 * n + 1], -('a' + n % 26)) << "release " << n;
    }
    ASSERT_EQ(lock_events.size(), size_t{polls});
    // Even polls switch Caps Lock on and odd polls switch it off, starting from off after the
    // reset.
    for (int n = 0; n < polls; ++n) ASSERT_EQ(lock_events[n], n % 2 == 0 ? caps_lock : -caps_lock) << "poll " << n;
    test_support::reset_key_stores();
}

}  // namespace
