/*
 * Turns a line read from standard input into either a request for the front end or the key codes
 * to type. line_request looks for a leading "/" and compares the word case-blind through
 * same_word; keys_for_line filters the characters by the wait the game shows.
 */
#include "plain/line_input.h"

#include <algorithm>
#include <cctype>

namespace plain {

namespace {

constexpr int32_t enter = 13;

bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view without_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

LineRequest line_request(std::string_view line) {
    if (line.empty() || line.front() != '/') return LineRequest::game;
    // Trailing spaces are cut: "/time  " has its last non-space at 4, so the word is "/time".
    const size_t end = line.find_last_not_of(' ');
    const std::string_view word = line.substr(0, end + 1);
    if (same_word(word, "/time")) return LineRequest::time_left;
    if (same_word(word, "/again")) return LineRequest::again;
    return LineRequest::unknown;
}

std::vector<int32_t> keys_for_line(std::string_view line, Wait wait) {
    std::vector<int32_t> keys;
    if (wait == Wait::prompt) {
        for (const char c : line) {
            if (c == '\t') {
                keys.push_back(' ');
            } else if (c >= ' ' && c <= '~') {
                keys.push_back(c);
            }
        }
    }
    // Enter ends the typed characters at the prompt and stands alone at a key wait, so even an
    // empty line goes on.
    if (wait != Wait::none) keys.push_back(enter);
    return keys;
}

std::string unknown_request_answer(std::string_view line) {
    // The word ends at the first space: "/foo bar" names "/foo". With no space, find gives npos
    // and the whole line is kept.
    const std::string_view word = line.substr(0, line.find(' '));
    return "Unknown " + std::string(word) + ": /time says the time left, /again shows the screen again.";
}

}  // namespace plain
