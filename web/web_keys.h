#pragma once
// Browser key events as the runtime's key codes. A page sees the physical key (KeyboardEvent.code,
// named for its place on a US keyboard) and the modifier and lock states; from these it types what
// the window types for the same key on a US layout, so the program cannot tell the two apart.
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/core/dialog_controller.h"

namespace web {

struct WebModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool caps_lock = false;
    bool num_lock = false;
};

// What the page does with a key going down.
struct WebKeyDecision {
    // The runtime code of the key, or nothing for a key the runtime does not take.
    std::optional<int32_t> code;
    // The browser does not get the key (its default action is prevented).
    bool keep_from_browser = false;
    // Alt+Enter: the page switches the browser's full screen.
    bool fullscreen = false;
    bool operator==(const WebKeyDecision&) const = default;
};

// Printable keys type their character with Shift and Caps Lock applied (Ctrl and Alt leave it as
// it is); Enter, Tab, Backspace and Escape their control character; the keypad types with Num Lock
// on (Shift turns it off) and is the cursor block with it off. Pause is Break with Ctrl, Scroll
// Lock is a key only with Ctrl (which makes it Break), and Ctrl+S is Pause for keyboards without
// the key. The lock keys themselves come from their states, so they give nothing.
std::optional<int32_t> web_key_code(std::string_view code, WebModifiers modifiers);

// The key's code, and every key that has one is kept from the browser, so that Tab, Backspace,
// F1-F12 and the Ctrl and Alt combinations reach the program (where the browser lets a page).
WebKeyDecision decide_key_down(std::string_view code, WebModifiers modifiers);

// A key going down while the page shows a message box: Y, N, Enter, Space, Escape, Tab (Shift+Tab
// backwards) and the left and right arrows, as the window's dialog takes them.
rt::DialogKey dialog_key(std::string_view code, WebModifiers modifiers);

}  // namespace web
