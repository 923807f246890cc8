#include "terminal/terminal_session.h"

#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "terminal/wake_pipe.h"

namespace terminal {

namespace {

termios saved_settings;
// Whether the terminal is the game's now: set by the main thread at start and by the input thread
// on resume, cleared by whichever thread or signal handler gives the terminal back first. Lock-free
// atomics, so that threads and signal handlers may all look.
std::atomic<bool> session_open{false};
// Set once by the input thread when the terminal answered the keyboard protocol's query.
std::atomic<bool> protocol_pushed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the session flags are read in signal handlers");

// The size the terminal was asked to grow to, and the request that gives the old size back: the
// main thread fills both and then sets size_asked; whoever gives the terminal back clears it.
std::atomic<bool> size_asked{false};
std::atomic<int32_t> asked_columns{0};
std::atomic<int32_t> asked_rows{0};
char size_give_back[32];
size_t size_give_back_length = 0;

// Title saved on the terminal's stack, alternate screen, autowrap off, cursor hidden, focus
// reported (the keys down are released when the keyboard goes elsewhere), screen clear.
constexpr char enter_sequence[] = "\x1b[22;0t\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?1004h\x1b[0m\x1b[2J";
// Flags 1 (disambiguate), 2 (press, repeat, release), 4 (the shifted key), 8 (every key,
// modifiers included, as a sequence).
constexpr char protocol_push[] = "\x1b[>15u";
constexpr char protocol_pop[] = "\x1b[<u";
// Attributes reset, the terminal's own cursor shape, cursor shown, autowrap on, focus reports off
// (the shell would read them as typed), main screen back, title restored.
constexpr char reset_sequence[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1004l\x1b[?1049l\x1b[23;0t";
// The keyboard protocol's query and the device attributes, which every terminal answers: a
// protocol reply before the attributes means the terminal speaks it.
constexpr char queries[] = "\x1b[?u\x1b[c";

void write_raw(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

template <size_t N>
void write_text(const char (&text)[N]) {
    write_raw(STDOUT_FILENO, text, N - 1);
}

// Standard error while the game has the terminal: a line written there (speech that cannot be
// had, a transcript on a full disk) would land on the page and stay until those cells change, so
// when standard error is this terminal it goes to a file meanwhile and is written out each time
// the terminal is given back. Both descriptors are set once at start, before any thread.
struct HeldErrors {
    int file = -1;      // an unlinked temporary file
    int terminal = -1;  // standard error as it was found
    std::atomic<off_t> written_out{0};
};
HeldErrors held_errors;

void prepare_held_errors() {
    struct stat error_stat {}, output_stat {};
    if (!isatty(STDERR_FILENO) || fstat(STDERR_FILENO, &error_stat) != 0 || fstat(STDOUT_FILENO, &output_stat) != 0 ||
        error_stat.st_rdev != output_stat.st_rdev) {
        return;
    }
    FILE* file = tmpfile();
    if (!file) return;
    const int terminal = dup(STDERR_FILENO);
    if (terminal < 0) return;
    held_errors.file = fileno(file);
    held_errors.terminal = terminal;
}

void hold_errors() {
    if (held_errors.file >= 0) dup2(held_errors.file, STDERR_FILENO);
}

// Async-signal-safe: dup2, pread and write only.
void write_out_held_errors() {
    if (held_errors.file < 0) return;
    dup2(held_errors.terminal, STDERR_FILENO);
    char buffer[512];
    off_t at = held_errors.written_out.load();
    for (;;) {
        const ssize_t n = pread(held_errors.file, buffer, sizeof buffer, at);
        if (n <= 0) break;
        write_raw(STDERR_FILENO, buffer, static_cast<size_t>(n));
        at += n;
    }
    held_errors.written_out.store(at);
}

void make_raw() {
    termios raw = saved_settings;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
}

void on_close_signal(int) {
    const int saved = errno;
    rt::flags.close_request.fetch_or(1);
    wake_main_thread();
    errno = saved;
}

void on_resize(int) {
    const int saved = errno;
    wake_reasons.resized.store(true);
    wake_main_thread();
    errno = saved;
}

void handle(int signal_number, void (*handler)(int), int extra_flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | extra_flags;
    sigaction(signal_number, &action, nullptr);
}

void take_terminal_back() {
    reenter_session();
    wake_reasons.resumed.store(true);
    wake_main_thread();
}

void on_continue(int) {
    const int saved = errno;
    take_terminal_back();
    errno = saved;
}

void on_stop(int) {
    const int saved = errno;
    restore_session();
    // Stop for real with the default action; execution goes on here after SIGCONT.
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    handle(SIGTSTP, on_stop);
    // SIGCONT's handler has mostly taken the terminal back by now (reentering is then nothing),
    // but in an orphaned process group the stop is discarded and no SIGCONT comes.
    take_terminal_back();
    errno = saved;
}

// A crash: the terminal first, then the signal's default action (a core, where enabled).
void on_crash(int signal_number) {
    restore_session();
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// The old size back, unless the terminal now has another size than the one asked for (it did not
// grow, or the player resized it). Async-signal-safe: ioctl and write.
void give_size_back() {
    if (!size_asked.exchange(false)) return;
    winsize now{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &now) != 0) return;
    if (now.ws_col == asked_columns.load() && now.ws_row == asked_rows.load()) write_raw(STDOUT_FILENO, size_give_back, size_give_back_length);
}

// The orderly ends of the process: no frame is being written while the terminal is reset.
void exit_hook() {
    output_mutex.lock();
    restore_session();
}

}  // namespace

bool open_session() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) return false;
    make_raw();
    prepare_held_errors();
    hold_errors();
    session_open.store(true);
    write_text(enter_sequence);
    write_text(queries);
    return true;
}

void write_terminal(std::string_view bytes) { write_raw(STDOUT_FILENO, bytes.data(), bytes.size()); }

void push_keyboard_protocol() {
    if (protocol_pushed.exchange(true)) return;
    write_text(protocol_push);
}

void ask_terminal_size(TerminalSize asked, TerminalSize old) {
    const std::string give_back = size_request(old);
    if (size_asked.load() || give_back.size() > sizeof size_give_back) return;
    give_back.copy(size_give_back, give_back.size());
    size_give_back_length = give_back.size();
    asked_columns.store(asked.columns);
    asked_rows.store(asked.rows);
    size_asked.store(true);
    write_terminal(size_request(asked));
}

void restore_session() {
    if (!session_open.exchange(false)) return;
    if (protocol_pushed.load()) write_text(protocol_pop);
    write_text(reset_sequence);
    give_size_back();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_settings);
    write_out_held_errors();
}

void reenter_session() {
    if (session_open.load()) return;
    make_raw();
    hold_errors();
    session_open.store(true);
    write_text(enter_sequence);
    if (protocol_pushed.load()) write_text(protocol_push);
}

void install_session_handlers() {
    handle(SIGTERM, on_close_signal);
    handle(SIGHUP, on_close_signal);
    handle(SIGINT, on_close_signal);
    handle(SIGWINCH, on_resize);
    handle(SIGCONT, on_continue);
    handle(SIGTSTP, on_stop);
    signal(SIGPIPE, SIG_IGN);
    for (int crash : {SIGSEGV, SIGBUS, SIGILL, SIGABRT}) handle(crash, on_crash, SA_RESETHAND | SA_NODEFER);
    rt::set_exit_hook(exit_hook);
}

void suspend_process() { raise(SIGTSTP); }

}  // namespace terminal
