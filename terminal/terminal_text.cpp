/*
 * Builds the too-small notice and the title command. size_notice names the shortfall through
 * how_much and wraps the sentence with wrapped. It then swaps in the character set's
 * multiplication sign and cuts the result to the terminal's rows. title_sequence filters a code
 * page 437 title and re-encodes it.
 */
#include "terminal/terminal_text.h"

#include <algorithm>

namespace terminal {

namespace {

// One unit is spelt out: 1 gives "one row taller", 3 gives "3 rows taller".
std::string how_much(int32_t short_by, const char* one, const char* many, const char* direction) {
    return (short_by == 1 ? std::string("one ") + one : std::to_string(short_by) + " " + many) + " " + direction;
}

// Words onto lines of at most width characters; a word longer than a line fills what is left of
// the line it starts on, then whole lines.
std::vector<std::string> wrapped(std::string_view text, size_t width) {
    // Starts with one empty line, so empty text gives a single empty line rather than none.
    std::vector<std::string> lines(1);
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        std::string& line = lines.back();
        const size_t separator = line.empty() ? 0 : 1;
        if (line.size() + separator + word.size() <= width) {
            line += std::string(separator, ' ') + std::string(word);
            continue;
        }
        if (word.size() <= width) {
            lines.emplace_back(word);
            continue;
        }
        // A word too long for any line first fills the rest of the current line, when a space and
        // at least one character still fit. Example, width 5, "ab cdefgh": "ab cd", then "efgh".
        if (!line.empty() && line.size() + 1 < width) {
            const size_t left = width - line.size() - 1;
            line += " " + std::string(word.substr(0, left));
            word.remove_prefix(left);
        }
        while (!word.empty()) {
            const size_t taken = std::min(width, word.size());
            // An empty last line is reused rather than left blank.
            if (lines.back().empty()) lines.back() = std::string(word.substr(0, taken));
            else lines.emplace_back(word.substr(0, taken));
            word.remove_prefix(taken);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> size_notice(TerminalSize page, TerminalSize terminal, CharacterSet set) {
    std::string change;
    if (terminal.columns < page.columns) change = how_much(page.columns - terminal.columns, "column", "columns", "wider");
    if (terminal.rows < page.rows) {
        if (!change.empty()) change += " and ";
        change += how_much(page.rows - terminal.rows, "row", "rows", "taller");
    }
    // Wrapped with a one-byte stand-in for the multiplication sign, which takes one column
    // whatever its bytes.
    constexpr char sign = '\x01';
    const std::string text = "Make this window " + change + ": " + std::to_string(page.columns) + " " + sign + " " +
                             std::to_string(page.rows) + " needed, " + std::to_string(terminal.columns) + " " + sign + " " +
                             std::to_string(terminal.rows) + " now";
    // A width of zero or less leaves the text unwrapped on one line.
    std::vector<std::string> lines = wrapped(text, terminal.columns > 0 ? static_cast<size_t>(terminal.columns) : text.size());
    for (std::string& line : lines) {
        // Searching on from the replaced position is enough, since neither replacement contains
        // the searched byte.
        for (size_t at = line.find(sign); at != std::string::npos; at = line.find(sign, at)) {
            line.replace(at, 1, set == CharacterSet::utf8 ? "\u00d7" : "x");
        }
    }
    // Example: terminal 70 x 20 against page 80 x 25 gives "10 columns wider and 5 rows taller";
    // lines beyond the terminal's rows are dropped.
    if (terminal.rows > 0 && lines.size() > static_cast<size_t>(terminal.rows)) lines.resize(static_cast<size_t>(terminal.rows));
    return lines;
}

std::string title_sequence(std::string_view cp437_text_in, CharacterSet set) {
    std::string out = "\x1b]2;";
    for (char c : cp437_text_in) {
        const uint8_t code = static_cast<uint8_t>(c);
        if (code == 0) break;  // the title ends at a NUL byte, as the window's does
        // Other control codes are skipped, so "A\tB" gives the title "AB".
        if (code < 32 || code == 127) continue;
        out += cp437_text(code, set);
    }
    // The bell byte ends the command.
    out += "\x07";
    return out;
}

}  // namespace terminal
