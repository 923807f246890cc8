#include "speech/screen_lines.h"

#include <utility>

#include "speech/plain_rows.h"

namespace speech {

std::string ScreenLines::text_for(const std::vector<Action>& actions) {
    std::string text;
    for (size_t i = 0; i < actions.size(); ++i) {
        text += text_of(actions[i], i + 1 < actions.size() && actions[i + 1].kind == ActionKind::prompt);
    }
    return text;
}

std::string ScreenLines::screen_text(const std::string& text, bool at_prompt) {
    if (form_ == Form::record || text.empty()) return text;
    PageText rows = rows_of(text);
    if (at_prompt) rows = new_turn_rows(std::exchange(last_turn_, rows), rows);
    return plain_text(rows);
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

std::string ScreenLines::text_of(const Action& action, bool at_prompt) {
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
        if (action.text.empty()) return text;
        const std::string rows = screen_text(action.text, at_prompt);
        if (!rows.empty()) return text + "\n" + rows + "\n";
        // The turn screen back as the reader last had it: the prompt is back.
        if (at_prompt) text += std::string(prompt_cue) + "\n";
        return text;
    }
    case ActionKind::more_rows: {
        const std::string rows = screen_text(action.text, false);
        return end_prompt() + (rows.empty() ? std::string() : rows + "\n");
    }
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
