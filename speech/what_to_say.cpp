#include "speech/what_to_say.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "fonts/cp437_unicode.h"
#include "runtime/core/std_fill_ins.h"

namespace speech {

namespace {

bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

std::string row_at(const PageText& page, size_t row) { return row < page.size() ? page[row] : std::string(); }

// Typing at the prompt changes a screen only by lengthening or shortening the text at its end:
// the first changed row is the prompt row, not blank before or after, and each changed row is a
// beginning of the other.
bool typing_change(const PageText& before, const PageText& after) {
    bool first = true;
    for (size_t row = 0; row < std::max(before.size(), after.size()); ++row) {
        const std::string old_row = row_at(before, row), new_row = row_at(after, row);
        if (old_row == new_row) continue;
        if (first && (blank(old_row) || blank(new_row))) return false;
        first = false;
        if (!old_row.starts_with(new_row) && !new_row.starts_with(old_row)) return false;
    }
    return !first;
}

// Whether `after` keeps every row `before` shows (one at least) and only fills rows that were blank.
bool adds_rows(const PageText& before, const PageText& after) {
    bool any = false, kept = false;
    for (size_t row = 0; row < std::max(before.size(), after.size()); ++row) {
        const std::string old_row = row_at(before, row), new_row = row_at(after, row);
        if (blank(old_row)) {
            any = any || !blank(new_row);
        } else if (old_row != new_row) {
            return false;
        } else {
            kept = true;
        }
    }
    return any && kept;
}

std::string joined_rows(const std::vector<std::string>& rows, const char* separator) {
    std::string text;
    for (const std::string& row : rows) {
        if (!text.empty()) text += separator;
        text += row;
    }
    return text;
}

// The rows worth reading: rows that were blank and now hold text, and, where a row's text changed
// or went, its whole block of adjoining rows, so that what is left of a group (the exits around a
// compass) is heard together. Unreadable rows are skipped.
std::string reading(const PageText& page, const PageText& before) {
    std::vector<bool> read(page.size(), false);
    for (size_t row = 0; row < page.size(); ++row) {
        const std::string old_row = row_at(before, row);
        if (page[row] == old_row) continue;
        if (blank(old_row)) {
            read[row] = true;
            continue;
        }
        size_t first = row, last = row;
        while (first > 0 && !blank(page[first - 1])) --first;
        while (last + 1 < page.size() && !blank(page[last + 1])) ++last;
        for (size_t r = first; r <= last; ++r) read[r] = true;
    }
    std::vector<std::string> rows;
    for (size_t row = 0; row < page.size(); ++row) {
        if (!read[row]) continue;
        const std::string readable = readable_row(page[row]);
        if (!readable.empty()) rows.push_back(rt::cp437_to_utf8(readable));
    }
    return joined_rows(rows, "\n");
}

// The whole screen for the transcript: leading and trailing blank rows dropped, the rest kept.
std::string screen_record(const PageText& page) {
    size_t first = 0, last = page.size();
    while (first < last && blank(page[first])) ++first;
    while (last > first && blank(page[last - 1])) --last;
    std::vector<std::string> rows;
    for (size_t row = first; row < last; ++row) rows.push_back(rt::cp437_to_utf8(page[row]));
    return joined_rows(rows, "\n");
}

// The screen that stood still is taken: what it says, and the record.
void take_screen(SpeechMemory& memory, const PageText& screen, std::vector<Action>& actions) {
    if (screen == memory.stable) return;
    if (memory.at_prompt && typing_change(memory.stable, screen)) return;
    // The prompt row apart, so that the transcript can write the command in its place.
    PageText rows = screen;
    std::string prompt;
    if (memory.at_prompt) {
        size_t last = rows.size();
        while (last > 0 && blank(rows[last - 1])) --last;
        if (last > 0) prompt = std::exchange(rows[last - 1], std::string());
    }
    if (adds_rows(memory.stable, screen)) {
        // Only the rows that were blank: the rest is in the transcript already.
        PageText added(rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            if (blank(row_at(memory.stable, row))) added[row] = rows[row];
        }
        actions.push_back({ActionKind::more_rows, screen_record(added)});
    } else {
        actions.push_back({ActionKind::screen, screen_record(rows)});
    }
    if (memory.at_prompt) actions.push_back({ActionKind::prompt, rt::cp437_to_utf8(prompt)});
    if (screen != memory.stable_before) {
        const std::string text = reading(screen, memory.stable);
        if (!text.empty()) actions.push_back({ActionKind::say, text});
    }
    memory.stable_before = std::move(memory.stable);
    memory.stable = screen;
}

}  // namespace

std::string readable_row(const std::string& row) {
    // Rules and box lines out first, so that a word touching one keeps its letters.
    std::string kept;
    for (size_t at = 0; at < row.size();) {
        const unsigned char c = static_cast<unsigned char>(row[at]);
        size_t run = at;
        while (run < row.size() && row[run] == row[at]) ++run;
        if (run - at < 4 || c >= 128 || !std::ispunct(c)) kept.append(row, at, run - at);
        at = run;
    }
    std::string text;
    size_t at = 0;
    while (at < kept.size()) {
        const size_t start = kept.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(kept.find(' ', start), kept.size());
        const std::string word = kept.substr(start, end - start);
        const bool readable = std::any_of(word.begin(), word.end(), [](char ch) {
            const unsigned char u = static_cast<unsigned char>(ch);
            return std::isalnum(u) || u >= 128;
        });
        if (readable) text += (text.empty() ? "" : " ") + word;
        at = end;
    }
    return text;
}

std::string time_left_words(double seconds) {
    // NaN is no time either.
    if (!(seconds > 0)) return "No time left";
    if (seconds < 1) return "Less than a second left";
    // Counted in doubles: a clock row's minutes may be any number of digits, more than a long
    // holds; an infinity is said as the largest time there is.
    const double whole = std::floor(std::min(seconds, std::numeric_limits<double>::max()));
    const double rest = std::fmod(whole, 60), minutes = std::floor(whole / 60);
    const auto count = [](double n, const char* unit) {
        char digits[400];
        const auto end = rt::to_chars_fixed(digits, std::end(digits), n, 0).ptr;
        return std::string(digits, end) + " " + unit + (n == 1 ? "" : "s");
    };
    if (minutes == 0) return count(rest, "second") + " left";
    return count(minutes, "minute") + " " + count(rest, "second") + " left";
}

std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms) {
    std::vector<Action> actions;
    const std::optional<double> clock = clock_shown(page);
    PageText screen = screen_of(page, clock.has_value());
    if (clock) {
        memory.clock_seconds = clock;
        memory.clock_seen_ms = now_ms;
        // A new command entry starts with an empty line.
        if (!memory.at_prompt) memory.typed.clear();
    }
    memory.at_prompt = clock.has_value();
    if (!memory.watching || screen != memory.candidate) {
        memory.candidate = std::move(screen);
        memory.candidate_since_ms = now_ms;
        memory.watching = true;
        return actions;
    }
    if (now_ms - memory.candidate_since_ms >= screen_settle_ms) take_screen(memory, memory.candidate, actions);
    return actions;
}

std::vector<Action> press_key(SpeechMemory& memory, KeyInput key, uint32_t now_ms) {
    std::vector<Action> actions{{ActionKind::cancel, ""}};
    switch (key.kind) {
    case SpeechKey::repeat_screen: {
        const std::string text = reading(memory.stable, {});
        if (!text.empty()) actions.push_back({ActionKind::say, text});
        break;
    }
    case SpeechKey::time_left:
        if (memory.clock_seconds) {
            const double left = *memory.clock_seconds - (now_ms - memory.clock_seen_ms) / 1000.0;
            actions.push_back({ActionKind::say_notice, time_left_words(left)});
        } else {
            actions.push_back({ActionKind::say_notice, "The clock has not started"});
        }
        break;
    case SpeechKey::character: {
        if (!memory.at_prompt) break;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key.character)));
        // The prompt takes only letters and spaces; anything else is not typed and not echoed.
        if (c == ' ') {
            actions.push_back({ActionKind::say_character, "space"});
        } else if (c >= 'A' && c <= 'Z') {
            actions.push_back({ActionKind::say_character, std::string(1, c)});
        } else {
            break;
        }
        memory.typed += c;
        break;
    }
    case SpeechKey::backspace:
        if (!memory.at_prompt) break;
        if (memory.typed.empty()) {
            actions.push_back({ActionKind::say_notice, "blank"});
        } else {
            const char taken = memory.typed.back();
            memory.typed.pop_back();
            actions.push_back({ActionKind::say_character, taken == ' ' ? "space" : std::string(1, taken)});
        }
        break;
    case SpeechKey::enter:
        if (!memory.at_prompt) break;
        actions.push_back({ActionKind::command, memory.typed});
        memory.typed.clear();
        // The line is handed over: the next keys wait for the next entry's clock.
        memory.at_prompt = false;
        break;
    case SpeechKey::other:
        break;
    }
    return actions;
}

}  // namespace speech
