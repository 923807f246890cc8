#pragma once
// The page's keyboard, taken on the browser's thread and handed to the front end's loop, which
// feeds key intake: a press for every key going down (auto-repeat included), the release of the
// code it went down with, and releases for every key still down when the page loses the focus.
#include <cstdint>
#include <string_view>
#include <vector>

#include "web/web_keys.h"

namespace web {

struct KeyChange {
    int32_t code;
    bool press;
};

// Browser's thread. What the page does with the key going down.
WebKeyDecision page_key_down(std::string_view code, WebModifiers modifiers);
void page_key_up(std::string_view code, WebModifiers modifiers);
void page_focus_lost();

// The front end's loop: waits until key changes come and takes them, oldest first.
std::vector<KeyChange> wait_for_key_changes();

// Lends key intake the lock states the page's key events report. Call before start-up.
void take_lock_states_from_page();

}  // namespace web
