#pragma once
// The runtime's message box as the terminal shows it: a framed box in the middle of the page with
// the title in its top edge, the text, and the buttons, answered from the keyboard as the window's
// dialog is: Y and N, Enter or Space for the focused button, Escape for the negative choice, Tab
// and the arrow keys to move the focus. Pure: the bytes to write and the answers to keys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/message_box.h"
#include "runtime/input/key_modifiers.h"

namespace terminal {

struct DialogState {
    rt::MessageBoxButtons buttons = rt::MessageBoxButtons::ok;
    int focused = 0;  // Yes or OK first
};

// The escape sequences that draw the box centred in an area of columns x rows.
std::string draw_text_box(std::string_view title, std::string_view text, const DialogState& state, int32_t columns, int32_t rows);

// A key's effect on the dialog: an answer, or nothing (the focus may have moved).
std::optional<rt::MessageBoxAnswer> dialog_key(DialogState& state, int32_t code, rt::KeyModifiers modifiers);

}  // namespace terminal
