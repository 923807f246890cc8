// Pages and keys decided by the fuzzer's bytes, through the speech decisions as the speech thread
// hands them in: pages of any bytes, and pages built from the one before like the game's screens
// (the clock row ticking, near misses of its form, rows added, typing at the prompt), keys sorted
// as speech sorts them, and times running on by amounts the input picks. Each outcome is checked
// against a model written from the documented rules: every text is UTF-8 without control
// characters (a screen's rows apart by newlines only) and no longer than its page; nothing of a
// page is taken before it has stood still for the settle time, and a page without a clock that has
// stood still and differs from the last screen is taken; the records and what is read are the
// model's; every key silences first; typing at the prompt echoes and hands over the line; the
// repeat key reads the whole last screen; the time-left key counts on from the clock last shown,
// in words agreeing with a plain rendering of its minutes and seconds. time_left_words also gets
// arbitrary doubles.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fonts/cp437_unicode.h"
#include "support/choices.h"
#include "support/utf8.h"
#include "speech/speech_keys.h"
#include "speech/what_to_say.h"

namespace {

using speech::Action;
using speech::ActionKind;
using speech::PageText;
using test_support::ByteChoices;

constexpr size_t page_width = 80;

[[noreturn]] void fail(const char* what, const std::string& text = "") {
    std::fprintf(stderr, "%s [%s]\n", what, text.c_str());
    std::abort();
}

// UTF-8 as the standard has it (no overlong forms, no surrogates, nothing above U+10FFFF), with
// no C0 or C1 control character and no DEL; a newline only where `newlines` allows it.
bool clean_utf8(const std::string& text, bool newlines) {
    for (size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = test_support::next_utf8(text, at);
        if (!point) return false;
        if ((*point < 0x20 && !(newlines && *point == '\n')) || (*point >= 0x7F && *point <= 0x9F)) return false;
    }
    return true;
}

bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

std::string row_at(const PageText& page, size_t row) { return row < page.size() ? page[row] : std::string(); }

std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? "\n" : "") + rows[i];
    return text;
}

// The clock's form: spaces, minutes (after a '%' when widened), a colon, whole seconds (after a
// space when one digit), a point and three decimals; a minus sign on the seconds makes the seconds
// negative, also when their whole part is 0.
std::optional<double> clock_value(const PageText& page) {
    if (page.size() <= speech::clock_row_index) return std::nullopt;
    static const std::regex form(" *%?(-?[0-9]+): ?(-?[0-9]+)\\.([0-9]{3})");
    std::smatch parts;
    if (!std::regex_match(page[speech::clock_row_index], parts, form)) return std::nullopt;
    const std::string whole = parts[2].str();
    const double seconds = std::abs(std::strtod((whole + "." + parts[3].str()).c_str(), nullptr));
    return std::strtod(parts[1].str().c_str(), nullptr) * 60.0 + (whole[0] == '-' ? -seconds : seconds);
}

// A row as read: runs of four or more of one ASCII punctuation mark taken out, then the words
// (apart by spaces) holding an ASCII letter or digit or a code above 127, without the slashes and
// bars at their ends; ", " between two words where two spaces or more or a word left out came
// between them and the first does not end in a stop, else one space.
std::string model_readable(const std::string& row) {
    const auto punctuation = [](unsigned char c) { return c > ' ' && c < 127 && !std::isalnum(c); };
    std::string kept;
    for (size_t at = 0, run = 0; at < row.size(); at = run) {
        for (run = at; run < row.size() && row[run] == row[at]; ++run) {}
        if (run - at < 4 || !punctuation(static_cast<unsigned char>(row[at]))) kept.append(row, at, run - at);
    }
    std::string text, word;
    size_t spaces = 0;
    bool gap = false;
    for (const char c : kept + ' ') {
        if (c != ' ') {
            if (spaces >= 2) gap = true;
            spaces = 0;
            word += c;
            continue;
        }
        ++spaces;
        if (word.empty()) continue;
        const bool readable = std::any_of(word.begin(), word.end(), [](char w) {
            const auto u = static_cast<unsigned char>(w);
            return u >= 128 || std::isalnum(u);
        });
        if (readable) {
            while (std::string("/\\|").find(word.front()) != std::string::npos) word.erase(0, 1);
            while (std::string("/\\|").find(word.back()) != std::string::npos) word.pop_back();
            if (!text.empty()) text += gap && std::string(",;:.!?").find(text.back()) == std::string::npos ? ", " : " ";
            text += word;
            gap = false;
        } else {
            gap = true;
        }
        word.clear();
        spaces = 1;
    }
    return text;
}

// A compass: a row "*", hyphens, "* ", W or a space, " + ", E or a space, " *", hyphens, "*", with
// above it nothing or only N over the "+", and below it nothing or only S; its exits in words.
std::optional<std::string> model_compass(const PageText& page, size_t at) {
    static const std::regex form("\\*-+\\* ([W ]) \\+ ([E ]) \\*-+\\*");
    std::smatch parts;
    const std::string row = row_at(page, at);
    if (!std::regex_match(row, parts, form)) return std::nullopt;
    const size_t plus = row.find('+');
    const auto letter = [&](bool exists, size_t other, char c) -> std::optional<bool> {
        const std::string text = exists ? row_at(page, other) : std::string();
        if (blank(text)) return false;
        if (text == std::string(plus, ' ') + c) return true;
        return std::nullopt;
    };
    const std::optional<bool> north = letter(at > 0, at - 1, 'N'), south = letter(true, at + 1, 'S');
    if (!north || !south) return std::nullopt;
    std::vector<std::string> exits;
    if (*north) exits.push_back("north");
    if (parts[1] == "W") exits.push_back("west");
    if (parts[2] == "E") exits.push_back("east");
    if (*south) exits.push_back("south");
    if (exits.empty()) return std::string("No exits.");
    std::string text = "Exits: ";
    for (size_t i = 0; i < exits.size(); ++i) text += (i ? ", " : "") + exits[i];
    return text + ".";
}

// What is read of `page` after `before`: rows that were blank and now hold text, and where a row
// changed or went, every row of its block of adjoining non-blank rows; the first compass a block
// of its own, said as its exits; unreadable rows left out; each text a sentence with a full stop
// after a final letter or digit, unless the next starts with a small letter.
std::string model_reading(const PageText& page, const PageText& before) {
    size_t compass_at = page.size();
    for (size_t row = 0; row < page.size(); ++row) {
        if (model_compass(page, row)) {
            compass_at = row;
            break;
        }
    }
    const auto in_compass = [&](size_t row) {
        return compass_at < page.size() && row + 1 >= compass_at && row <= compass_at + 1;
    };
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
        for (size_t down = row + 1; down < page.size() && !blank(page[down]) && !in_compass(down); ++down) read[down] = true;
    }
    std::vector<std::string> texts;
    bool compass_said = false;
    for (size_t row = 0; row < page.size(); ++row) {
        if (!read[row]) continue;
        if (in_compass(row)) {
            if (!compass_said) texts.push_back(*model_compass(page, compass_at));
            compass_said = true;
            continue;
        }
        const std::string readable = model_readable(page[row]);
        if (!readable.empty()) texts.push_back(rt::cp437_to_utf8(readable));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool carried_on = i + 1 < texts.size() && std::islower(static_cast<unsigned char>(texts[i + 1][0]));
        if (std::isalnum(static_cast<unsigned char>(texts[i].back())) && !carried_on) texts[i] += '.';
    }
    return joined(texts);
}

// A screen's record: its rows as UTF-8, without the blank rows above and below them.
std::string record(const PageText& page) {
    size_t first = 0, last = page.size();
    while (first < last && blank(page[first])) ++first;
    while (last > first && blank(page[last - 1])) --last;
    std::vector<std::string> rows;
    for (size_t row = first; row < last; ++row) rows.push_back(rt::cp437_to_utf8(page[row]));
    return joined(rows);
}

// The time-left words for an ordinary number of seconds, in whole seconds counted down.
std::string plain_words(double seconds) {
    if (seconds <= 0) return "No time left";
    if (seconds < 1) return "Less than a second left";
    const auto whole = static_cast<int64_t>(seconds);
    const int64_t minutes = whole / 60, rest = whole % 60;
    char text[96];
    if (minutes == 0) {
        std::snprintf(text, sizeof text, "%lld second%s left", static_cast<long long>(rest), rest == 1 ? "" : "s");
    } else {
        std::snprintf(text, sizeof text, "%lld minute%s %lld second%s left", static_cast<long long>(minutes),
                      minutes == 1 ? "" : "s", static_cast<long long>(rest), rest == 1 ? "" : "s");
    }
    return text;
}

void check_time_words(double seconds) {
    const std::string words = speech::time_left_words(seconds);
    if (words.size() > 400 || !words.ends_with(" left") || !clean_utf8(words, false)) fail("time words", words);
    if (std::abs(seconds) < 1e12 && words != plain_words(seconds)) fail("time words differ from the plain ones", words);
}

// The memory a listener's expectations keep, from the documented rules.
struct Model {
    PageText candidate, stable, stable_before;
    bool watching = false;
    uint64_t candidate_since = 0;
    std::optional<double> clock;
    uint64_t clock_seen = 0;
    bool at_prompt = false;
    std::string typed;
    // Whether the last screen was taken at the prompt, and whether this command entry was heard.
    bool stable_at_prompt = false, entry_told = false, entered = false;
    std::optional<double> entered_clock;
    int rate = 0;
};

// The line the page's prompt shows: after the last "> " of its last non-blank row, or of that row
// with the full rows before it that a long line ran over.
std::optional<std::string> shown_line(const PageText& page) {
    size_t last = page.size();
    while (last > 0 && blank(page[last - 1])) --last;
    if (last == 0) return std::nullopt;
    // A space after the rows, where the prompt's own would be when nothing is typed after it.
    std::string text = page[last - 1] + " ";
    size_t first = last - 1;
    while (text.find("> ") == std::string::npos && first > 0 && page[first].size() >= page_width) {
        text = page[--first] + text;
    }
    const size_t at = text.rfind("> ");
    if (at == std::string::npos) return std::nullopt;
    std::string line = text.substr(at + 2);
    if (!line.empty()) line.pop_back();
    return line;
}

const char* const words[] = {"You", "stand", "in", "the", "hall.", ">", "N", "W", "+", "E", "S", "*----*",
                             "/Quillon", "\\", "Press", "any", "key", "...", "--", "\xC9\xCD\xCD\xCD\xCD\xBB", "____"};

std::string digits(ByteChoices& c, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += static_cast<char>('0' + c.below(10));
    return text;
}

// A row like the clock's, or a near miss of it.
std::string clock_like(ByteChoices& c) {
    std::string row(c.below(40), ' ');
    if (c.one_in(8)) row += '%';
    if (c.one_in(8)) row += '-';
    row += digits(c, c.one_in(8) ? 1 + c.below(70) : 1 + c.below(3));
    row += c.one_in(16) ? ';' : ':';
    if (c.one_in(4)) row += std::string(c.one_in(8) ? 2 : 1, ' ');
    if (c.one_in(4)) row += '-';
    row += digits(c, c.one_in(16) ? c.below(4) : 1 + c.below(2));
    row += c.one_in(16) ? ',' : '.';
    row += digits(c, c.one_in(8) ? c.below(6) : 3);
    if (c.one_in(16)) row += static_cast<char>(c.below(256));
    return row;
}

// A row of a compass, or a near miss of one: the rule with W and E around the "+", or a letter over
// or under it.
std::string compass_like(ByteChoices& c) {
    const size_t left = 1 + c.below(40);
    if (c.one_in(2)) return std::string(left + 5 + c.below(2), ' ') + "NS"[c.below(2)];
    return "*" + std::string(left, '-') + "* " + (c.one_in(2) ? "W" : " ") + (c.one_in(16) ? "  + " : " + ") +
           (c.one_in(2) ? "E" : " ") + " *" + std::string(c.below(40), '-') + "*";
}

std::string new_row(ByteChoices& c, const std::string& old) {
    std::string row;
    switch (c.below(7)) {
    case 0: break;
    case 1: {
        const size_t length = c.below(page_width + 1);
        for (size_t i = 0; i < length; ++i) row += static_cast<char>(c.below(256));
        break;
    }
    case 2:
        for (uint32_t n = c.below(8); n > 0 && row.size() < page_width; --n) {
            row += std::string(c.below(4), ' ') + words[c.below(std::size(words))] + ' ';
        }
        break;
    case 3: row = clock_like(c); break;
    case 4: row = std::string(c.below(8), ' ') + std::string(c.below(page_width), "-*_=|."[c.below(6)]); break;
    case 5: row = compass_like(c); break;
    default:  // typing at the end of the row, or taking back
        row = old;
        if (c.one_in(2) && !row.empty()) row.pop_back();
        else row += static_cast<char>(c.one_in(4) ? ' ' : 'A' + c.below(26));
    }
    row.resize(std::min(row.size(), page_width));
    return row;
}

PageText next_page(ByteChoices& c, const PageText& last) {
    PageText page = last;
    if (page.empty() || c.one_in(32)) page.resize(c.one_in(2) ? 25 : c.below(30));
    for (uint32_t edits = c.below(4); edits > 0 && !page.empty(); --edits) {
        const size_t row = c.one_in(3) ? speech::clock_row_index % page.size() : c.below(page.size());
        page[row] = new_row(c, page[row]);
    }
    // The page's rows have no trailing spaces.
    for (std::string& row : page) row.erase(row.find_last_not_of(' ') + 1);
    return page;
}

void check_texts(const std::vector<Action>& actions, size_t bound) {
    for (const Action& a : actions) {
        const bool rows = a.kind == ActionKind::say || a.kind == ActionKind::screen || a.kind == ActionKind::more_rows;
        if (!clean_utf8(a.text, rows)) fail("not clean UTF-8", a.text);
        if (a.text.size() > bound) fail("longer than its page", a.text);
    }
}

size_t text_bound(const PageText& page) {
    size_t bytes = page.size();
    for (const std::string& row : page) bytes += 3 * row.size();
    return bytes;
}

void observe(Model& m, speech::SpeechMemory& memory, const PageText& page, uint64_t now, uint32_t start) {
    PageText screen = page;
    const std::optional<double> clock = clock_value(page);
    if (clock) {
        m.clock = clock;
        m.clock_seen = now;
        screen[speech::clock_row_index].clear();
        std::string line = m.typed;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!m.at_prompt && shown_line(screen) != line) m.typed.clear();
    }
    // After Enter, only a clock over an empty line starts the next entry.
    bool entry = clock.has_value();
    if (entry && m.entered) {
        entry = shown_line(screen) == std::string() && clock != m.entered_clock;
        m.entered = !entry;
    }
    m.at_prompt = entry;
    const bool same = m.watching && screen == m.candidate;
    if (!same) {
        m.candidate = screen;
        m.candidate_since = now;
        m.watching = true;
    }
    const bool stood = same && now - m.candidate_since >= speech::screen_settle_ms;

    const std::vector<Action> actions = speech::observe_page(memory, page, static_cast<uint32_t>(start + now));
    check_texts(actions, text_bound(page));
    // The prompt's cue once an entry stood still without words read for it.
    const auto cue_prompt = [&m](std::vector<Action>& expected) {
        if (m.at_prompt && !m.entry_told) expected.push_back({ActionKind::cue, speech::prompt_cue});
        if (m.at_prompt) m.entry_told = true;
    };
    const bool taken = !actions.empty() && (actions[0].kind == ActionKind::screen || actions[0].kind == ActionKind::more_rows);
    if (!taken) {
        if (stood && !m.at_prompt && !(m.entered && clock) && screen != m.stable) {
            fail("a page that stood still was not taken", record(screen));
        }
        if (!actions.empty() && !stood) fail("a cue before the page stood still", record(screen));
        std::vector<Action> expected;
        if (stood) cue_prompt(expected);
        if (actions != expected) fail("a page not taken answered otherwise than the rules say", record(screen));
        return;
    }
    if (!stood) fail("a page taken before it stood still", record(screen));
    if (screen == m.stable) fail("the same screen taken again", record(screen));
    // The prompt row apart from the record while the clock runs.
    PageText rows = screen;
    std::string prompt;
    if (m.at_prompt) {
        size_t last = rows.size();
        while (last > 0 && blank(rows[last - 1])) --last;
        if (last > 0) prompt = std::exchange(rows[last - 1], std::string());
    }
    // The last screen with the line typed at its prompt (its last row, when it starts with ">") as
    // this screen shows it, once past the prompt.
    PageText base = m.stable;
    if (!m.at_prompt) {
        for (size_t row = base.size(); row > 0; --row) {
            if (blank(base[row - 1])) continue;
            const std::string now_shown = row_at(screen, row - 1);
            if (base[row - 1][0] == '>' && now_shown.compare(0, base[row - 1].size(), base[row - 1]) == 0) {
                base[row - 1] = now_shown;
            }
            break;
        }
    }
    std::vector<Action> expected;
    bool kept = false, added = false, changed = false;
    for (size_t row = 0; row < std::max(screen.size(), base.size()); ++row) {
        const std::string old_row = row_at(base, row), new_row = row_at(screen, row);
        if (blank(old_row)) added = added || !blank(new_row);
        else if (old_row == new_row) kept = true;
        else changed = true;
    }
    if (kept && added && !changed) {
        PageText more(rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            if (blank(row_at(base, row))) more[row] = rows[row];
        }
        expected.push_back({ActionKind::more_rows, record(more)});
    } else {
        expected.push_back({ActionKind::screen, record(rows)});
    }
    if (m.at_prompt) expected.push_back({ActionKind::prompt, rt::cp437_to_utf8(prompt)});
    // Only a screen back as it was before a screen away from the prompt is not read.
    if (m.stable_at_prompt || screen != m.stable_before) {
        const std::string text = model_reading(screen, base);
        if (!text.empty()) {
            expected.push_back({ActionKind::say, text});
            m.entry_told = true;
        }
    }
    cue_prompt(expected);
    if (actions != expected) fail("a screen taken otherwise than the rules say", record(screen));
    m.stable_before = std::exchange(m.stable, screen);
    m.stable_at_prompt = m.at_prompt;
}

void press(Model& m, speech::SpeechMemory& memory, int32_t code, uint64_t now, uint32_t start) {
    const speech::KeyInput key = speech::speech_key(code);
    const std::vector<Action> actions = speech::press_key(memory, key, static_cast<uint32_t>(start + now));
    check_texts(actions, text_bound(m.stable) + 400);
    std::vector<Action> expected{{ActionKind::cancel, ""}};
    if (!m.at_prompt) m.entry_told = false;
    const auto typed = [&](char c) { return std::string(c == ' ' ? "space" : std::string(1, c)); };
    switch (key.kind) {
    case speech::SpeechKey::repeat_screen: {
        const std::string text = model_reading(m.stable, {});
        if (!text.empty()) expected.push_back({ActionKind::say, text});
        break;
    }
    case speech::SpeechKey::time_left: {
        if (!m.clock) {
            expected.push_back({ActionKind::say_notice, "The clock has not started"});
            break;
        }
        // Words checked against the plain rendering where the seconds are ordinary.
        const double left = *m.clock - static_cast<double>(now - m.clock_seen) / 1000.0;
        check_time_words(left);
        expected.push_back({ActionKind::say_notice, speech::time_left_words(left)});
        break;
    }
    case speech::SpeechKey::character: {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key.character)));
        if (!m.at_prompt || !(c == ' ' || (c >= 'A' && c <= 'Z'))) break;
        expected.push_back({ActionKind::say_character, typed(c)});
        m.typed += c;
        break;
    }
    case speech::SpeechKey::backspace:
        if (!m.at_prompt) break;
        if (m.typed.empty()) {
            expected.push_back({ActionKind::say_notice, "blank"});
        } else {
            expected.push_back({ActionKind::say_character, typed(m.typed.back())});
            m.typed.pop_back();
        }
        break;
    case speech::SpeechKey::enter:
        if (!m.at_prompt) break;
        expected.push_back({ActionKind::command, std::exchange(m.typed, std::string())});
        m.at_prompt = false;
        m.entered = true;
        m.entered_clock = m.clock;
        m.entry_told = false;
        break;
    case speech::SpeechKey::slower:
    case speech::SpeechKey::faster: {
        const bool faster = key.kind == speech::SpeechKey::faster;
        const int rate = std::max(-100, std::min(100, m.rate + (faster ? 10 : -10)));
        if (rate == m.rate) {
            expected.push_back({ActionKind::say_notice, faster ? "Fastest" : "Slowest"});
            break;
        }
        m.rate = rate;
        expected.push_back({ActionKind::set_rate, std::to_string(rate)});
        expected.push_back({ActionKind::say_notice, faster ? "Faster" : "Slower"});
        break;
    }
    case speech::SpeechKey::other: break;
    }
    if (actions != expected) fail("a key answered otherwise than the rules say", actions.back().text);
}

int32_t key_code(ByteChoices& c) {
    switch (c.below(6)) {
    case 0: return c.one_in(2) ? speech::repeat_screen_key : (c.one_in(2) ? speech::slower_key : speech::faster_key);
    case 1: return speech::time_left_key;
    case 2: return c.one_in(2) ? 8 : 13;
    case 3: return static_cast<int32_t>(c.below(1u << 31)) - (c.one_in(2) ? 0 : INT32_MAX);
    default: return static_cast<int32_t>(32 + c.below(95));
    }
}

uint64_t pause(ByteChoices& c) {
    switch (c.below(4)) {
    case 0: return 0;
    case 1: return c.below(speech::screen_settle_ms);
    case 2: return speech::screen_settle_ms - 2 + c.below(4);
    default: return c.below(5'000);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteChoices c(data, size);
    double seconds = 0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | c.below(256);
    std::memcpy(&seconds, &bits, sizeof seconds);
    check_time_words(seconds);

    // The times the speech thread passes are milliseconds that wrap round; the first is the input's.
    const uint32_t start = c.below(UINT32_MAX);
    Model model;
    speech::SpeechMemory memory;
    PageText page;
    uint64_t now = 0;
    for (int events = 0; events < 200 && !c.exhausted(); ++events) {
        now += pause(c);
        if (c.one_in(4)) {
            press(model, memory, key_code(c), now, start);
        } else {
            if (!c.one_in(3)) page = next_page(c, page);
            observe(model, memory, page, now, start);
        }
    }
    return 0;
}
