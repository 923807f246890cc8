/*
 * Turns dialog keys and mouse presses into message-box answers. The button answers are fixed at
 * construction. focused_ moves with next and previous, and a press sets it as well. A mouse answer
 * needs a press and a release over the same button.
 */
#include "runtime/core/dialog_controller.h"

#include "runtime/core/message_box_buttons.h"

namespace rt {

DialogController::DialogController(MessageBoxButtons buttons) : answers_(dialog_answers(buttons)) {}

std::optional<MessageBoxAnswer> DialogController::key(DialogKey key) {
    const int count = static_cast<int>(answers_.size());
    // A Yes/No box is recognised by its first answer. This needs at least one answer, because
    // front() on an empty vector is undefined.
    const bool yes_no = answers_.front() == MessageBoxAnswer::yes;
    switch (key) {
    case DialogKey::yes:
        if (yes_no) return MessageBoxAnswer::yes;
        break;
    case DialogKey::no:
        if (yes_no) return MessageBoxAnswer::no;
        break;
    case DialogKey::activate:
        return answers_[focused_];
    case DialogKey::cancel:
        // The last button is the negative choice; for example, in a Yes/No box it answers No.
        return answers_.back();
    case DialogKey::next:
        // Wraps around; for example, with 2 buttons, focus 1 moves to 0.
        focused_ = (focused_ + 1) % count;
        break;
    case DialogKey::previous:
        // Adding count keeps the value non-negative; for example, focus 0 with 2 buttons gives (0
        // + 1) % 2 = 1.
        focused_ = (focused_ + count - 1) % count;
        break;
    case DialogKey::other:
        break;
    }
    return std::nullopt;
}

void DialogController::pointer_pressed(int button) {
    // Any number outside the buttons becomes -1; a press on a real button also moves the focus
    // there.
    pressed_ = button >= 0 && button < static_cast<int>(answers_.size()) ? button : -1;
    if (pressed_ >= 0) focused_ = pressed_;
}

std::optional<MessageBoxAnswer> DialogController::pointer_released(int button) {
    const int was_pressed = pressed_;
    pressed_ = -1;
    // A release over another button or over none gives no answer, and the press is forgotten
    // either way.
    if (was_pressed < 0 || button != was_pressed) return std::nullopt;
    return answers_[was_pressed];
}

std::optional<MessageBoxAnswer> DialogController::close_requested() { return key(DialogKey::cancel); }

}  // namespace rt
