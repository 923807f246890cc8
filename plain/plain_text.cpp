#include "plain/plain_text.h"

namespace plain {

std::string PlainText::actions(const std::vector<speech::Action>& actions) {
    std::string text;
    for (const speech::Action& action : actions) {
        switch (action.kind) {
        case speech::ActionKind::screen:
            if (!action.text.empty()) last_screen_ = action.text;
            break;
        case speech::ActionKind::more_rows:
            last_screen_ += (last_screen_.empty() ? "" : "\n") + action.text;
            break;
        case speech::ActionKind::say_notice:
            // Other notices answer keys that only speech hears.
            if (time_answers_owed_ > 0) {
                --time_answers_owed_;
                text += answer(action.text);
            }
            continue;
        default:
            break;
        }
        text += lines_.text_for({action});
    }
    return text;
}

std::string PlainText::waiting(Wait wait) {
    switch (wait) {
    case Wait::prompt:
        return lines_.prompt_again();
    case Wait::key:
        return lines_.close_prompt() + answer(key_wait_line);
    case Wait::none:
        break;
    }
    return {};
}

std::string PlainText::front_end_line(std::string_view line) {
    // The line's own end closes the prompt's row: the terminal's echo of it, or the echo here.
    lines_.close_prompt();
    return echo_ ? std::string(line) + "\n" : std::string();
}

std::string PlainText::again() const {
    if (last_screen_.empty()) return {};
    return "\n" + last_screen_ + "\n";
}

}  // namespace plain
