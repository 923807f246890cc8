#include "plain/plain_front_end.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "frames/frame_handshake.h"
#include "plain/line_input.h"
#include "plain/plain_output.h"
#include "plain/ready_watch.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/threads.h"
#include "runtime/input/key_buffer.h"
#include "runtime/input/key_press.h"
#include "runtime/input/key_queues.h"
#include "runtime/input/key_wait_state.h"
#include "speech/page_text.h"
#include "speech/speech_keys.h"
#include "speech/speech_service.h"
#include "speech/visible_page.h"

namespace plain {

namespace {

constexpr int32_t enter = 13;
// How often the main thread looks at the game while it waits for it: short against the command
// line's frame (33 ms), so that typing runs at the game's own pace.
constexpr auto look_interval = std::chrono::milliseconds(5);
// The longest a "/time" waits for its answer from the screen watch's thread.
constexpr auto time_answer_limit = std::chrono::seconds(2);

// Whether the last frame showed the command line's clock. Written by whichever thread makes the
// frame (the display thread, or the program thread's _DISPLAY, one at a time); polled by the main
// thread. Frames are whole pages, which the page itself is not while the program draws into it.
std::atomic<bool> clock_on_page{false};

// No picture is made: a frame attempt gives the program thread the acknowledgements it waits for,
// and notes whether the page shows the clock. The screen watch reads the page itself around this.
void acknowledge_frame() {
    const bool stop_requested = rt::flags.autodisplay.load() == -1;
    display::grant_screen_change();
    if (rt::flags.screen_hidden.load()) return;
    clock_on_page.store(speech::clock_shown(speech::read_visible_page()).has_value());
    display::finish_frame_attempt(stop_requested);
}

bool shows_clock() { return clock_on_page.load(); }

GameLook look_at_game(speech::SpeechService& service) {
    GameLook game;
    game.shows_clock = shows_clock();
    game.key_wait = rt::key_wait_now();
    game.waits_for_key = game.key_wait != 0;
    game.key_events_taken = rt::key_queues.hit_ring.empty();
    game.key_buffer_empty = rt::key_buffer_empty();
    game.pages_posted = service.pages_posted();
    game.pages_settled = service.pages_settled();
    game.settled_key_wait = service.settled_page_key_wait();
    return game;
}

Wait wait_until_ready(ReadyWatch& watch, speech::SpeechService& service) {
    for (;;) {
        // A signal only sets the close request: the display thread, which may be resting, is woken
        // from here to end the game.
        if (rt::flags.close_request.load() != 0) rt::wake_display();
        if (const Wait wait = watch.look(look_at_game(service)); wait != Wait::none) return wait;
        std::this_thread::sleep_for(look_interval);
    }
}

// Until the program has taken every key event typed; false when the command line has gone
// meanwhile (the time ran out), and the rest of the line is not typed.
bool wait_until_taken() {
    for (;;) {
        if (rt::key_queues.hit_ring.empty()) return true;
        if (!shows_clock()) return false;
        std::this_thread::sleep_for(look_interval);
    }
}

// At the prompt each key waits until the game has taken the one before (the command line takes
// one key event a frame): a long line never runs ahead of it, no key is lost to a full buffer, and
// none is left over for the next wait when the time runs out in the middle of the line.
void type_keys(const std::vector<int32_t>& keys, Wait wait) {
    for (const int32_t code : keys) {
        rt::key_press(code);
        const bool pressed_taken = wait != Wait::prompt || wait_until_taken();
        rt::key_release(code);
        // Enter's release is left for the next command line, which drains it as it starts: its
        // going is what tells that command line from the one before.
        if (!pressed_taken || (wait == Wait::prompt && code != enter && !wait_until_taken())) return;
    }
}

// Ctrl+C, a hang-up and SIGTERM end the game as a closed window does, with exit code 0; one that
// the starter had ignored (nohup, a background job) stays ignored.
void end_on_signal(int) { rt::flags.close_request.fetch_or(1); }

void end_on_signals() {
    struct sigaction action {};
    action.sa_handler = end_on_signal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

bool read_line(std::string& line) {
    char* buffer = nullptr;
    size_t capacity = 0;
    const ssize_t length = getline(&buffer, &capacity, stdin);
    if (length >= 0) line.assign(buffer, static_cast<size_t>(length));
    std::free(buffer);
    return length >= 0;
}

// What is read is written back unless a terminal already echoes the typing.
bool lines_need_echo() {
    termios settings{};
    return !(isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &settings) == 0 && (settings.c_lflag & ECHO));
}

}  // namespace

void PlainFrontEnd::run(int, char**) {
    ReadyWatch watch;
    for (;;) {
        const Wait ready = wait_until_ready(watch, service_);
        output_.write([ready](PlainText& text) { return text.waiting(ready); });
        std::string read;
        if (!read_line(read)) {
            output_.write([](PlainText& text) { return text.end_of_input(); });
            return;
        }
        const std::string_view line = without_line_end(read);
        switch (line_request(line)) {
        case LineRequest::time_left: {
            output_.write([line](PlainText& text) {
                text.time_asked();
                return text.front_end_line(line);
            });
            service_.post_key(speech::time_left_key);
            const auto until = std::chrono::steady_clock::now() + time_answer_limit;
            while (output_.time_answer_owed() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(look_interval);
            }
            continue;
        }
        case LineRequest::again:
            output_.write([line](PlainText& text) { return text.front_end_line(line) + text.again(); });
            continue;
        case LineRequest::unknown:
            output_.write([line](PlainText& text) {
                return text.front_end_line(line) + PlainText::answer(unknown_request_answer(line));
            });
            continue;
        case LineRequest::game:
            break;
        }
        // The game may have gone on while the line was read (the time ran out).
        const Wait wait = wait_until_ready(watch, service_);
        type_keys(keys_for_line(line, wait), wait);
        watch.typed();
    }
}

void run_as_plain_text(int argc, char** argv, rt::MainRoutine main_routine, bool speak,
                       const std::string& transcript_path) {
    // A reader that goes away is a failed write, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    end_on_signals();
    static PlainOutput output(lines_need_echo());
    rt::display_hooks.produce_frame = acknowledge_frame;
    std::vector<std::unique_ptr<speech::ActionSink>> sinks;
    sinks.push_back(std::make_unique<PlainSink>(output));
    std::string error;
    speech::SpeechService* service = speech::start_game_speech(speak, transcript_path, std::move(sinks), error);
    if (!service) {
        std::fprintf(stderr, "marrowgate: %s\n", error.c_str());
        std::exit(1);
    }
    static PlainFrontEnd front_end(output, *service);
    rt::runtime_main(argc, argv, main_routine, &front_end);
}

}  // namespace plain
