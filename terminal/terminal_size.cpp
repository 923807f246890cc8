/*
 * Compares the terminal's size with the page's and builds the request to grow. Example: terminal
 * 100 x 20, page 80 x 25 asks for 100 x 25.
 */
#include "terminal/terminal_size.h"

#include <algorithm>

namespace terminal {

bool page_fits(TerminalSize terminal, TerminalSize page) { return terminal.columns >= page.columns && terminal.rows >= page.rows; }

std::optional<TerminalSize> size_to_ask(TerminalSize terminal, TerminalSize page) {
    if (page_fits(terminal, page)) return std::nullopt;
    return TerminalSize{std::max(terminal.columns, page.columns), std::max(terminal.rows, page.rows)};
}

std::string size_request(TerminalSize size) {
    // Rows come before columns in the sequence.
    return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

}  // namespace terminal
