#include "speech/page_text.h"

#include <cctype>
#include <cstdlib>

namespace speech {

namespace {

// Digits with an optional minus sign; advances past them.
bool take_number(const std::string& text, size_t& at, std::string& number) {
    const size_t start = at;
    if (at < text.size() && text[at] == '-') ++at;
    const size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == digits) return false;
    number = text.substr(start, at - start);
    return true;
}

}  // namespace

std::optional<double> clock_seconds_shown(const std::string& row) {
    size_t at = row.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    // Minutes too many for their three places are widened and marked with a '%'.
    if (row[at] == '%') ++at;
    std::string minutes, whole, fraction;
    if (!take_number(row, at, minutes) || at >= row.size() || row[at++] != ':') return std::nullopt;
    // The seconds take two places: under ten, the first is a space.
    if (at < row.size() && row[at] == ' ') ++at;
    if (!take_number(row, at, whole) || at >= row.size() || row[at++] != '.') return std::nullopt;
    const size_t fraction_start = at;
    while (at < row.size() && std::isdigit(static_cast<unsigned char>(row[at]))) ++at;
    if (at - fraction_start != 3 || at != row.size()) return std::nullopt;
    const double seconds = std::strtod((whole + "." + row.substr(fraction_start, 3)).c_str(), nullptr);
    // "-0.400": the sign belongs to the whole seconds value, also when its whole part is 0.
    const double signed_seconds = whole[0] == '-' ? -std::abs(seconds) : seconds;
    return std::strtod(minutes.c_str(), nullptr) * 60.0 + signed_seconds;
}

std::optional<double> clock_shown(const PageText& page) {
    if (page.size() <= clock_row_index) return std::nullopt;
    return clock_seconds_shown(page[clock_row_index]);
}

PageText screen_of(const PageText& page, bool shows_clock) {
    PageText screen = page;
    if (shows_clock && screen.size() > clock_row_index) screen[clock_row_index].clear();
    return screen;
}

}  // namespace speech
