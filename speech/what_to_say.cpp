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

// A row's text as a sentence: one that ends in a letter or digit gets its full stop, unless the
// next row read carries the sentence on in small letters.
std::string as_sentence(std::string text, const std::string& next) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    const bool carried_on = !next.empty() && std::islower(static_cast<unsigned char>(next[0]));
    if (std::isalnum(last) && !carried_on) text += '.';
    return text;
}

// The rows worth reading: rows that were blank and now hold text, and, where a row's text changed
// or went, the adjoining rows up to the blank rows around it, so that what is left of a group is
// heard together. A compass is a group of its own, said in words; unreadable rows are skipped.
std::string reading(const PageText& page, const PageText& before) {
    // The first compass's middle row, and the rows around it.
    std::optional<size_t> compass;
    for (size_t row = 0; row < page.size() && !compass; ++row) {
        if (compass_words(page, row)) compass = row;
    }
    const auto in_compass = [&](size_t row) { return compass && row + 1 >= *compass && row <= *compass + 1; };
    std::vector<bool> read(page.size(), false);
    for (size_t row = 0; row < page.size(); ++row) {
        const std::string old_row = row_at(before, row);
        if (page[row] == old_row) continue;
        read[row] = true;
        if (in_compass(row)) {
            for (size_t r = 0; r < page.size(); ++r) read[r] = read[r] || in_compass(r);
            continue;
        }
        if (blank(old_row)) continue;
        for (size_t up = row; up > 0 && !blank(page[up - 1]) && !in_compass(up - 1); --up) read[up - 1] = true;
        for (size_t down = row + 1; down < page.size() && !blank(page[down]) && !in_compass(down); ++down) {
            read[down] = true;
        }
    }
    std::vector<std::string> texts;
    for (size_t row = 0; row < page.size(); ++row) {
        if (!read[row]) continue;
        if (in_compass(row)) {
            texts.push_back(*compass_words(page, *compass));
            row = *compass + 1;
            continue;
        }
        const std::string readable = readable_row(page[row]);
        if (!readable.empty()) texts.push_back(rt::cp437_to_utf8(readable));
    }
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = as_sentence(texts[i], i + 1 < texts.size() ? texts[i + 1] : "");
    return joined_rows(texts, "\n");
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
void take_screen(SpeechMemory& memory, const PageText& screen, bool entry_ending, std::vector<Action>& actions) {
    if (screen == memory.stable) return;
    // The typing, also in the last frames of an entry whose line was entered.
    if ((memory.at_prompt || entry_ending) && typing_change(memory.stable, screen)) return;
    // The prompt row apart, so that the transcript can write the command in its place.
    PageText rows = screen;
    std::string prompt;
    if (memory.at_prompt) {
        size_t last = rows.size();
        while (last > 0 && blank(rows[last - 1])) --last;
        if (last > 0) prompt = std::exchange(rows[last - 1], std::string());
    }
    // Compared with the last screen as it is now shown: the line typed at its prompt (never taken
    // as a screen) is in the prompt row, under END's prompt for one.
    PageText base = memory.stable;
    if (!memory.at_prompt) {
        size_t last = base.size();
        while (last > 0 && blank(base[last - 1])) --last;
        if (last > 0 && base[last - 1].starts_with(">") && row_at(screen, last - 1).starts_with(base[last - 1])) {
            base[last - 1] = screen[last - 1];
        }
    }
    if (adds_rows(base, screen)) {
        // Only the rows that were blank: the rest is in the transcript already.
        PageText added(rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            if (blank(row_at(base, row))) added[row] = rows[row];
        }
        actions.push_back({ActionKind::more_rows, screen_record(added)});
    } else {
        actions.push_back({ActionKind::screen, screen_record(rows)});
    }
    if (memory.at_prompt) actions.push_back({ActionKind::prompt, rt::cp437_to_utf8(prompt)});
    // Back as it was before a screen that waited for a key: that screen was dismissed, and what
    // is back was heard already. After a command, the same screen again is the command's answer.
    if (memory.stable_at_prompt || screen != memory.stable_before) {
        const std::string text = reading(screen, base);
        if (!text.empty()) {
            actions.push_back({ActionKind::say, text});
            memory.entry_told = true;
        }
    }
    memory.stable_before = std::move(memory.stable);
    memory.stable = screen;
    memory.stable_at_prompt = memory.at_prompt;
}

// The line typed at the prompt: the text after the last "> " of the rows up to the last one that
// is not blank (a long line runs on over full rows), its trailing spaces gone with the row's.
std::optional<std::string> prompt_line(const PageText& page) {
    size_t last = page.size();
    while (last > 0 && blank(page[last - 1])) --last;
    // The space after the prompt's ">" is one of the row's trailing spaces while nothing is typed.
    std::string text = " ";
    for (size_t row = last; row > 0; --row) {
        text = page[row - 1] + text;
        const size_t at = text.rfind("> ");
        if (at != std::string::npos) return text.substr(at + 2, text.size() - 1 - std::min(text.size() - 1, at + 2));
        if (page[row - 1].size() < 80) break;
    }
    return std::nullopt;
}

// Whether the page's prompt still shows the line typed (its trailing spaces aside).
bool shows_typed(const PageText& page, const std::string& typed) {
    const std::optional<std::string> shown = prompt_line(page);
    if (!shown) return false;
    std::string line = typed;
    line.erase(line.find_last_not_of(' ') + 1);
    return *shown == line;
}

}  // namespace

std::string undrawn_row(const std::string& row) {
    // Rules and box lines out first, so that a word touching one keeps its letters.
    std::string kept;
    for (size_t at = 0; at < row.size();) {
        const unsigned char c = static_cast<unsigned char>(row[at]);
        size_t run = at;
        while (run < row.size() && row[run] == row[at]) ++run;
        if (run - at < 4 || c >= 128 || !std::ispunct(c)) kept.append(row, at, run - at);
        at = run;
    }
    // A box's sides: the slashes and bars around the words inside.
    std::string text;
    for (size_t at = 0; at < kept.size();) {
        const size_t start = kept.find_first_not_of(' ', at);
        text.append(kept, at, std::min(start, kept.size()) - at);
        if (start == std::string::npos) break;
        const size_t end = std::min(kept.find(' ', start), kept.size());
        const std::string word = kept.substr(start, end - start);
        const size_t first = word.find_first_not_of("/\\|");
        if (first != std::string::npos) text += word.substr(first, word.find_last_not_of("/\\|") - first + 1);
        at = end;
    }
    return text;
}

std::string readable_row(const std::string& row) {
    const std::string kept = undrawn_row(row);
    std::string text;
    bool pause = false;
    size_t at = 0;
    while (at < kept.size()) {
        const size_t start = kept.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        if (start - at >= 2) pause = true;
        const size_t end = std::min(kept.find(' ', start), kept.size());
        const std::string word = kept.substr(start, end - start);
        at = end;
        const bool readable = std::any_of(word.begin(), word.end(), [](char ch) {
            const unsigned char u = static_cast<unsigned char>(ch);
            return std::isalnum(u) || u >= 128;
        });
        if (!readable) {
            pause = true;
            continue;
        }
        if (!text.empty()) {
            const bool stops = std::string(",;:.!?").find(text.back()) != std::string::npos;
            text += pause && !stops ? ", " : " ";
        }
        text += word;
        pause = false;
    }
    return text;
}

std::optional<std::string> compass_words(const PageText& page, size_t at) {
    // "*" hyphens "* " W-or-space " + " E-or-space " *" hyphens "*", and a letter or nothing
    // straight above and below the "+".
    const std::string row = row_at(page, at);
    const size_t plus = row.find('+');
    if (plus == std::string::npos || plus < 6 || plus + 7 > row.size()) return std::nullopt;
    const auto rule = [](const std::string& part) {
        return part.size() >= 3 && part.front() == '*' && part.back() == '*' &&
               part.find_first_not_of('-', 1) == part.size() - 1;
    };
    const char west = row[plus - 2], east = row[plus + 2];
    if (!rule(row.substr(0, plus - 3)) || !rule(row.substr(plus + 4)) || row[plus - 3] != ' ' || row[plus - 1] != ' ' ||
        row[plus + 1] != ' ' || row[plus + 3] != ' ' || (west != 'W' && west != ' ') || (east != 'E' && east != ' ')) {
        return std::nullopt;
    }
    // The row above or below: blank, or only the letter over the "+".
    const auto letter = [&](size_t other, char expected) -> std::optional<bool> {
        const std::string text = other < page.size() ? page[other] : std::string();
        if (blank(text)) return false;
        if (text.size() == plus + 1 && text[plus] == expected && text.find_first_not_of(' ') == plus) return true;
        return std::nullopt;
    };
    const std::optional<bool> north = at > 0 ? letter(at - 1, 'N') : std::optional<bool>(false);
    const std::optional<bool> south = letter(at + 1, 'S');
    if (!north || !south) return std::nullopt;
    std::vector<std::string> exits;
    if (*north) exits.push_back("north");
    if (west == 'W') exits.push_back("west");
    if (east == 'E') exits.push_back("east");
    if (*south) exits.push_back("south");
    if (exits.empty()) return std::string("No exits.");
    return "Exits: " + joined_rows(exits, ", ") + ".";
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

std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms,
                                 bool program_waits_for_key) {
    std::vector<Action> actions;
    const std::optional<double> clock = clock_shown(page);
    PageText screen = screen_of(page, clock.has_value());
    if (clock) {
        memory.clock_seconds = clock;
        memory.clock_seen_ms = now_ms;
        // A new command entry starts with an empty line: a line still shown is still being typed.
        if (!memory.at_prompt && !shows_typed(screen, memory.typed)) memory.typed.clear();
    }
    // A program waiting for a key is past its command entry, whatever clock the page still shows
    // (END's prompt under the last turn screen); after Enter, the entry's last frames still show
    // the line entered, and the next entry starts with an empty line.
    bool entry = clock.has_value() && !program_waits_for_key;
    if (entry && memory.entered) {
        // The page seen before Enter, looked at again, is no new entry: its clock has not moved.
        entry = prompt_line(screen) == "" && clock != memory.entered_clock;
        memory.entered = !entry;
    }
    memory.at_prompt = entry;
    if (!memory.watching || screen != memory.candidate) {
        memory.candidate = std::move(screen);
        memory.candidate_since_ms = now_ms;
        memory.watching = true;
        // A new page may wait for a key of its own.
        memory.key_wait_told = false;
        return actions;
    }
    if (now_ms - memory.candidate_since_ms < screen_settle_ms) return actions;
    take_screen(memory, memory.candidate, memory.entered && clock && !program_waits_for_key, actions);
    if (memory.at_prompt && !memory.entry_told) {
        actions.push_back({ActionKind::cue, prompt_cue});
        memory.entry_told = true;
    }
    if (!memory.at_prompt && program_waits_for_key && !memory.key_wait_told) {
        actions.push_back({ActionKind::cue, key_cue});
        memory.key_wait_told = true;
    }
    return actions;
}

std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms) {
    return observe_page(memory, page, now_ms, false);
}

std::vector<Action> press_key(SpeechMemory& memory, KeyInput key, uint32_t now_ms) {
    std::vector<Action> actions{{ActionKind::cancel, ""}};
    // A key pressed while the program waits ends the wait: no cue for it any more; and what comes
    // next is new, to be read or cued.
    memory.key_wait_told = true;
    if (!memory.at_prompt) memory.entry_told = false;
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
        // The line is handed over: the next keys wait for the next entry's clock, which is told.
        memory.at_prompt = false;
        memory.entered = true;
        memory.entered_clock = memory.clock_seconds;
        memory.entry_told = false;
        break;
    case SpeechKey::slower:
    case SpeechKey::faster: {
        const int step = key.kind == SpeechKey::faster ? rate_step : -rate_step;
        const int rate = std::clamp(memory.rate + step, -rate_limit, rate_limit);
        if (rate == memory.rate) {
            actions.push_back({ActionKind::say_notice, key.kind == SpeechKey::faster ? "Fastest" : "Slowest"});
            break;
        }
        memory.rate = rate;
        actions.push_back({ActionKind::set_rate, std::to_string(rate)});
        actions.push_back({ActionKind::say_notice, key.kind == SpeechKey::faster ? "Faster" : "Slower"});
        break;
    }
    case SpeechKey::other:
        break;
    }
    return actions;
}

}  // namespace speech
