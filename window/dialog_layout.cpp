/*
 * Lays out a message box from text measurements alone. The text is split into paragraphs and each
 * is wrapped to max_text_width. The dialog is then sized around the lines and a centred row of
 * equal-width buttons, and button_at hit-tests the result.
 */
#include "window/dialog_layout.h"

#include <algorithm>

#include "runtime/core/message_box_buttons.h"

namespace display {

namespace {

constexpr int line_spacing = 3;        // between two text lines, beyond the font's height
constexpr int label_side_padding = 16;  // at least this much room left and right of a label

// The longest prefix of text (at least one character) that is no wider than max_width.
size_t fitting_length(std::string_view text, int max_width, const TextMetrics& metrics) {
    // Starting at one keeps wrapping moving forward even when a single character is wider than
    // max_width. Each step measures the whole longer prefix again.
    size_t length = 1;
    while (length < text.size() && metrics.width(text.substr(0, length + 1)) <= max_width) ++length;
    return length;
}

void wrap_paragraph(std::string_view paragraph, int max_width, const TextMetrics& metrics,
                    std::vector<std::string>& lines) {
    while (metrics.width(paragraph) > max_width) {
        const size_t fit = fitting_length(paragraph, max_width, metrics);
        // A space at index fit is the character just past the fitting prefix, so it still counts:
        // with "hello world" and seven characters fitting, the cut is at 5, giving "hello" and
        // "world". A space at 0 is passed over, so the word is cut instead of emitting an empty
        // line.
        const size_t space = paragraph.rfind(' ', fit);
        if (space != std::string_view::npos && space > 0) {
            lines.emplace_back(paragraph.substr(0, space));
            paragraph.remove_prefix(space + 1);
        } else {
            lines.emplace_back(paragraph.substr(0, fit));
            paragraph.remove_prefix(fit);
        }
    }
    // The remainder is always pushed as one line, even when empty, so blank lines and a trailing
    // break each keep a row.
    lines.emplace_back(paragraph);
}

}  // namespace

std::vector<std::string> dialog_text_lines(std::string_view text, int max_width, const TextMetrics& metrics) {
    std::vector<std::string> lines;
    std::string paragraph;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            wrap_paragraph(paragraph, max_width, metrics, lines);
            paragraph.clear();
        } else if (c == '\t') {
            paragraph += "    ";
        } else {
            paragraph += c;
        }
    }
    wrap_paragraph(paragraph, max_width, metrics, lines);
    return lines;
}

DialogLayout layout_dialog(std::string_view text, rt::MessageBoxButtons buttons, const TextMetrics& metrics) {
    using namespace dialog_spacing;
    DialogLayout layout;
    const int font_height = metrics.ascent + metrics.descent;
    const int line_height = font_height + line_spacing;

    int text_width = 0;
    int baseline = margin + metrics.ascent;
    for (std::string& line : dialog_text_lines(text, max_text_width, metrics)) {
        text_width = std::max(text_width, metrics.width(line));
        layout.lines.push_back({margin, baseline, std::move(line)});
        baseline += line_height;
    }

    const std::vector<rt::MessageBoxAnswer> answers = rt::dialog_answers(buttons);
    int button_width = button_min_width;
    for (rt::MessageBoxAnswer answer : answers) {
        // Every button takes the widest label's width plus padding, so all buttons in the row are
        // the same size.
        button_width = std::max(button_width, metrics.width(rt::answer_label(answer)) + 2 * label_side_padding);
    }
    const int button_height = font_height + button_padding;
    const int count = static_cast<int>(answers.size());
    const int row_width = count * button_width + (count - 1) * button_gap;

    layout.width = std::max(min_width, std::max(text_width, row_width) + 2 * margin);
    const int text_height = static_cast<int>(layout.lines.size()) * line_height;
    layout.height = margin + text_height + text_to_buttons + button_height + margin;

    int x = (layout.width - row_width) / 2;
    const int y = layout.height - margin - button_height;
    for (rt::MessageBoxAnswer answer : answers) {
        DialogButton button;
        button.rect = {x, y, button_width, button_height};
        button.label = std::string(rt::answer_label(answer));
        button.answer = answer;
        button.label_x = x + (button_width - metrics.width(button.label)) / 2;
        // Centres the font's height in the button, then steps down by the ascent to the baseline.
        button.label_baseline = y + (button_height - font_height) / 2 + metrics.ascent;
        layout.buttons.push_back(std::move(button));
        x += button_width + button_gap;
    }
    return layout;
}

int button_at(const DialogLayout& layout, int x, int y) {
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        // The first button whose half-open rectangle holds the point wins.
        if (layout.buttons[i].rect.contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace display
