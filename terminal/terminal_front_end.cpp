#include "terminal/terminal_front_end.h"

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "frames/window_state/window_state.h"
#include "runtime/core/dialog_controller.h"
#include "runtime/core/shared_flags.h"
#include "runtime/input/key_press.h"
#include "terminal/colour_sgr.h"
#include "terminal/dialog_keys.h"
#include "terminal/key_decoder.h"
#include "terminal/key_events.h"
#include "terminal/page_writer.h"
#include "terminal/terminal_frames.h"
#include "terminal/terminal_message_box.h"
#include "terminal/terminal_refusal.h"
#include "terminal/terminal_session.h"
#include "terminal/terminal_size.h"
#include "terminal/terminal_text.h"
#include "terminal/terminfo_colours.h"
#include "terminal/text_box.h"
#include "terminal/wake_pipe.h"
#include "terminal/window_answers.h"

namespace terminal {

namespace {

// How long a lone Escape waits for the rest of a sequence before it is the Escape key.
constexpr int escape_wait_ms = 40;

// 0 x 0 when the terminal does not tell (a serial line, a pseudo-terminal nobody sized).
TerminalSize terminal_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_col, size.ws_row};
}

bool size_known(TerminalSize size) { return size.columns > 0 && size.rows > 0; }

// The character set of the locale the player set (LC_ALL, LC_CTYPE, LANG), without changing the
// process's own locale.
CharacterSet locale_character_set() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return CharacterSet::ascii;
    const CharacterSet set = character_set(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return set;
}

ColourDepth terminal_colour_depth() {
    const char* colorterm = std::getenv("COLORTERM");
    const char* term = std::getenv("TERM");
    return colour_depth(colorterm ? colorterm : "", term ? term : "", terminfo_colours());
}

// The main thread's state of the terminal.
class Loop {
public:
    Loop() : set_(locale_character_set()), writer_(terminal_colour_depth(), set_) {}
    void run();

private:
    void read_keyboard();
    void deliver(const DecodedKey& key);
    void release_keys_down();
    void take_wake_reasons();
    void draw();
    void clear_for_redraw();
    void output(const std::string& bytes);

    CharacterSet set_;
    KeyDecoder decoder_;
    rt::PhysicalKeys keys_down_{protocol_key_space};
    PageWriter writer_;
    PageSnapshot page_;
    bool have_page_ = false;
    bool page_dirty_ = false;
    TerminalSize size_ = terminal_size();
    bool notice_shown_ = false;
    bool size_asked_ = false;  // since the terminal was last taken
    bool protocol_answered_ = false;
    bool keyboard_open_ = true;
    std::optional<DialogRequest> dialog_;
    rt::DialogController dialog_controller_{rt::MessageBoxButtons::ok};
    bool dialog_dirty_ = false;
};

void Loop::output(const std::string& bytes) {
    if (bytes.empty()) return;
    std::lock_guard<std::mutex> lock(output_mutex);
    write_terminal(bytes);
}

// The screen cleared and the page written again in full at the next draw.
void Loop::clear_for_redraw() {
    output(clear_screen);
    writer_.invalidate();
    page_dirty_ = true;
}

void Loop::deliver(const DecodedKey& key) {
    switch (key.action) {
    case KeyAction::protocol_on:
        protocol_answered_ = true;
        return;
    case KeyAction::attributes:
        if (protocol_answered_) {
            {
                std::lock_guard<std::mutex> lock(output_mutex);
                push_keyboard_protocol();
            }
            decoder_.set_protocol(true);
        }
        return;
    case KeyAction::suspend:
        suspend_process();
        return;
    case KeyAction::focus_out:
        release_keys_down();
        return;
    case KeyAction::focus_in:
        return;
    default:
        break;
    }
    // A release still reaches the runtime while the dialog is up: its key went down before.
    if (dialog_ && key.action != KeyAction::release) {
        if (const std::optional<rt::MessageBoxAnswer> answer = dialog_controller_.key(dialog_key_for_code(key.code, key.modifiers))) {
            dialog_.reset();
            answer_dialog(*answer);
            clear_for_redraw();
        } else {
            dialog_dirty_ = true;
        }
        return;
    }
    for (const KeyEvent& event : key_events(key, keys_down_)) {
        if (event.press) rt::key_press(event.code);
        else rt::key_release(event.code);
    }
}

// The keys the protocol reported down whose releases will not come: the terminal lost the
// keyboard, was handed to the shell (the protocol popped) or is gone, as the window's keys are on
// focus loss.
void Loop::release_keys_down() {
    for (const int32_t code : keys_down_.release_all()) rt::key_release(code);
}

void Loop::read_keyboard() {
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        // The terminal is gone: as when the window is closed.
        keyboard_open_ = false;
        release_keys_down();
        rt::flags.close_request.fetch_or(1);
        return;
    }
    std::vector<DecodedKey> keys;
    decoder_.feed(std::string_view(bytes, static_cast<size_t>(n)), keys);
    for (const DecodedKey& key : keys) deliver(key);
}

void Loop::take_wake_reasons() {
    drain_wake_pipe();
    // Both are taken, whichever was set: either way the picture is gone or misplaced.
    const bool resized = wake_reasons.resized.exchange(false);
    const bool resumed = wake_reasons.resumed.exchange(false);
    if (resumed) {
        release_keys_down();
        size_asked_ = false;
    }
    if (resized || resumed) {
        size_ = terminal_size();
        notice_shown_ = false;
        dialog_dirty_ = dialog_.has_value();
        clear_for_redraw();
    }
    if (wake_reasons.dialog.exchange(false) && !dialog_) {
        dialog_ = waiting_dialog();
        if (dialog_) {
            dialog_controller_ = rt::DialogController(dialog_->buttons);
            dialog_dirty_ = true;
        }
    }
    if (wake_reasons.frame.exchange(false) && take_new_page(page_)) {
        have_page_ = true;
        page_dirty_ = true;
    }
    if (display::window_requests.title_changed.exchange(0)) {
        std::string title;
        {
            std::lock_guard<std::mutex> lock(display::window_requests.mutex);
            title = display::window_requests.title;
        }
        output(title_sequence(title, set_));
    }
}

void Loop::draw() {
    const TerminalSize needed = have_page_ ? TerminalSize{page_.columns, page_.rows} : TerminalSize{80, 25};
    const int32_t needed_columns = needed.columns, needed_rows = needed.rows;
    if (size_known(size_) && !page_fits(size_, needed)) {
        if (!size_asked_) {
            // The notice stays until the terminal says it has grown, if it does.
            if (const std::optional<TerminalSize> asked = size_to_ask(size_, needed)) {
                std::lock_guard<std::mutex> lock(output_mutex);
                ask_terminal_size(*asked, size_);
            }
            size_asked_ = true;
        }
        if (!notice_shown_) {
            std::string notice = "\x1b[0m\x1b[?25l\x1b[2J";
            int32_t row = 0;
            for (const std::string& line : size_notice(needed, size_, set_)) notice += cursor_position(row++, 0) + line;
            output(notice);
            notice_shown_ = true;
            writer_.invalidate();
        }
        return;
    }
    if (notice_shown_) {
        notice_shown_ = false;
        clear_for_redraw();
    }
    std::string bytes;
    if (page_dirty_ && have_page_) writer_.write(page_view(page_), bytes);
    page_dirty_ = false;
    if (dialog_ && dialog_dirty_) {
        bytes += "\x1b[?25l" + draw_text_box(dialog_->title, dialog_->text, dialog_controller_, needed_columns, needed_rows, set_);
        // The page writer no longer knows where the cursor is, nor which colours are set.
        writer_.invalidate();
        dialog_dirty_ = false;
    }
    output(bytes);
}

void Loop::run() {
    for (;;) {
        pollfd fds[2] = {{keyboard_open_ ? STDIN_FILENO : -1, POLLIN, 0}, {wake_fd(), POLLIN, 0}};
        const int ready = poll(fds, 2, decoder_.waiting() ? escape_wait_ms : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (ready == 0 && decoder_.waiting()) {
            std::vector<DecodedKey> keys;
            decoder_.timeout(keys);
            for (const DecodedKey& key : keys) deliver(key);
        }
        // The wake-up first: keys read after a resume are not released with those from before it.
        if (fds[1].revents & POLLIN) take_wake_reasons();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) read_keyboard();
        // While the dialog is up the page is drawn only when it is answered: the box stays whole.
        if (!dialog_ || dialog_dirty_) draw();
    }
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd() {
    if (!open_wake_pipe()) return;
    if (!open_session()) return;
    usable_ = true;
    install_session_handlers();
    install_terminal_frames();
    install_terminal_message_box();
    install_window_answers();
}

void TerminalFrontEnd::run(int, char**) {
    Loop loop;
    loop.run();
}

}  // namespace terminal

namespace terminal {

void run_in_terminal(int argc, char** argv, rt::MainRoutine main_routine, const std::function<void()>& before_runtime) {
    const std::string refusal = terminal_refusal(std::getenv("TERM"), isatty(STDIN_FILENO), isatty(STDOUT_FILENO));
    if (!refusal.empty()) {
        std::fputs(refusal.c_str(), stderr);
        std::exit(1);
    }
    static TerminalFrontEnd front_end;
    if (!front_end.usable()) {
        std::fputs("marrowgate: the terminal front end needs a terminal on standard input and output\n", stderr);
        std::exit(1);
    }
    if (before_runtime) before_runtime();
    rt::runtime_main(argc, argv, main_routine, &front_end);
}

}  // namespace terminal
