/*
 * Maps a button set to its answers, Yes before No, and each answer to its label; failed and ok are
 * both labelled OK.
 */
#include "runtime/core/message_box_buttons.h"

namespace rt {

std::vector<MessageBoxAnswer> dialog_answers(MessageBoxButtons buttons) {
    if (buttons == MessageBoxButtons::yes_no) return {MessageBoxAnswer::yes, MessageBoxAnswer::no};
    return {MessageBoxAnswer::ok};
}

std::string_view answer_label(MessageBoxAnswer answer) {
    switch (answer) {
    case MessageBoxAnswer::yes: return "Yes";
    case MessageBoxAnswer::no: return "No";
    default: return "OK";
    }
}

}  // namespace rt
