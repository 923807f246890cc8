#pragma once
// Screens and the commands entered, as lines of text: the form the transcript keeps and the plain
// front end writes. A new screen follows an empty line; rows a screen adds under what it showed
// follow as they come; the command entered at the prompt stands on the prompt's row ("> WEST").
#include <string>
#include <vector>

#include "speech/what_to_say.h"

namespace speech {

class ScreenLines {
public:
    enum class PromptRow {
        held,   // kept until its command comes, then written with it: a record after the fact
        shown,  // written at once without its line end, for a player to type after
    };
    // echo_commands: whether a shown prompt's command is written after it; not where the player's
    // terminal has already echoed the typing.
    explicit ScreenLines(PromptRow prompt_row, bool echo_commands = true)
        : prompt_row_(prompt_row), echo_commands_(echo_commands) {}

    // The text recording the actions; empty when they record nothing.
    std::string text_for(const std::vector<Action>& actions);

    // A shown prompt written without its line end, waiting for what is typed after it.
    bool prompt_open() const { return prompt_open_; }
    // The line end a shown prompt lacks, when it is open; it is closed then.
    std::string close_prompt();
    // The last prompt row written again, open, when none is (the same screen back at the prompt).
    std::string prompt_again();

private:
    std::string text_of(const Action& action);

    PromptRow prompt_row_;
    bool echo_commands_;
    std::string prompt_;        // the prompt row of the last screen taken at the prompt
    bool holding_prompt_ = false;
    bool prompt_open_ = false;
};

}  // namespace speech
