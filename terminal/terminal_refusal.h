#pragma once
// Whether the terminal can show the page at all. A terminal that says it is dumb, no terminal
// type, or output that is not a terminal would receive escape sequences it prints as text (or a
// file full of them); such a terminal is refused in one line that names the plain mode. Pure.
#include <string>
#include <string_view>

namespace terminal {

// Empty when the page can be drawn; otherwise the line to write on standard error. term is the
// TERM variable, nullptr when it is not set.
std::string terminal_refusal(const char* term, bool stdin_is_tty, bool stdout_is_tty);

}  // namespace terminal
