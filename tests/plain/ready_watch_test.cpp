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

GameLook key_wait(uint64_t posted, uint64_t settled) {
    return {.shows_clock = false, .waits_for_key = true, .key_events_taken = false, .key_buffer_empty = true,
            .pages_posted = posted, .pages_settled = settled};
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

TEST(ReadyWatch, ReadyOnceAPageShownAfterTheWaitBeganHasStoodStill) {
    ReadyWatch watch;
    EXPECT_EQ(watch.look(key_wait(10, 10)), Wait::none) << "page 10 may be from before the wait";
    EXPECT_EQ(watch.look(key_wait(11, 10)), Wait::none) << "page 11 has not stood still";
    EXPECT_EQ(watch.look(key_wait(12, 11)), Wait::none) << "page 12 has not stood still";
    EXPECT_EQ(watch.look(key_wait(12, 12)), Wait::key);
    EXPECT_EQ(watch.look(key_wait(13, 13)), Wait::key) << "still the same wait";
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
    EXPECT_EQ(watch.look(key_wait(8, 8)), Wait::none) << "a new kind of wait counts from its own first look";
    EXPECT_EQ(watch.look(GameLook{false, false, true, true, 9, 9}), Wait::none);
    EXPECT_EQ(watch.look(key_wait(10, 10)), Wait::none);
    EXPECT_EQ(watch.look(key_wait(11, 11)), Wait::key);
}

}  // namespace
}  // namespace plain
