#include "terminal/terminal_frames.h"

#include <cstring>
#include <mutex>

#include "frames/frame_handshake.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/threads.h"
#include "terminal/wake_pipe.h"

namespace terminal {

namespace {

// The page handed over: the producer writes it under the mutex, the main thread copies it out.
std::mutex mailbox_mutex;
PageSnapshot mailbox;
bool mailbox_new = false;
// The producer's own copy, reused between attempts (only one thread produces at a time), and
// the stamp of its cells: a page not written since needs no copy.
PageSnapshot scratch;
rt::CellCopy scratch_cells;

bool copy_visible_page(PageSnapshot& out) {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    if (!page || !page->is_text || !page->pixels || !page->palette) return false;
    out.columns = page->width;
    out.rows = page->height;
    const size_t bytes = static_cast<size_t>(out.columns) * out.rows * 2;
    const bool resized = bytes != out.cells.size();
    if (resized) out.cells.resize(bytes);
    scratch_cells.refresh(out.cells.data(), page->pixels, bytes, resized);
    std::memcpy(out.palette, page->palette, sizeof out.palette);
    out.cursor = display::shown_cursor_cell(page->cursor_col, page->cursor_row, page->wrap_pending, out.rows);
    out.cursor_visible = page->cursor_visible != 0;
    out.cursor_start = page->cursor_start;
    out.cursor_end = page->cursor_end;
    return true;
}

}  // namespace

PageView page_view(const PageSnapshot& page) {
    PageView view;
    view.columns = page.columns;
    view.rows = page.rows;
    view.cells = page.cells.data();
    view.palette = page.palette;
    view.cursor_column = page.cursor.column;
    view.cursor_row = page.cursor.row;
    view.cursor_visible = page.cursor_visible;
    view.cursor_shape = cursor_shape(page.cursor_start, page.cursor_end);
    return view;
}

void produce_terminal_frame() {
    const bool stop_requested = rt::flags.autodisplay.load() == -1;
    display::grant_screen_change();
    if (rt::flags.screen_hidden.load()) return;
    if (rt::flags.screen_change_pause.load() == 0 && copy_visible_page(scratch)) {
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(mailbox_mutex);
            if (!(scratch == mailbox)) {
                // A copy, not a swap: scratch keeps the cells its stamp describes.
                mailbox = scratch;
                mailbox_new = changed = true;
            }
        }
        if (changed) {
            wake_reasons.frame.store(true);
            wake_main_thread();
        }
    }
    display::finish_frame_attempt(stop_requested);
}

void install_terminal_frames() { rt::display_hooks.produce_frame = produce_terminal_frame; }

bool take_new_page(PageSnapshot& page) {
    std::lock_guard<std::mutex> lock(mailbox_mutex);
    if (!mailbox_new) return false;
    page = mailbox;
    mailbox_new = false;
    return true;
}

}  // namespace terminal
