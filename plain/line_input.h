#pragma once
// The lines read from standard input, decided without the game: what a line asks for and which
// keys it types where the game waits. Lines that start with "/" belong to the front end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plain {

// Where the game waits for the player.
enum class Wait {
    none,    // busy, or showing something that has not stood still yet
    prompt,  // the command line under its running clock
    key,     // any key goes on
};

enum class LineRequest {
    game,       // typed into the game
    time_left,  // "/time": the time left on the clock
    again,      // "/again": the last screen once more
    unknown,    // any other line starting with "/"
};

// The line without the line end a file or a terminal may leave on it ("\r" before "\n").
std::string_view without_line_end(std::string_view line);

// "/time" and "/again" in any case, spaces after them allowed.
LineRequest line_request(std::string_view line);

// The key codes the line types. At the prompt: each character a keyboard types (printable ASCII;
// a tab is a space; anything else is left out), then Enter. Where any key goes on: Enter alone,
// whatever the line says. Elsewhere nothing.
std::vector<int32_t> keys_for_line(std::string_view line, Wait wait);

// The answer to an unknown "/" line.
std::string unknown_request_answer(std::string_view line);

}  // namespace plain
