/*
 * Turns X11 keysyms into dialog keys and turns those keys, pointer presses and window-close
 * requests into a message-box answer. DialogController keeps the answers in button order, a
 * focused index and a pressed index. The y and n keys count only when the first answer is yes,
 * activate returns the focused answer, and cancel and close return the last answer. A pointer
 * answer needs a press and a release on the same button.
 */
#include "display/dialog_input.h"

#include <X11/keysym.h>

#include "display/dialog_layout.h"

namespace display {

DialogKey dialog_key_for_keysym(unsigned long keysym) {
    switch (keysym) {
    case XK_y: case XK_Y: return DialogKey::yes;
    case XK_n: case XK_N: return DialogKey::no;
    case XK_Return: case XK_KP_Enter: case XK_space: case XK_KP_Space: return DialogKey::activate;
    case XK_Escape: return DialogKey::cancel;
    case XK_Tab: case XK_Right: case XK_KP_Right: return DialogKey::next;
    case XK_ISO_Left_Tab: case XK_Left: case XK_KP_Left: return DialogKey::previous;
    default: return DialogKey::other;
    }
}

DialogController::DialogController(rt::MessageBoxButtons buttons) : answers_(dialog_answers(buttons)) {}

// Both front() and the modulo need answers_ to be non-empty. Focus wraps both ways: with 3 answers
// and focus 0, previous gives (0 + 3 - 1) % 3 = 2.
std::optional<rt::MessageBoxAnswer> DialogController::key(DialogKey key) {
    const int count = static_cast<int>(answers_.size());
    const bool yes_no = answers_.front() == rt::MessageBoxAnswer::yes;
    switch (key) {
    case DialogKey::yes:
        if (yes_no) return rt::MessageBoxAnswer::yes;
        break;
    case DialogKey::no:
        if (yes_no) return rt::MessageBoxAnswer::no;
        break;
    case DialogKey::activate:
        return answers_[focused_];
    case DialogKey::cancel:
        return answers_.back();
    case DialogKey::next:
        focused_ = (focused_ + 1) % count;
        break;
    case DialogKey::previous:
        focused_ = (focused_ + count - 1) % count;
        break;
    case DialogKey::other:
        break;
    }
    return std::nullopt;
}

void DialogController::pointer_pressed(int button) {
    pressed_ = button >= 0 && button < static_cast<int>(answers_.size()) ? button : -1;
    if (pressed_ >= 0) focused_ = pressed_;
}

// The release always clears the press. Releasing on a different button, or with no valid press,
// answers nothing, so moving off the button cancels the click.
std::optional<rt::MessageBoxAnswer> DialogController::pointer_released(int button) {
    const int was_pressed = pressed_;
    pressed_ = -1;
    if (was_pressed < 0 || button != was_pressed) return std::nullopt;
    return answers_[was_pressed];
}

// Closing the window behaves like Escape and gives the last answer.
std::optional<rt::MessageBoxAnswer> DialogController::close_requested() { return key(DialogKey::cancel); }

}  // namespace display
