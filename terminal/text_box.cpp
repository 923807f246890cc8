/*
 * Lays out and draws a message box. The text is split into lines, and the inner width is the
 * widest of the title, the buttons and those lines, plus one space each side. The box is centred,
 * and the buttons sit on the row above the bottom edge.
 */
#include "terminal/text_box.h"

#include <algorithm>
#include <vector>

#include "runtime/core/message_box_buttons.h"
#include "terminal/page_writer.h"

namespace terminal {

namespace {

constexpr std::string_view box_colours = "\x1b[0;30;47m";      // black on light grey
constexpr std::string_view focus_colours = "\x1b[0;97;44m";    // white on blue
constexpr size_t widest_text = 64;

std::vector<std::string> text_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Using <= lets empty text, and a trailing newline, yield an empty line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // The do-while keeps empty lines, and longer lines become 64-character pieces: 130
        // characters give 64, 64 and 2.
        do {
            lines.emplace_back(line.substr(0, widest_text));
            line.remove_prefix(std::min(line.size(), widest_text));
        } while (!line.empty());
        start = end + 1;
    }
    return lines;
}

std::string repeat(uint8_t code, size_t count, CharacterSet set) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += cp437_text(code, set);
    return out;
}

std::vector<std::string> button_labels(const std::vector<rt::MessageBoxAnswer>& answers) {
    std::vector<std::string> labels;
    for (rt::MessageBoxAnswer answer : answers) labels.push_back("[ " + std::string(rt::answer_label(answer)) + " ]");
    return labels;
}

}  // namespace

std::string draw_text_box(std::string_view title, std::string_view text, const rt::DialogController& dialog, int32_t columns,
                          int32_t rows, CharacterSet set) {
    const auto edge = [set](uint8_t code) { return std::string(cp437_text(code, set)); };
    const std::vector<std::string> lines = text_lines(text);
    const std::vector<std::string> buttons = button_labels(dialog.answers());
    size_t buttons_width = 0;
    // Each label counts two columns of gap after it.
    for (const std::string& b : buttons) buttons_width += b.size() + 2;
    // The title needs four more columns: its two spaces and at least one edge character on each
    // side.
    size_t inner = std::max(title.size() + 4, buttons_width);
    for (const std::string& line : lines) inner = std::max(inner, line.size());
    inner += 2;  // a space on either side
    const int32_t width = static_cast<int32_t>(inner) + 2;
    // The height covers the top edge, the text lines, a blank row, the button row and the bottom
    // edge.
    const int32_t height = static_cast<int32_t>(lines.size()) + 4;
    // Example: title "Error", one 9-character line and one 6-character label give inner 11 and a
    // 13 x 5 box, which starts at column 33, row 10 in 80 x 25; a box larger than the area is
    // clamped to 0.
    const int32_t left = std::max(0, (columns - width) / 2);
    const int32_t top = std::max(0, (rows - height) / 2);

    std::string out(box_colours);
    // The title is cut so that at least one edge character follows it.
    const std::string shown_title = " " + std::string(title.substr(0, inner - 4)) + " ";
    out += cursor_position(top, left) + edge(201) + edge(205) + shown_title +
           repeat(205, inner - 1 - shown_title.size(), set) + edge(187);
    int32_t row = top + 1;
    for (const std::string& line : lines) {
        out += cursor_position(row++, left) + edge(186) + " " + line + std::string(inner - 1 - line.size(), ' ') +
               edge(186);
    }
    out += cursor_position(row++, left) + edge(186) + std::string(inner, ' ') + edge(186);
    out += cursor_position(row, left) + edge(186) + std::string(inner, ' ') + edge(186);
    // Example: left 33, inner 11 and buttons 8 wide give column 36.
    int32_t column = left + 1 + static_cast<int32_t>((inner - buttons_width) / 2) + 1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        out += cursor_position(row, column) + std::string(static_cast<int>(i) == dialog.focused() ? focus_colours : box_colours) + buttons[i] +
               std::string(box_colours);
        column += static_cast<int32_t>(buttons[i].size()) + 2;
    }
    ++row;
    out += cursor_position(row, left) + edge(200) + repeat(205, inner, set) + edge(188);
    return out;
}

}  // namespace terminal
