// The whole runtime in its window around small main routines of its own, chosen by the PROBE_MODE
// environment variable (the arguments are left to COMMAND$). Each routine says what it reaches on
// stdout, so that the end-to-end scripts can follow it from outside.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frames/display_frame.h"
#include "frames/produce_frame.h"
#include "window/glut_window.h"
#include "frames/window_state/window_state.h"
#include "frames/window_state/window_statements.h"
#include "window/x11_connection.h"
#include "window/x11_frame_wakeup.h"
#include "window/x11_message_box.h"
#include "runtime/console/console_statements.h"
#include "runtime/console/display_statements.h"
#include "runtime/console/print_statement.h"
#include "runtime/core/errors.h"
#include "runtime/core/time_source.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/timing.h"
#include "runtime/program/startup.h"
#include "runtime/program/statement.h"
#include "runtime/strings/basic_strings.h"
#include "runtime/strings/routine_frame.h"

namespace {

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Error 9 in the statement at line 123; the next statement says whether the program went on.
void error_at_line_123() {
    LINE(122, say("started"));
    LINE(123, rt::raise_error(9));
    LINE(124, say("continued after line 123"));
}

// Error 257 while error 9 of the same statement is still pending: the critical box, then the end.
void out_of_memory() {
    LINE(10, say("started"));
    LINE(11, rt::raise_error(9); rt::raise_error(257));
    LINE(12, say("continued after error 257"));
}

// Statements as fast as they come, with their count every 100 ms.
void counting() {
    say("started");
    unsigned long long count = 0;
    uint32_t reported_ms = rt::clock_ms();
    for (;;) {
        LINE(20, ++count);
        if (rt::clock_ms() - reported_ms >= 100) {
            reported_ms = rt::clock_ms();
            std::printf("count %llu\n", count);
            std::fflush(stdout);
        }
    }
}

// Takes the window's close requests itself, as a program that traps them does: it answers the
// first by saying so and lets the second one end it.
void trapped_close() {
    LINE(30, rt::flags.exit_trap = 1);
    LINE(31, say("started"));
    while ((rt::flags.close_request.load() & 1) == 0) LINE(32, rt::sleep_ms(10));
    LINE(33, rt::flags.close_request = 0);
    LINE(34, say("close request seen"));
    while ((rt::flags.close_request.load() & 1) == 0) LINE(35, rt::sleep_ms(10));
    LINE(36, rt::flags.exit_trap = 0);
}

void places() {
    char directory[4096];
    std::printf("COMMAND$=[%s]\n", rt::process.command_line.c_str());
    std::printf("current=[%s]\n", getcwd(directory, sizeof directory) ? directory : "");
    std::printf("start_directory=[%s]\n", rt::process.start_directory.c_str());
    std::fflush(stdout);
}

void idle() { say("started"); }

// Keeps the page as it is until the window is closed (a main routine that returns ends in END,
// which writes on the page).
[[noreturn]] void stay() {
    for (;;) LINE(39, rt::sleep_ms(20));
}

// Writes the pixels of the newest frame (0xAARRGGBB, rows top first) to the file named by
// PROBE_DUMP. Only while the program makes the frames itself: no other thread writes a slot then.
void dump_newest_frame() {
    const display::DisplayFrame* newest = nullptr;
    for (const display::DisplayFrame& slot : display::frame_slots.slots) {
        const int32_t state = slot.state.load();
        if ((state == display::frame_ready || state == display::frame_on_screen) &&
            (!newest || slot.number.load() > newest->number.load())) {
            newest = &slot;
        }
    }
    const char* path = std::getenv("PROBE_DUMP");
    FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file || !newest) std::abort();
    std::fwrite(newest->pixels, 4, static_cast<size_t>(newest->width) * static_cast<size_t>(newest->height), file);
    std::fclose(file);
    std::printf("frame %dx%d\n", newest->width, newest->height);
    std::fflush(stdout);
}

// Every foreground on every background, and the cursor shown, by frames of the program's own.
void colour_page() {
    LINE(40, rt::display_statement());  // from now on the program makes the frames
    for (int32_t background = 0; background < 8; ++background) {
        for (int32_t foreground = 0; foreground < 16; ++foreground) {
            LINE(41, rt::color(foreground, background, 0, 3));
            LINE(42, rt::PRINT("Ab#", rt::semicolon));
        }
    }
    LINE(43, rt::color(14, 1, 0, 3));
    LINE(44, rt::locate(12, 30, 1, 0, 0, 7));
    // The cursor shows in the second half of the blink cycle.
    while ((rt::flags.frame_counter.load() & 8) == 0) LINE(45, rt::sleep_ms(5));
    LINE(46, rt::display_statement());
    dump_newest_frame();
    say("displayed");
    stay();
}

// One _DISPLAY shows a whole change of the screen, however long the program takes to make it.
void display_change() {
    LINE(50, rt::display_statement());
    LINE(51, rt::PRINT("Before the change"));
    LINE(52, rt::display_statement());
    dump_newest_frame();
    say("first shown");
    LINE(53, rt::sleep_ms(1000));
    for (int32_t row = 1; row <= 25; ++row) {
        LINE(54, rt::color(row % 16, (row / 3) % 8, 0, 3));
        LINE(55, rt::locate(row, 1, 0, 0, 0, 3));
        LINE(56, rt::PRINT("Row after the change, made slowly", rt::semicolon));
        LINE(57, rt::sleep_ms(40));
    }
    LINE(58, rt::display_statement());
    dump_newest_frame();
    say("second shown");
    stay();
}

// A still page of every colour, then the full-screen mode and smoothing each time they change.
void fullscreen_watch() {
    LINE(70, rt::display_statement());
    for (int32_t colour = 0; colour < 128; ++colour) {
        LINE(71, rt::color(colour % 16, colour / 16, 0, 3));
        LINE(72, rt::PRINT("Ab#", rt::semicolon));
    }
    LINE(73, rt::display_statement());
    dump_newest_frame();
    int32_t shown_mode = 0, shown_smooth = 0;
    std::printf("fullscreen %d smooth %d\n", shown_mode, shown_smooth);
    std::fflush(stdout);
    for (;;) {
        const int32_t mode = display::fullscreen_function();
        const int32_t smooth = display::window_state.fullscreen_smooth.load();
        if (mode != shown_mode || smooth != shown_smooth) {
            shown_mode = mode;
            shown_smooth = smooth;
            std::printf("fullscreen %d smooth %d\n", mode, smooth);
            std::fflush(stdout);
        }
        LINE(74, rt::sleep_ms(5));
    }
}

// How long a changed cell takes to reach the screen with automatic display: the cell's character
// changes, and the window's pixels of that cell are read back from the X server every millisecond
// until they change. The window's id comes in the file named by PROBE_WINDOW_ID.
void cell_latency() {
    say("started");
    const char* id_path = std::getenv("PROBE_WINDOW_ID");
    unsigned long window = 0;
    while (!window) {
        LINE(80, rt::sleep_ms(50));
        if (FILE* file = id_path ? std::fopen(id_path, "r") : nullptr) {
            if (std::fscanf(file, "%lu", &window) != 1) window = 0;
            std::fclose(file);
        }
    }
    display::X11Connection connection;
    Display* x = connection.display();
    if (!x) std::abort();
    const auto cell_pixels = [&] {
        XImage* image = XGetImage(x, window, 0, 0, 8, 16, AllPlanes, ZPixmap);
        std::string pixels;
        if (image) {
            for (int y = 0; y < 16; ++y) {
                for (int px = 0; px < 8; ++px) pixels += std::to_string(XGetPixel(image, px, y)) + ",";
            }
            XDestroyImage(image);
        }
        return pixels;
    };
    LINE(81, rt::sleep_ms(500));
    uint32_t total_ms = 0, worst_ms = 0, best_ms = ~0u;
    constexpr int trials = 40;
    for (int trial = 0; trial < trials; ++trial) {
        LINE(82, rt::sleep_ms(static_cast<uint32_t>(trial * 7 % 50)));
        const std::string before = cell_pixels();
        LINE(83, rt::locate(1, 1, 0, 0, 0, 3));
        const uint32_t changed_ms = rt::clock_ms();
        LINE(84, rt::PRINT(trial % 2 ? "X" : "O", rt::semicolon));
        while (cell_pixels() == before) LINE(85, rt::sleep_ms(1));
        const uint32_t elapsed_ms = rt::clock_ms() - changed_ms;
        total_ms += elapsed_ms;
        worst_ms = elapsed_ms > worst_ms ? elapsed_ms : worst_ms;
        best_ms = elapsed_ms < best_ms ? elapsed_ms : best_ms;
    }
    std::printf("latency over %d changes: best %u ms, mean %u ms, worst %u ms\n", trials, best_ms, total_ms / trials, worst_ms);
    std::fflush(stdout);
    stay();
}

// The window statements, step by step as the script asks for them: step n begins once the file
// named by PROBE_STEPS holds n bytes.
void window_statements() {
    long steps = 0;
    const auto next_step = [&] {
        ++steps;
        for (;;) {
            long size = 0;
            if (FILE* file = std::fopen(std::getenv("PROBE_STEPS"), "r")) {
                std::fseek(file, 0, SEEK_END);
                size = std::ftell(file);
                std::fclose(file);
            }
            if (size >= steps) return;
            LINE(96, rt::sleep_ms(20));
        }
    };
    LINE(90, display::title(*rt::StringValue("Case File").descriptor()));
    LINE(91, display::screen_move(100, 50, 0, 3));
    std::printf("screen %d %d\n", display::screen_x(), display::screen_y());
    std::fflush(stdout);
    next_step();
    LINE(92, display::screen_hide());
    std::printf("hidden %d\n", display::screen_hidden_function());
    std::fflush(stdout);
    next_step();
    LINE(93, display::screen_show());
    std::printf("shown %d\n", display::screen_hidden_function());
    std::fflush(stdout);
    next_step();
    LINE(94, display::resize(1, 1));
    say("resizable");
    next_step();
    std::printf("resize %d %dx%d scaled %dx%d\n", display::resize_function(), display::resize_width(),
                display::resize_height(), display::scaled_width(), display::scaled_height());
    std::fflush(stdout);
    LINE(95, display::screen_move(0, 0, 1, 0));
    std::printf("middle %d %d\n", display::screen_x(), display::screen_y());
    std::fflush(stdout);
    stay();
}

// A page with the cursor blinking in its corner, frames by the display thread.
void blinking_cursor() {
    LINE(100, rt::PRINT("The cursor blinks"));
    LINE(101, rt::locate(1, 1, 1, 0, 7, 31));
    say("started");
    stay();
}

// A clock in the corner changing 30 times a second, the rest of the page still, as at the game's
// prompt; frames by _DISPLAY.
void clock_corner() {
    LINE(60, rt::display_statement());
    LINE(61, rt::PRINT("A page of text with a clock in its corner"));
    say("started");
    for (uint32_t tick = 0;; ++tick) {
        char digits[] = "00:00";
        digits[0] = static_cast<char>('0' + tick / 600 % 6);
        digits[1] = static_cast<char>('0' + tick / 60 % 10);
        digits[3] = static_cast<char>('0' + tick / 10 % 6);
        digits[4] = static_cast<char>('0' + tick % 10);
        LINE(62, rt::locate(1, 75, 0, 0, 0, 3));
        LINE(63, rt::PRINT(rt::StringValue(rt::string_from_bytes(reinterpret_cast<const uint8_t*>(digits), 5)), rt::semicolon));
        LINE(64, rt::display_statement());
        LINE(65, rt::sleep_ms(33));
    }
}

// Says whether Caps Lock and Num Lock were held when the program started, then what _KEYHIT and
// INKEY$ return as keys arrive: "hit" and the event, "inkey" and the bytes.
void keys() {
    LINE(60, std::printf("keydown caps=%d num=%d\n", rt::keydown(100301), rt::keydown(100300)));
    LINE(61, say("started"));
    for (;;) {
        LINE(62, if (const int32_t hit = rt::keyhit()) std::printf("hit %d\n", hit));
        LINE(63, {
            const rt::RtString* key = rt::inkey();
            if (key->length > 0) {
                std::printf("inkey");
                for (int32_t i = 0; i < key->length; ++i) std::printf(" %d", key->data[i]);
                std::printf("\n");
            }
            std::fflush(stdout);
        });
    }
}

// Waits for keys the way the game does, INKEY$ again and again, and names the bytes of each.
void inkey_wait() {
    rt::RoutineFrame frame;
    rt::StringVariable key;
    LINE(40, say("started"));
    for (;;) {
        do {
            LINE(41, key = rt::StringValue(rt::inkey()));
        } while (CONDITION(42, key == ""));
        LINE(43, std::printf("INKEY$ %d %d\n", rt::ASC(key), rt::LEN(key) == 2 ? rt::ASC(key, 2) : -1));
        LINE(44, std::fflush(stdout));
    }
}

// Fills rows 1 to 24, waits for a key press without reading it (SLEEP), then lets the main
// routine end, which ends the program through END with that key still unread.
void end_after_sleep() {
    char text[16];
    for (int row = 1; row < 24; ++row) {
        std::snprintf(text, sizeof text, "row %d", row);
        LINE(50, rt::PRINT(rt::TEXT(text)));
    }
    LINE(50, rt::PRINT(rt::TEXT("row 24"), rt::semicolon));
    LINE(51, say("waiting"));
    LINE(52, rt::sleep_statement(0, 0));
    LINE(53, say("ending"));
}

rt::MainRoutine routine(std::string_view mode) {
    if (mode == "error9") return error_at_line_123;
    if (mode == "error257") return out_of_memory;
    if (mode == "counting") return counting;
    if (mode == "places") return places;
    if (mode == "trapped_close") return trapped_close;
    if (mode == "colour_page") return colour_page;
    if (mode == "display_change") return display_change;
    if (mode == "clock_corner") return clock_corner;
    if (mode == "fullscreen_watch") return fullscreen_watch;
    if (mode == "cell_latency") return cell_latency;
    if (mode == "window_statements") return window_statements;
    if (mode == "blinking_cursor") return blinking_cursor;
    if (mode == "keys") return keys;
    if (mode == "inkey_wait") return inkey_wait;
    if (mode == "end_after_sleep") return end_after_sleep;
    return idle;
}

}  // namespace

int main(int argc, char** argv) {
    display::install_x11_message_box();
    const char* mode = std::getenv("PROBE_MODE");
    display::GlutWindow window;
    display::install_frame_production();
    display::wake_window_on_new_frames();
    rt::runtime_main(argc, argv, routine(mode ? mode : ""), &window);
}
