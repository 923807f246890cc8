#pragma once
// The game played headless by a script. The game runs on a program thread of its own against a
// clock that moves only when the game sleeps; at each of the game's waits the script gets its
// turn on that same thread, where it reads page 0, records what it sees, presses keys through key
// intake and moves the clock. The test thread starts the game and waits until it has parked,
// after END or after the script has run out and stopped it.
//
// The script's moments:
//   key wait  - the game waits for any key with INKEY$ (two empty polls in a row with nothing
//               pressed in between, the cursor at the start of a line);
//   entry     - the first frame moment of a timed command entry: the turn screen is drawn;
//   frame     - the timed command entry sleeps in _LIMIT before a frame: the previous frame is
//               complete on the page (the only sleeps of the game that take time);
//   end wait  - END waits for its key, "Press any key to continue" on row 25.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/main_state.h"
#include "game/marrowgate.h"
#include "runtime/console/image_table.h"
#include "runtime/console/screen_change.h"
#include "runtime/console/screen_image.h"
#include "runtime/core/emulated_memory.h"
#include "runtime/core/gosub.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/time_source.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/input/key_press.h"
#include "runtime/input/timing.h"
#include "runtime/program/startup.h"
#include "support/runtime_reset.h"

namespace game_test {

// Page 0 as the player sees it: the characters and attributes of its 25 rows of 80 cells.
struct Screen {
    std::vector<std::string> rows;       // rows[0] is row 1
    std::vector<std::vector<uint8_t>> attributes;
    int32_t cursor_row = 0, cursor_col = 0;

    static Screen take() {
        const rt::ScreenImage& page = *rt::image_at(rt::page_table.at(0));
        Screen s;
        for (int32_t row = 1; row <= page.height; ++row) {
            std::string text;
            std::vector<uint8_t> attribute;
            for (int32_t column = 1; column <= page.width; ++column) {
                const uint8_t* cell = rt::cell_at(page, row, column);
                text += static_cast<char>(cell[0]);
                attribute.push_back(cell[1]);
            }
            s.rows.push_back(text);
            s.attributes.push_back(attribute);
        }
        s.cursor_row = page.cursor_row;
        s.cursor_col = page.cursor_col;
        return s;
    }
    // Row r (1-based) without its trailing spaces.
    std::string row(int32_t r) const {
        std::string text = rows.at(static_cast<size_t>(r - 1));
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // The rows from..to without trailing spaces.
    std::vector<std::string> rows_between(int32_t from, int32_t to) const {
        std::vector<std::string> out;
        for (int32_t r = from; r <= to; ++r) out.push_back(row(r));
        return out;
    }
    // The rows from..to joined by spaces.
    std::string text_between(int32_t from, int32_t to) const {
        std::string text;
        for (int32_t r = from; r <= to; ++r) text += row(r) + " ";
        return text;
    }
    // Whether every cell has the attribute.
    bool all_attributes(uint8_t attribute) const {
        for (const auto& row : attributes)
            for (uint8_t a : row)
                if (a != attribute) return false;
        return true;
    }
};

enum class Moment { key_wait, entry, frame, end_wait };

// What the script does at one moment of the game.
struct Step {
    Moment moment;
    std::string label;  // when not empty, the screen is recorded under it before the action
    std::function<void()> action;
    bool until_done = false;  // stays first and acts at every such moment until the game has gone on
    bool no_frame_before = false;  // a frame of the timed entry before this moment is a fault
    int repeats = 1;  // acts at this many moments of its kind in a row
    bool acted = false;
    // Free play: acts at every moment, whatever its kind, until it returns false; the moment it
    // declined goes on to the next step.
    std::function<bool(Moment)> free_play = nullptr;
};

// Presses and releases a key, as the window's key intake does.
inline void tap(int32_t code) {
    rt::key_press(code);
    rt::key_release(code);
}

// Whether INKEY$ would find nothing.
inline bool key_buffer_empty() {
    return rt::emulated_memory.word(rt::EmulatedMemory::key_buffer_head) ==
           rt::emulated_memory.word(rt::EmulatedMemory::key_buffer_tail);
}

// Types each character's key.
inline void type_keys(const std::string& keys) {
    for (char c : keys) tap(static_cast<unsigned char>(c));
}

// Types a line and Enter.
inline void type_line(const std::string& line) {
    type_keys(line);
    tap(13);
}

class Script {
public:
    // At a key wait: record, then press a key.
    Script& any_key(std::string label = "") { return add(Moment::key_wait, std::move(label), [] { tap(' '); }); }
    // At the first frame of the next entry: record, then type the line and Enter.
    Script& command(const std::string& line, std::string label = "") {
        return add(Moment::entry, std::move(label), [line] { type_line(line); });
    }
    // At END's wait: record, then press its key; again should END have drained it as typed early.
    Script& end_key(std::string label = "") {
        add(Moment::end_wait, std::move(label), [] { tap(' '); });
        steps.back().until_done = true;
        return *this;
    }
    // At each of the next count frames: record, then act with the frame's index from 0.
    Script& every_frame(int count, std::string label, std::function<void(int)> action) {
        auto index = std::make_shared<int>(0);
        add(Moment::frame, std::move(label), [index, action = std::move(action)] { action((*index)++); });
        steps.back().repeats = count;
        return *this;
    }
    // The game must come to the last step's moment without drawing another frame first.
    Script& no_frame_before() {
        steps.back().no_frame_before = true;
        return *this;
    }
    // From the next moment on: the action decides at each moment, of any kind, until it declines one.
    Script& free_play(std::function<bool(Moment)> action) {
        add(Moment::key_wait, "", nullptr);
        steps.back().free_play = std::move(action);
        return *this;
    }
    Script& add(Moment moment, std::string label, std::function<void()> action) {
        steps.push_back({moment, std::move(label), std::move(action)});
        return *this;
    }

    std::deque<Step> steps;
};

// The game's clock: it moves only by the program thread's own sleeps, and every sleep of that
// thread gives the script its turn. Other threads sleep for real and move nothing.
class ScriptedTime final : public rt::TimeSource {
public:
    using Hook = std::function<void(uint32_t ms)>;

    uint32_t clock_ms() override { return now_ms.load(std::memory_order_relaxed); }
    void sleep_ms(uint32_t ms) override {
        if (std::this_thread::get_id() != program_thread || !hook) {
            rt::wait_real_ms(ms);
            return;
        }
        now_ms.fetch_add(ms, std::memory_order_relaxed);
        hook(ms);
    }
    int64_t calendar_seconds() override { return -1; }
    int32_t local_second_of_day(int64_t) override { return -1; }

    // Never 0 once the game runs: _LIMIT takes a frame boundary of 0 for "no frame yet".
    std::atomic<uint32_t> now_ms{5'000};
    std::thread::id program_thread;
    Hook hook;

    // A wait of the program thread for a key (END's, or INKEY$'s after a run of empty polls)
    // sleeps until a key comes, with no poll in between: the script gets its turn as the program
    // thread goes to sleep, as at a poll's sleep of 0 ms.
    void take_program_sleeps() {
        installed = this;
        rt::Wakeup::before_sleep = [](rt::Wakeup&) {
            ScriptedTime* time = installed.load();
            if (time && std::this_thread::get_id() == time->program_thread && time->hook) time->hook(0);
        };
    }
    static inline std::atomic<ScriptedTime*> installed{nullptr};
};

// Time of day at which the process clock reads 0: ten in the morning.
inline constexpr uint32_t day_start_ms = 36'000'000;

// One game, played by a script from the first statement of the main routine.
class ScriptedGame {
public:
    explicit ScriptedGame(Script script) : script_(std::move(script)) {}

    // Plays until the game parks; false when it did not within the time limit. A game takes well
    // under a second; one that has not parked within the limit stopped answering.
    bool play(std::chrono::seconds limit = std::chrono::seconds(60)) {
        rt::set_time_source(&time_);
        test_support::reset_core_state();
        rt::runtime_init(0, nullptr);
        rt::process.start_clock_ms = 0;
        rt::process.start_day_ms = day_start_ms;
        rt::timing = {};
        rt::display_thread_running = false;
        rt::gosub_stack.depth = 0;
        time_.hook = [this](uint32_t ms) { at_sleep(ms); };
        time_.take_program_sleeps();
        std::atomic<bool> started{false};
        std::thread([this, &started] {
            time_.program_thread = std::this_thread::get_id();
            started = true;
            game::marrowgate_main();
            rt::park_program_thread();
        }).detach();
        while (!started) std::this_thread::yield();
        const bool parked = wait_parked(limit);
        if (!parked) {
            // A game that does not end by itself is stopped at its next statement check.
            rt::flags.exit_requested = 1;
            rt::flags.event_pending = 1;
            rt::wakeups.program.wake();
            wait_parked(std::chrono::seconds(10));
        }
        time_.hook = nullptr;
        rt::Wakeup::before_sleep = nullptr;
        rt::set_time_source(nullptr);
        return parked;
    }

    // The whole process as the executable runs it, headless: the runtime's start-up, its program,
    // timer and display threads, and the display thread's shutdown, which ends the process with
    // its exit code. A script that goes wrong ends it with code 2 instead.
    [[noreturn]] void run_whole_process() {
        whole_process_ = true;
        rt::set_time_source(&time_);
        time_.hook = [this](uint32_t ms) { at_sleep(ms); };
        time_.take_program_sleeps();
        whole_process_game_ = this;
        rt::runtime_main(0, nullptr, [] {
            whole_process_game_->time_.program_thread = std::this_thread::get_id();
            game::marrowgate_main();
        }, nullptr);
    }

    // The screen recorded under a label.
    const Screen& screen(const std::string& label) const {
        static const Screen none;
        const auto found = screens_.find(label);
        EXPECT_NE(found, screens_.end()) << "no screen recorded as " << label;
        return found == screens_.end() ? none : found->second;
    }
    // Steps the game never came to.
    size_t steps_left() const {
        size_t left = 0;
        for (const Step& step : script_.steps) left += step.acted ? 0 : 1;
        return left;
    }
    // Why the script stopped the game, empty when the game ended by itself or at END's wait.
    const std::string& stopped_because() const { return stopped_because_; }
    ScriptedTime& time() { return time_; }

private:
    static bool wait_parked(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while ((rt::flags.parked_threads.load() & 1) == 0) {
            if (std::chrono::steady_clock::now() > until) return false;
            rt::wait_real_ms(2);
        }
        return true;
    }

    static std::string name(Moment moment) {
        switch (moment) {
        case Moment::key_wait: return "key wait";
        case Moment::entry: return "command entry";
        case Moment::frame: return "frame";
        case Moment::end_wait: return "end wait";
        }
        return "";
    }

    // The game parks at its next statement check.
    void stop(std::string reason) {
        if (whole_process_ && !reason.empty()) rt::exit_process(2);
        stopped_because_ = std::move(reason);
        rt::flags.exit_requested = 1;
        rt::flags.event_pending = 1;
        rt::wakeups.program.wake();
    }

    // Runs on the program thread, inside the game's sleep.
    void at_sleep(uint32_t ms) {
        if (rt::flags.exit_requested.load() != 0) return;
        Moment moment;
        if (ms == 0) {
            polled_since_frame_ = true;
            // A key is waited for after two empty INKEY$ polls in a row. The timed entry's
            // draining of the queues polls INKEY$ too, but with the cursor behind the prompt;
            // every reply screen has ended its last line, and END's prompt stands on row 25.
            const bool empty = key_buffer_empty();
            const bool waiting = empty && empty_poll_before_;
            empty_poll_before_ = empty;
            if (!waiting) return;
            const rt::ScreenImage& page = *rt::image_at(rt::page_table.at(0));
            if (page.cursor_col == 1) {
                moment = Moment::key_wait;
            } else if (page.cursor_row == 25 && Screen::take().row(25) == "Press any key to continue") {
                moment = Moment::end_wait;
            } else {
                return;
            }
        } else {
            empty_poll_before_ = false;
            // One moment per frame: the first sleep of each _LIMIT call, known by the frame
            // boundary it moved on from.
            if (rt::timing.limit_last_ms == last_frame_boundary_ms_ && seen_frame_) return;
            last_frame_boundary_ms_ = rt::timing.limit_last_ms;
            seen_frame_ = true;
            // INKEY$ runs between frames only where an entry drains the queues at its start.
            moment = polled_since_frame_ ? Moment::entry : Moment::frame;
            polled_since_frame_ = false;
        }
        while (!script_.steps.empty() && script_.steps.front().free_play) {
            if (script_.steps.front().free_play(moment)) {
                frames_waited_ = 0;
                empty_poll_before_ = false;
                return;
            }
            script_.steps.pop_front();
        }
        if (script_.steps.empty()) {
            stop(moment == Moment::end_wait ? "" : "the script ended before the game did");
            return;
        }
        Step& step = script_.steps.front();
        if (step.moment == Moment::frame && moment == Moment::entry) moment = Moment::frame;
        // Frames of an entry whose line is still being typed; a line of the script is typed in
        // fewer frames than the budget, so a game that runs on is missing a key it was given.
        if (moment == Moment::frame && step.moment != Moment::frame) {
            const std::string awaited = name(step.moment) + (step.label.empty() ? "" : " (" + step.label + ")");
            if (step.no_frame_before) {
                stop("the game drew a frame where the script expected the " + awaited);
            } else if (++frames_waited_ > frame_budget) {
                stop("the game drew " + std::to_string(frame_budget) + " frames without reaching the " + awaited +
                     ": a key it was given was lost");
            }
            return;
        }
        frames_waited_ = 0;
        if (step.moment != moment) {
            stop("the game reached a " + name(moment) + " where the script expected a " + name(step.moment) +
                 (step.label.empty() ? "" : " (" + step.label + ")"));
            return;
        }
        if (step.until_done) {
            if (!step.label.empty() && !screens_.count(step.label)) screens_[step.label] = Screen::take();
            step.action();
            step.acted = true;
            empty_poll_before_ = false;
            return;
        }
        if (step.repeats > 1) {
            --step.repeats;
            if (!step.label.empty()) screens_[step.label] = Screen::take();
            if (step.action) step.action();
            empty_poll_before_ = false;
            return;
        }
        Step taken = std::move(step);
        script_.steps.pop_front();
        if (!taken.label.empty()) screens_[taken.label] = Screen::take();
        if (taken.action) taken.action();
        empty_poll_before_ = false;
    }

    static inline ScriptedGame* whole_process_game_ = nullptr;
    bool whole_process_ = false;
    Script script_;
    ScriptedTime time_;
    std::map<std::string, Screen> screens_;
    bool empty_poll_before_ = false;
    double last_frame_boundary_ms_ = -1;
    bool seen_frame_ = false;
    bool polled_since_frame_ = false;
    // Frames the game drew while the script waited for another moment.
    static constexpr int frame_budget = 300;
    int frames_waited_ = 0;
    std::string stopped_because_;
};

// The game's clock reading at the deadline; for script actions, on the program thread, less than a
// day after the case began. The deadline counts from the midnight before the case began (past
// 86,400 s when the case runs across midnight), and the case may begin days after the clock did.
inline int64_t deadline_clock_ms() {
    constexpr int64_t day_ms = 86'400'000;
    const int64_t deadline_ms = std::llround(game::main_state->deadline * 1000.0);
    const int64_t case_start_ms = deadline_ms - std::llround(game::main_state->time_allowed * 1000.0);
    const int64_t since_first_midnight_ms = day_start_ms + int64_t{rt::time_source().clock_ms()};
    const int64_t days_before_case = (since_first_midnight_ms - case_start_ms) / day_ms;
    return days_before_case * day_ms + deadline_ms - day_start_ms;
}

// Moves the game's clock to the deadline plus past_ms; for script actions, on the program thread.
inline void clock_to_deadline(int64_t past_ms) {
    auto& time = dynamic_cast<ScriptedTime&>(rt::time_source());
    time.now_ms = static_cast<uint32_t>(deadline_clock_ms() + past_ms);
}

// The three keys of the introduction.
inline Script introduction() {
    Script s;
    s.any_key("intro page 1").any_key("intro page 2").any_key("intro prompt");
    return s;
}

}  // namespace game_test
