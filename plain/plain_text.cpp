#include "plain/plain_text.h"

#include <utility>

#include "speech/plain_rows.h"

namespace plain {

std::string PlainText::actions(const std::vector<speech::Action>& actions) {
    std::string text;
    // Written in runs: a screen's text depends on the actions after it (its prompt).
    std::vector<speech::Action> run;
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
                text += lines_.text_for(std::exchange(run, {})) + answer(action.text);
            }
            continue;
        default:
            break;
        }
        run.push_back(action);
    }
    return text + lines_.text_for(run);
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
    const std::string text = speech::plain_text(speech::rows_of(last_screen_));
    if (text.empty()) return {};
    return "\n" + text + "\n";
}

}  // namespace plain
