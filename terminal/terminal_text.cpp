#include "terminal/terminal_text.h"

#include "fonts/cp437_unicode.h"

namespace terminal {

std::string size_notice(int32_t needed_columns, int32_t needed_rows, int32_t columns, int32_t rows) {
    std::string text = "Marrowgate needs a terminal of at least " + std::to_string(needed_columns) + " x " +
                       std::to_string(needed_rows) + "; this one is " + std::to_string(columns) + " x " + std::to_string(rows) + ".";
    if (columns > 0 && text.size() > static_cast<size_t>(columns)) text.resize(static_cast<size_t>(columns));
    return text;
}

std::string title_sequence(std::string_view cp437_text) {
    std::string out = "\x1b]2;";
    for (char c : cp437_text) {
        const uint8_t code = static_cast<uint8_t>(c);
        if (code == 0) break;  // the title ends at a NUL byte, as the window's does
        if (code < 32 || code == 127) continue;
        out += rt::cp437_utf8(code);
    }
    out += "\x07";
    return out;
}

}  // namespace terminal
