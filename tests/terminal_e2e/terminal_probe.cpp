// The whole runtime in the terminal front end around small main routines of its own, chosen by
// the PROBE_MODE environment variable; "game" runs the game itself. The terminal is the screen,
// so each routine reports what it reaches into the file named by PROBE_OUT.
#include <signal.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frames/cursor_lines.h"
#include "frames/window_state/window_statements.h"
#include "fonts/cp437_unicode.h"
#include "game/marrowgate.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/page_cells.h"
#include "runtime/console/print_statement.h"
#include "runtime/core/errors.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/threads.h"
#include "runtime/input/key_readers.h"
#include "runtime/program/statement.h"
#include "runtime/strings/basic_strings.h"
#include "terminal/terminal_front_end.h"

namespace {

FILE* report = nullptr;

void say(const char* text) {
    if (!report) return;
    std::fprintf(report, "%s\n", text);
    std::fflush(report);
}

// Error 9 in the statement at line 123; the next statement says whether the program went on.
void error_at_line_123() {
    LINE(122, say("started"));
    LINE(123, rt::raise_error(9));
    LINE(124, say("continued after line 123"));
    LINE(125, rt::PRINT(rt::TEXT("continued")));
}

// Error 257 while error 9 of the same statement is still pending: the critical box, then the end.
void out_of_memory() {
    LINE(10, say("started"));
    LINE(11, rt::raise_error(9); rt::raise_error(257));
    LINE(12, say("continued after error 257"));
}

// A fault on the program thread.
void crash() {
    LINE(30, rt::PRINT(rt::TEXT("about to crash")));
    LINE(31, say("started"));
    LINE(32, std::raise(SIGSEGV));
}

// A page of text, then the main routine's end: END's message and its wait for a key.
void end_at_once() {
    LINE(40, rt::PRINT(rt::TEXT("the last page")));
    LINE(41, say("started"));
}

// A line on standard error while the page is up, then END's message and its wait for a key.
void error_line() {
    LINE(45, rt::PRINT(rt::TEXT("the page under the line")));
    LINE(46, std::fputs("probe: a line on standard error\n", stderr));
    LINE(47, say("started"));
}

// After a first key, a visible cursor: a block at row 5, column 12; after the next key, an underline
// at row 9, column 30; after a third key, END.
void cursor() {
    LINE(79, while (rt::inkey()->length == 0) rt::wait_real_ms(10));
    LINE(80, rt::PRINT(rt::TEXT("cursor")));
    LINE(81, rt::locate(5, 12, 1, 0, 7, 31));
    LINE(82, say("block"));
    LINE(83, while (rt::inkey()->length == 0) rt::wait_real_ms(10));
    LINE(84, rt::locate(9, 30, 1, 4, 4, 31));
    LINE(85, say("underline"));
    LINE(86, while (rt::inkey()->length == 0) rt::wait_real_ms(10));
}

// What _KEYHIT and INKEY$ return as keys arrive: "hit" and the event, "inkey" and the bytes.
void keys() {
    LINE(60, say("started"));
    for (;;) {
        LINE(62, if (const int32_t hit = rt::keyhit()) {
            if (report) std::fprintf(report, "hit %d\n", hit);
        });
        LINE(63, {
            const rt::RtString* key = rt::inkey();
            if (key->length > 0 && report) {
                std::fprintf(report, "inkey");
                for (int32_t i = 0; i < key->length; ++i) std::fprintf(report, " %d", key->data[i]);
                std::fprintf(report, "\n");
            }
            if (report) std::fflush(report);
        });
    }
}

// The window statements: _TITLE, then those that wait for a window or change it, each reported
// once it returns; then keys as in keys().
void window_statements() {
    LINE(70, display::title(*rt::StringValue("Probe title").descriptor()));
    LINE(71, if (report) std::fprintf(report, "screen %d %d\n", display::screen_x(), display::screen_y()));
    LINE(72, display::screen_move(10, 20, 0, 3));
    LINE(73, display::fullscreen(1, 0));
    LINE(74, display::resize(1, 1));
    LINE(75, display::fps(30));
    LINE(76, say("window statements done"));
    keys();
}

// On each SIGUSR1, the runtime's visible page as lines of cells into PROBE_OUT.page: for each
// cell its character as UTF-8, the RGB of its foreground and background and its blink bit, then
// the cursor's cell and visibility, so that a test can hold the terminal's picture against the
// page it was made from. The page is read where the front end reads it, in the next frame
// attempt: only there may the cells be read while the program writes them.
struct PageDump {
    std::string path;
    void (*front_end_frames)() = nullptr;
    std::atomic<bool> requested{false};  // set by the signal's thread, taken by the frame attempt
};
PageDump page_dump;

void dump_page() {
    const rt::ScreenImage* page = rt::visual_page.image.load();
    if (!page || !page->pixels) return;
    std::vector<uint8_t> cells(static_cast<size_t>(page->width) * page->height * 2);
    rt::load_cells(cells.data(), page->pixels, cells.size());
    const std::string temporary = page_dump.path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) return;
    for (size_t i = 0; i < cells.size(); i += 2) {
        const uint8_t attribute = cells[i + 1];
        const uint32_t fg = page->palette[attribute & 15], bg = page->palette[attribute >> 4 & 7];
        const std::string_view text = rt::cp437_utf8(cells[i]);
        std::fprintf(file, "%.*s\t%06x\t%06x\t%d\n", static_cast<int>(text.size()), text.data(), fg & 0xFFFFFF, bg & 0xFFFFFF,
                     attribute >> 7);
    }
    // Where the page shows its cursor (zero-based), and whether it shows one.
    const display::CursorCell cursor = display::shown_cursor_cell(page->cursor_col, page->cursor_row, page->wrap_pending, page->height);
    std::fprintf(file, "cursor\t%d\t%d\t%d\n", cursor.row, cursor.column, page->cursor_visible ? 1 : 0);
    std::fclose(file);
    std::rename(temporary.c_str(), page_dump.path.c_str());
}

void frames_and_dumps() {
    page_dump.front_end_frames();
    if (page_dump.requested.exchange(false)) dump_page();
}

void request_dumps_on_signal() {
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGUSR1);
    for (;;) {
        int signal_number = 0;
        if (sigwait(&wanted, &signal_number) != 0) continue;
        page_dump.requested.store(true);
        // The display thread rests while the program waits for a key: the request wakes it.
        rt::wake_display();
    }
}

rt::MainRoutine routine(std::string_view mode) {
    if (mode == "game") return game::marrowgate_main;
    if (mode == "error9") return error_at_line_123;
    if (mode == "error257") return out_of_memory;
    if (mode == "crash") return crash;
    if (mode == "window_statements") return window_statements;
    if (mode == "keys") return keys;
    if (mode == "cursor") return cursor;
    if (mode == "error_line") return error_line;
    return end_at_once;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = std::getenv("PROBE_OUT");
    if (out) {
        report = std::fopen(out, "a");
        // Blocked before any thread starts, so that only the dumping thread takes it.
        sigset_t dump;
        sigemptyset(&dump);
        sigaddset(&dump, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &dump, nullptr);
        page_dump.path = std::string(out) + ".page";
        std::thread(request_dumps_on_signal).detach();
    }
    const char* mode = std::getenv("PROBE_MODE");
    terminal::run_in_terminal(argc, argv, routine(mode ? mode : ""), [] {
        page_dump.front_end_frames = rt::display_hooks.produce_frame;
        rt::display_hooks.produce_frame = frames_and_dumps;
    });
}
