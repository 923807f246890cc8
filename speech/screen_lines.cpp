#include "speech/screen_lines.h"

namespace speech {

std::string ScreenLines::text_for(const std::vector<Action>& actions) {
    std::string text;
    for (const Action& action : actions) text += text_of(action);
    return text;
}

std::string ScreenLines::close_prompt() {
    if (!prompt_open_) return {};
    prompt_open_ = false;
    return "\n";
}

std::string ScreenLines::prompt_again() {
    if (prompt_row_ != PromptRow::shown || prompt_open_ || prompt_.empty()) return {};
    prompt_open_ = true;
    return prompt_ + " ";
}

std::string ScreenLines::text_of(const Action& action) {
    // What ends the prompt's line when a screen comes without a command (the time ran out).
    const auto end_prompt = [this] {
        if (holding_prompt_) {
            holding_prompt_ = false;
            return prompt_ + "\n";
        }
        return close_prompt();
    };
    switch (action.kind) {
    case ActionKind::screen: {
        std::string text = end_prompt();
        // A blank page between two screens is no screen to keep.
        if (!action.text.empty()) text += "\n" + action.text + "\n";
        return text;
    }
    case ActionKind::more_rows:
        return end_prompt() + action.text + "\n";
    case ActionKind::prompt:
        prompt_ = action.text;
        if (prompt_row_ == PromptRow::held) {
            holding_prompt_ = true;
            return {};
        }
        prompt_open_ = true;
        return prompt_ + " ";
    case ActionKind::command: {
        holding_prompt_ = false;
        const bool was_open = prompt_open_;
        prompt_open_ = false;
        // A shown prompt's command follows it; with none open, the key was no command (END's
        // wait under the last clock the command line drew).
        if (prompt_row_ == PromptRow::shown) return echo_commands_ && was_open ? action.text + "\n" : std::string();
        return "> " + action.text + "\n";
    }
    default:
        return {};
    }
}

}  // namespace speech
