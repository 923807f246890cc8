#pragma once
// What the plain front end writes, decided without writing it: the screens and commands in the
// transcript's reading form (no drawing, only what is new on the next turn) with the prompt shown
// at once, a line at each wait for a key, and the answers to the front end's own lines. Each call
// returns the text to write next.
#include <string>
#include <string_view>
#include <vector>

#include "plain/line_input.h"
#include "speech/screen_lines.h"
#include "speech/what_to_say.h"

namespace plain {

// The line that says the game waits for a key.
inline constexpr std::string_view key_wait_line = "Press Enter to go on.";

class PlainText {
public:
    // echo_lines: whether what is read is written back (standard input is no terminal that
    // echoes the typing itself).
    explicit PlainText(bool echo_lines)
        : lines_(speech::ScreenLines::PromptRow::shown, echo_lines, speech::ScreenLines::Form::reading),
          echo_(echo_lines) {}

    // The screen watch's decisions: screens, added rows, the prompt, the command entered, and the
    // time left when a "/time" asked for it.
    std::string actions(const std::vector<speech::Action>& actions);
    // The game is ready in the wait: a line for a key, the prompt again where it is not open.
    std::string waiting(Wait wait);
    // A front end line was read: written back where lines are echoed; it ends the prompt's row.
    std::string front_end_line(std::string_view line);
    // "/time" was asked: the next time-left notice answers it.
    void time_asked() { ++time_answers_owed_; }
    bool time_answer_owed() const { return time_answers_owed_ > 0; }
    // The last screen taken, with what was added under it, once more: whole, without its drawing.
    std::string again() const;
    // A line of the front end's own.
    static std::string answer(std::string_view text) { return std::string(text) + "\n"; }
    // Standard input has ended: the open prompt's line is ended.
    std::string end_of_input() { return lines_.close_prompt(); }

private:
    speech::ScreenLines lines_;
    bool echo_;
    std::string last_screen_;
    int time_answers_owed_ = 0;
};

}  // namespace plain
