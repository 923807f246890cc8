#include "speech/plain_rows.h"

#include <algorithm>
#include <optional>

#include "speech/what_to_say.h"

namespace speech {

namespace {

bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

std::string row_at(const PageText& page, size_t row) { return row < page.size() ? page[row] : std::string(); }

// The row of the first compass's "+".
std::optional<size_t> compass_row(const PageText& screen) {
    for (size_t row = 0; row < screen.size(); ++row) {
        if (compass_words(screen, row)) return row;
    }
    return std::nullopt;
}

}  // namespace

PageText rows_of(const std::string& text) {
    PageText rows;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        rows.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return rows;
}

std::string plain_text(const PageText& screen) {
    const std::optional<size_t> compass = compass_row(screen);
    std::string written;
    bool gap = false;
    for (size_t row = 0; row < screen.size(); ++row) {
        std::string text;
        if (compass && row + 1 >= *compass && row <= *compass + 1) {
            if (row != *compass) continue;
            text = *compass_words(screen, row);
        } else if (blank(screen[row])) {
            gap = !written.empty();
            continue;
        } else {
            text = undrawn_row(screen[row]);
            // Drawing and no words on it (a box's line and corners): the row is left out, and no
            // gap either.
            if (text != screen[row] && readable_row(screen[row]).empty()) continue;
            const size_t first = text.find_first_not_of(' ');
            text = text.substr(first, text.find_last_not_of(' ') - first + 1);
        }
        if (gap) written += "\n";
        gap = false;
        written += (written.empty() ? "" : "\n") + text;
    }
    return written;
}

PageText new_turn_rows(const PageText& last_turn, const PageText& turn) {
    if (turn == last_turn) return {};
    const std::optional<size_t> compass = compass_row(turn);
    // The title: every row above the compass's north row, the same on both screens.
    if (!compass || *compass < 2 || compass_row(last_turn) != compass) return turn;
    const size_t title_end = *compass - 1;
    for (size_t row = 0; row < title_end; ++row) {
        if (turn[row] != last_turn[row]) return turn;
    }
    const size_t below = std::min(*compass + 2, turn.size());
    PageText rows(turn.begin() + static_cast<std::ptrdiff_t>(title_end), turn.begin() + static_cast<std::ptrdiff_t>(below));
    // Below the compass: from the block of the first row with new text on; where only rows went,
    // all of it.
    size_t from = below;
    for (size_t row = below; row < turn.size(); ++row) {
        if (turn[row] == row_at(last_turn, row) || blank(turn[row])) continue;
        from = row;
        while (from > below && !blank(turn[from - 1])) --from;
        break;
    }
    rows.emplace_back();
    rows.insert(rows.end(), turn.begin() + static_cast<std::ptrdiff_t>(from), turn.end());
    return rows;
}

}  // namespace speech
