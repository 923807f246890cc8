/*
 * Copies the displayed text page's cells into a local buffer with rt::load_cells, then builds one
 * string per row from each cell's first byte, trimming trailing spaces; non-text or missing pages
 * give no rows.
 */
#include "speech/visible_page.h"

#include <cstdint>
#include <vector>

#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/screen_image.h"

namespace speech {

PageText read_visible_page() {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    if (!page || !page->is_text || !page->pixels || page->width == 0) return {};
    // Two bytes per cell, character first: an 80-column row spans 160 bytes, column 3's character
    // at byte 6.
    const size_t row_bytes = static_cast<size_t>(page->width) * 2;
    std::vector<uint8_t> cells(row_bytes * page->height);
    rt::load_cells(cells.data(), page->pixels, cells.size());
    PageText rows(page->height);
    for (size_t row = 0; row < rows.size(); ++row) {
        std::string& text = rows[row];
        for (size_t column = 0; column < page->width; ++column) {
            const char c = static_cast<char>(cells[row * row_bytes + column * 2]);
            // Character 0 shows as blank, like a space.
            text += c == 0 ? ' ' : c;
        }
        // An all-blank row gives npos, and npos + 1 wraps to 0, so the row becomes empty.
        text.erase(text.find_last_not_of(' ') + 1);
    }
    return rows;
}

}  // namespace speech
