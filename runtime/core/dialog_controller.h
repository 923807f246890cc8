#pragma once
// What the keys and the mouse do in a message box: which one answers what, and the keyboard
// focus between the buttons. Each front end turns its own keys into DialogKeys and feeds them
// here, so the window's dialog and the terminal's box answer alike.
#include <optional>
#include <vector>

#include "runtime/core/message_box.h"

namespace rt {

enum class DialogKey {
    other,
    yes,       // Y
    no,        // N
    activate,  // Enter or Space: the focused button
    cancel,    // Escape
    next,      // Tab, Right
    previous,  // Shift+Tab, Left
};

class DialogController {
public:
    explicit DialogController(MessageBoxButtons buttons);

    // Y and N answer Yes and No (only in a Yes/No box); Enter and Space the focused button;
    // Escape answers the box's negative choice (No, or OK when OK is all there is).
    std::optional<MessageBoxAnswer> key(DialogKey key);
    // A mouse button goes down over a button (or -1, over none): the button shows pressed.
    void pointer_pressed(int button);
    // It comes up over a button: that button answers if it is the one that was pressed.
    std::optional<MessageBoxAnswer> pointer_released(int button);
    // The window manager's close button: the same as Escape.
    std::optional<MessageBoxAnswer> close_requested();

    // The buttons' answers, left to right.
    const std::vector<MessageBoxAnswer>& answers() const { return answers_; }
    int focused() const { return focused_; }
    int pressed() const { return pressed_; }

private:
    std::vector<MessageBoxAnswer> answers_;
    int focused_ = 0;   // Yes, or OK, takes the focus first
    int pressed_ = -1;
};

}  // namespace rt
