// The whole runtime in its window around small main routines of its own, chosen by the PROBE_MODE
// environment variable (the arguments are left to COMMAND$). Each routine says what it reaches on
// stdout, so that the end-to-end scripts can follow it from outside.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "display/glut_window.h"
#include "display/x11_message_box.h"
#include "runtime/console/print_statement.h"
#include "runtime/core/errors.h"
#include "runtime/core/startup.h"
#include "runtime/core/statement.h"
#include "runtime/core/time_source.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/timing.h"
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
    rt::runtime_main(argc, argv, routine(mode ? mode : ""), &window);
}
