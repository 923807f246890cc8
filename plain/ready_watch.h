#pragma once
// When the game is ready for the next line: it waits for the player, and what it shows has stood
// still long enough to have been written out. Decided from looks at the game taken on the main
// thread, so that every screen is written before the keys that end it are typed and no key is
// typed before the game takes keys again: the output is the same however fast the lines come.
#include <cstdint>

#include "plain/line_input.h"

namespace plain {

// One look at the game.
struct GameLook {
    bool shows_clock = false;       // the page shows the command line's running clock
    bool waits_for_key = false;     // the program waits for a key
    bool key_events_taken = false;  // every key press and release typed has been taken
    bool key_buffer_empty = false;  // no typed key waits to be read as a character
    // The pages the screen watch has been shown, and how many of them it has seen stand still.
    uint64_t pages_posted = 0;
    uint64_t pages_settled = 0;
    uint32_t key_wait = 0;          // the program's wait for a key on now (rt::key_wait_now), 0 for none
    uint32_t settled_key_wait = 0;  // the wait for a key the latest page that stood still was read in
};

class ReadyWatch {
public:
    // The wait the game is ready in, or none. A wait counts once a page shown after it began
    // has stood still: the wait's own screen then has been taken. A wait for a key knows its
    // pages by number, since the display may make its last frame before this look sees the wait.
    Wait look(const GameLook& game);
    // Keys were typed: what was seen before is no wait for the next line.
    void typed() { seen_ = Wait::none; }

private:
    Wait seen_ = Wait::none;
    uint64_t pages_when_seen_ = 0;
};

// The wait a look shows, before any page has stood still in it. A wait for a key comes first:
// END leaves the last clock on the page. The prompt's clock counts only once every key event typed
// was taken: the command line drains its keys as it starts, so a clock still on the page from the
// line before is not taken for the next.
Wait wait_shown(const GameLook& game);

}  // namespace plain
