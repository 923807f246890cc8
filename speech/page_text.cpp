#include "speech/page_text.h"

#include <cctype>
#include <cstdlib>

#include "fonts/cp437_unicode.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_image.h"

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
    std::string minutes, whole, fraction;
    if (!take_number(row, at, minutes) || at >= row.size() || row[at++] != ':') return std::nullopt;
    if (!take_number(row, at, whole) || at >= row.size() || row[at++] != '.') return std::nullopt;
    const size_t fraction_start = at;
    while (at < row.size() && std::isdigit(static_cast<unsigned char>(row[at]))) ++at;
    if (at - fraction_start != 3 || at != row.size()) return std::nullopt;
    const double seconds = std::strtod((whole + "." + row.substr(fraction_start, 3)).c_str(), nullptr);
    // "-0.400": the sign belongs to the whole seconds value, also when its whole part is 0.
    const double signed_seconds = whole[0] == '-' ? -std::abs(seconds) : seconds;
    return std::strtod(minutes.c_str(), nullptr) * 60.0 + signed_seconds;
}

bool shows_clock(const PageText& page) {
    return page.size() > clock_row_index && clock_seconds_shown(page[clock_row_index]).has_value();
}

PageText without_clock(PageText page) {
    if (shows_clock(page)) page[clock_row_index].clear();
    return page;
}

std::string to_utf8(const std::string& cp437) {
    std::string text;
    text.reserve(cp437.size());
    for (char c : cp437) text += rt::cp437_utf8(static_cast<uint8_t>(c));
    return text;
}

PageText read_visible_page() {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    if (!page || !page->is_text || !page->pixels || page->width == 0) return {};
    const size_t row_bytes = static_cast<size_t>(page->width) * 2;
    std::vector<uint8_t> cells(rt::cell_memory_bytes(row_bytes * page->height));
    rt::load_cells(cells.data(), page->pixels, row_bytes * page->height);
    PageText rows(page->height);
    for (size_t row = 0; row < rows.size(); ++row) {
        std::string& text = rows[row];
        for (size_t column = 0; column < page->width; ++column) text += static_cast<char>(cells[row * row_bytes + column * 2]);
        // Character 0 shows as blank, like a space.
        for (char& c : text) c = c == 0 ? ' ' : c;
        text.erase(text.find_last_not_of(' ') + 1);
    }
    return rows;
}

}  // namespace speech
