// When the next line may be typed: the game waits, and a page shown after the wait began has
// stood still. Each case is a sequence of looks, as the main thread takes them.
#include <gtest/gtest.h>

#include "plain/ready_watch.h"

namespace plain {
namespace {

GameLook prompt(uint64_t posted, uint64_t settled) {
    return {.shows_clock = true, .waits_for_key = false, .key_events_taken = true, .key_buffer_empty = false,
            .pages_posted = posted, .pages_settled = settled};
}

// The program in its wait for a key number `wait`; the latest page that stood still was read
// during the wait `settled_in` (0: outside any).
GameLook key_wait(uint64_t posted, uint64_t settled, uint32_t wait = 1, uint32_t settled_in = 1) {
    return {.shows_clock = false, .waits_for_key = true, .key_events_taken = false, .key_buffer_empty = true,
            .pages_posted = posted, .pages_settled = settled, .key_wait = wait, .settled_key_wait = settled_in};
}

TEST(ReadyWatch, TheWaitShown) {
    struct Row {
        bool clock, waits, events_taken, buffer_empty;
        Wait wait;
    };
    const Row rows[] = {
        {true, false, true, false, Wait::prompt},   // typed keys stay in the character buffer there
        {true, false, false, false, Wait::none},    // Enter's release not drained yet: the old line's clock
        {false, true, false, true, Wait::key},      // releases left over from the command line do not matter
        {false, true, true, false, Wait::none},     // the key typed is not taken yet
        {true, true, false, true, Wait::key},       // END under the last clock the command line drew
        {true, true, true, true, Wait::key},
        {false, false, true, true, Wait::none},     // busy
    };
    for (const Row& row : rows) {
        const GameLook look{row.clock, row.waits, row.events_taken, row.buffer_empty, 1, 1};
        EXPECT_EQ(wait_shown(look), row.wait) << row.clock << row.waits << row.events_taken << row.buffer_empty;
    }
}

TEST(ReadyWatch, AKeyWaitIsReadyOnceAPageReadDuringItHasStoodStill) {
    ReadyWatch watch;
    EXPECT_EQ(watch.look(key_wait(10, 10, 2, 1)), Wait::none) << "page 10 is the screen of the wait before";
    EXPECT_EQ(watch.look(key_wait(10, 10, 2, 0)), Wait::none) << "page 10 was read while the program drew";
    EXPECT_EQ(watch.look(key_wait(11, 10, 2, 0)), Wait::none) << "page 11 has not stood still";
    EXPECT_EQ(watch.look(key_wait(11, 11, 2, 2)), Wait::key);
    EXPECT_EQ(watch.look(key_wait(12, 12, 2, 2)), Wait::key) << "still the same wait";
}

TEST(ReadyWatch, AKeyWaitSeenOnlyAfterItsLastPageIsReady) {
    // The display makes the waiting screen's frame and rests before the first look sees the wait:
    // no page comes after it, and the wait must not wait for one.
    ReadyWatch watch;
    ASSERT_EQ(watch.look(GameLook{false, false, true, true, 7, 6}), Wait::none);
    EXPECT_EQ(watch.look(key_wait(8, 8, 3, 3)), Wait::key);
}

TEST(ReadyWatch, APromptIsReadyOnceAPageShownAfterItWasSeenHasStoodStill) {
    ReadyWatch watch;
    EXPECT_EQ(watch.look(prompt(10, 10)), Wait::none) << "page 10 may be from before the prompt";
    EXPECT_EQ(watch.look(prompt(11, 10)), Wait::none) << "page 11 has not stood still";
    EXPECT_EQ(watch.look(prompt(11, 11)), Wait::prompt);
}

TEST(ReadyWatch, TypingMakesTheNextWaitANewOne) {
    ReadyWatch watch;
    watch.look(prompt(5, 5));
    ASSERT_EQ(watch.look(prompt(6, 6)), Wait::prompt);
    watch.typed();
    // The same look again (the page not redrawn yet) is not the next wait.
    EXPECT_EQ(watch.look(prompt(6, 6)), Wait::none);
    EXPECT_EQ(watch.look(prompt(7, 7)), Wait::prompt);
}

TEST(ReadyWatch, AWaitThatChangesStartsOver) {
    ReadyWatch watch;
    watch.look(prompt(5, 5));
    EXPECT_EQ(watch.look(key_wait(8, 8, 4, 0)), Wait::none) << "page 8 was read before the program waited";
    EXPECT_EQ(watch.look(GameLook{false, false, true, true, 9, 9}), Wait::none);
    EXPECT_EQ(watch.look(key_wait(10, 10, 4, 3)), Wait::none) << "page 10 is the screen of the wait before";
    EXPECT_EQ(watch.look(key_wait(11, 11, 4, 4)), Wait::key);
}

}  // namespace
}  // namespace plain
