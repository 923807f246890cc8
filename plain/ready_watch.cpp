/*
 * Turns each look into a wait, and reports it only once the screen watch has settled every page
 * posted.
 */
#include "plain/ready_watch.h"

namespace plain {

Wait wait_shown(const GameLook& game) {
    if (game.waits_for_key && game.key_buffer_empty) return Wait::key;
    if (game.shows_clock && game.key_events_taken) return Wait::prompt;
    return Wait::none;
}

Wait ReadyWatch::look(const GameLook& game) {
    const Wait now = wait_shown(game);
    if (now != seen_) {
        seen_ = now;
        pages_when_seen_ = game.pages_posted;
    }
    if (now == Wait::none || game.pages_settled < game.pages_posted) return Wait::none;
    if (now == Wait::key) return game.key_wait != 0 && game.settled_key_wait == game.key_wait ? now : Wait::none;
    // A prompt counts once a page posted after the wait was first seen has settled: seen at 4
    // posted, it needs 5 settled.
    return game.pages_settled > pages_when_seen_ ? now : Wait::none;
}

}  // namespace plain
