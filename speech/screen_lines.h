#pragma once
// Screens and the commands entered, as lines of text: the form the transcript keeps and the plain
// front end writes. A new screen follows an empty line; rows a screen adds under what it showed
// follow as they come; the command entered at the prompt stands on the prompt's row ("> WEST").
// The record keeps every screen whole; the reading form leaves out the drawing and what the reader
// has read already (the title on the next turn, the turn screen back after a reply).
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
    enum class Form {
        record,   // every screen whole, as the page shows it
        reading,  // the screens' words as they are new to a reader
    };
    // echo_commands: whether a shown prompt's command is written after it; not where the player's
    // terminal has already echoed the typing.
    explicit ScreenLines(PromptRow prompt_row, bool echo_commands = true, Form form = Form::record)
        : prompt_row_(prompt_row), echo_commands_(echo_commands), form_(form) {}

    // The text recording the actions; empty when they record nothing.
    std::string text_for(const std::vector<Action>& actions);

    // A shown prompt written without its line end, waiting for what is typed after it.
    bool prompt_open() const { return prompt_open_; }
    // The line end a shown prompt lacks, when it is open; it is closed then.
    std::string close_prompt();
    // The last prompt row written again, open, when none is (the same screen back at the prompt).
    std::string prompt_again();

private:
    // at_prompt: the screen is a turn screen, its prompt the next action.
    std::string text_of(const Action& action, bool at_prompt);
    // A screen's or added rows' text in the form chosen, without its line end; empty for none.
    std::string screen_text(const std::string& text, bool at_prompt);

    PromptRow prompt_row_;
    bool echo_commands_;
    Form form_;
    PageText last_turn_;  // the rows of the last turn screen, in the reading form
    std::string prompt_;        // the prompt row of the last screen taken at the prompt
    bool holding_prompt_ = false;
    bool prompt_open_ = false;
};

}  // namespace speech
