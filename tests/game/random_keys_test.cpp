// Whole games played with random keys: printable characters, editing and function keys, Ctrl and
// Alt combinations, long runs of one key, presses left held and stray releases, and jumps of the
// clock across the countdown and its expiry, mixed with known commands so that the game gets into
// its rooms and endings. Whatever was pressed, the game must not fail, must keep its page and its
// prompt in shape and its strings bounded, and must either have ended or still answer a known
// command when the keys stop. MARROWGATE_RANDOM_KEY_SEEDS sets the number of games (default 12),
// MARROWGATE_RANDOM_KEY_ACTIONS the random actions of each (default 400), and
// MARROWGATE_RANDOM_KEY_SEED the first seed.
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "runtime/input/key_codes.h"
#include "scripted_game.h"
#include "string_memory.h"
#include "support/environment.h"
#include "support/scripted_message_box.h"

namespace game_test {
namespace {

using test_support::from_environment;

constexpr int32_t enter = 13;
constexpr int32_t backspace = 8;
constexpr int32_t escape = 27;
constexpr int32_t tab = 9;
constexpr int32_t f10 = 0x4400;

// The keys beside the printable characters. The lock keys, Pause and Break are left out: they
// suspend or stop the program by design.
std::vector<int32_t> other_keys() {
    namespace k = rt::key;
    std::vector<int32_t> keys = {enter,   backspace, escape, tab,         k::up,     k::down,     k::left,
                                 k::right, k::home,  k::end, k::page_up,  k::page_down, k::insert, k::del,
                                 k::f11,  k::f12,    k::left_shift, k::right_shift, k::zero_character};
    for (int32_t f = k::f1; f <= f10; f += 0x100) keys.push_back(f);
    for (int32_t code = k::keypad_first; code <= k::keypad_last; ++code) keys.push_back(code);
    for (int32_t code = k::keypad_off_first; code <= k::keypad_off_last; ++code) keys.push_back(code);
    for (int32_t code = 1; code < 32; ++code) keys.push_back(code);
    return keys;
}

const std::vector<std::string> known_commands = {
    "LOOK", "HELP", "INVENTORY", "NORTH", "SOUTH", "EAST", "WEST", "N", "S", "E", "W", "EXAMINE BODY",
    "TALK TO BODY", "EXAMINE PHOTO", "TAKE PHOTO", "READ NOTE", "TALK TO DOCTOR", "DEPRESSION",
    "TALK TO LUCY", "TALK TO GRANT", "EXAMINE NANCY", "PRESENT EVIDENCE", "look", " north "};

const std::vector<int32_t> modifiers = {rt::key::left_ctrl, rt::key::right_ctrl, rt::key::left_alt,
                                        rt::key::right_alt, rt::key::left_shift, rt::key::right_shift};

constexpr uint32_t midnight_ms = 86'400'000;

const std::string help_first_row = "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...";

bool capitals_and_spaces(const std::string& text) {
    for (char c : text)
        if (c != ' ' && (c < 'A' || c > 'Z')) return false;
    return true;
}

// What one game came to.
struct GameRecord {
    std::vector<std::string> faults;
    bool ended = false;           // END's wait was reached
    bool timed_out = false;       // by the time-out ending
    bool help_answered = false;   // the known command at the close got its reply
    int frames = 0, entries = 0, keys = 0, clock_jumps = 0, known = 0;
};

// The random player: acts at each moment of the game until its actions are used up, then closes
// the game with a known command.
class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, int actions) : random_(seed), actions_left_(actions) {}

    bool act(Moment moment) {
        check(moment);
        if (moment == Moment::end_wait) {
            run.ended = true;
            run.timed_out = Screen::take().row(1) == "It's too late, you weren't able to solve Marrowgate murder.";
            const int64_t early_ms = deadline_clock_ms() - game_time().clock_ms();
            if (run.timed_out && early_ms > 0)
                fault("the case was lost " + std::to_string(early_ms) + " ms before the deadline");
            let_go();
            return false;
        }
        if (actions_left_ > 0) {
            --actions_left_;
            play(moment);
            // A key wait's polls go on to wait for a press in real time, without the script's
            // turns, once a few have found nothing: a key that typed nothing is followed by one
            // that does, as a player would press another.
            if (moment == Moment::key_wait && key_buffer_empty()) {
                for (int32_t code : modifiers) rt::key_release(code);
                tap(' ');
            }
        } else if (!close(moment)) {
            return false;
        }
        return true;
    }

    GameRecord run;

private:
    static ScriptedTime& game_time() { return dynamic_cast<ScriptedTime&>(rt::time_source()); }
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(random_() % bound); }

    void fault(const std::string& what) {
        if (run.faults.size() < 10) run.faults.push_back("after " + std::to_string(run.keys) + " keys: " + what);
    }

    // What a player relies on at every moment.
    void check(Moment moment) {
        const rt::ScreenImage& page = *rt::image_at(rt::page_table.at(0));
        if (page.width != 80 || page.height != 25)
            fault("the page is " + std::to_string(page.width) + "x" + std::to_string(page.height));
        if (page.cursor_row < 1 || page.cursor_row > 25 || page.cursor_col < 1 || page.cursor_col > 80)
            fault("the cursor is off the page at " + std::to_string(page.cursor_row) + "," +
                  std::to_string(page.cursor_col));
        const Reading memory = read_memory();
        if (!first_reading_) first_reading_ = memory;
        if (memory.heap_size != rt::string_heap_start_size || memory.heap_growths != first_reading_->heap_growths)
            fault("the string heap grew to " + std::to_string(memory.heap_size));
        if (memory.descriptor_blocks != first_reading_->descriptor_blocks)
            fault("descriptor blocks went from " + std::to_string(first_reading_->descriptor_blocks) + " to " +
                  std::to_string(memory.descriptor_blocks));
        if (memory.list_positions > rt::string_live_list_start_capacity)
            fault("the live list has " + std::to_string(memory.list_positions) + " positions");
        if (moment == Moment::entry) ++run.entries;
        if (moment == Moment::frame || moment == Moment::entry) {
            ++run.frames;
            check_prompt(Screen::take());
        }
    }

    // The entry keeps capitals and spaces; a line too long for the prompt row ("> " and 78 cells)
    // is printed from the row below it, which may scroll the prompt up or off the print region.
    void check_prompt(const Screen& screen) {
        int32_t prompt = 0;
        for (int32_t row = 24; row >= 1 && prompt == 0; --row)
            if (screen.row(row).rfind(">", 0) == 0) prompt = row;
        if (prompt != 0) {
            const std::string line = screen.row(prompt);
            if (line != ">" && (line.rfind("> ", 0) != 0 || !capitals_and_spaces(line.substr(2))))
                fault("the prompt row is \"" + line + "\"");
        }
        for (int32_t row = prompt + 1; row <= 24; ++row)
            if (!capitals_and_spaces(screen.row(row)))
                fault("under the prompt row " + std::to_string(row) + " is \"" + screen.row(row) + "\"");
    }

    void tap_key(int32_t code) {
        tap(code);
        ++run.keys;
    }

    int32_t random_key() {
        static const std::vector<int32_t> others = other_keys();
        if (below(3) == 0) return others[below(static_cast<uint32_t>(others.size()))];
        return static_cast<int32_t>(' ' + below(95));  // the printable characters
    }

    void play(Moment moment) {
        // One game in three starts its case late at night, so that the countdown runs on across
        // midnight, where the time of day starts again at 0.
        if (moment == Moment::key_wait && run.entries == 0 && !night_decided_) {
            night_decided_ = true;
            if (below(3) == 0) {
                game_time().now_ms += midnight_ms - day_start_ms - below(40 * 60'000);
                ++run.clock_jumps;
            }
        }
        // A key wait is always given a key: left alone, its polls wait for one in real time. Most
        // frames pass without one, so that the keys do not pile up faster than the entry reads them.
        const uint32_t roll = moment == Moment::key_wait ? 55 + below(45) : below(100);
        if (moment == Moment::entry && roll < 60) {
            type_line(known_commands[below(static_cast<uint32_t>(known_commands.size()))]);
            ++run.known;
        } else if (roll < 55) {
            return;
        } else if (roll < 61) {
            tap_key(enter);
        } else if (roll < 80) {
            tap_key(random_key());
        } else if (roll < 83) {
            const uint32_t kind = below(4);  // a run of a random key, Backspace, or a letter
            const int32_t letter = 'A' + static_cast<int32_t>(below(26));
            const int32_t code = kind < 2 ? random_key() : kind == 2 ? backspace : letter;
            for (uint32_t n = 10 + below(90); n > 0; --n) tap_key(code);
        } else if (roll < 90) {
            const int32_t modifier = modifiers[below(static_cast<uint32_t>(modifiers.size()))];
            rt::key_press(modifier);
            for (uint32_t n = 1 + below(3); n > 0; --n) tap_key(random_key());
            if (below(4) != 0) rt::key_release(modifier);
            else held_.insert(modifier);
        } else if (roll < 94) {
            const int32_t code = random_key();
            rt::key_press(code);
            held_.insert(code);
            ++run.keys;
        } else if (roll < 96) {
            rt::key_release(random_key());
        } else {
            jump_clock(moment);
        }
    }

    // Mostly a few seconds, sometimes minutes, now and then during an entry (when the deadline is
    // set) to just before or after the deadline.
    void jump_clock(Moment moment) {
        ++run.clock_jumps;
        ScriptedTime& time = game_time();
        const uint32_t roll = below(40);
        if (roll == 0 && moment != Moment::key_wait) {
            clock_to_deadline(static_cast<int64_t>(below(6000)) - 4000);
        } else if (roll < 8) {
            time.now_ms += 1000 * (1 + below(240));
        } else {
            time.now_ms += below(5000);
        }
    }

    // Lets go of every key still held, so that the next key pressed is taken as itself.
    void let_go() {
        for (int32_t code : held_) rt::key_release(code);
        for (int32_t code : modifiers) rt::key_release(code);
        held_.clear();
    }

    // Lets go of every key, ends any line being typed, and asks for HELP at the next entry; after
    // its reply, QUIT. An entry too close to the deadline is left to run out instead. False when
    // the game has stopped answering and is to be stopped.
    bool close(Moment moment) {
        if (!closing_) {
            closing_ = true;
            let_go();
        }
        if (++close_moments_ > 5000) {
            fault("the game stopped answering: no help screen and no END");
            return false;
        }
        switch (moment) {
        case Moment::key_wait:
            if (asked_help_ && !run.help_answered) {
                run.help_answered = Screen::take().row(1) == help_first_row;
                if (!run.help_answered) fault("HELP was answered with \"" + Screen::take().row(1) + "\"");
            }
            tap(' ');
            return true;
        case Moment::entry:
            line_ended_ = true;
            if (deadline_clock_ms() - game_time().clock_ms() < 10'000) return true;
            type_line(asked_help_ ? "QUIT" : "HELP");
            asked_help_ = true;
            return true;
        default:
            if (!line_ended_) tap(enter);
            line_ended_ = true;
            return true;
        }
    }

    std::mt19937_64 random_;
    int actions_left_;
    std::set<int32_t> held_;
    std::optional<Reading> first_reading_;
    bool night_decided_ = false, closing_ = false, line_ended_ = false, asked_help_ = false;
    int close_moments_ = 0;
};

TEST(RandomKeys, EveryGameEndsOrStillAnswersAndKeepsItsPageAndStrings) {
    const uint64_t seeds = from_environment("MARROWGATE_RANDOM_KEY_SEEDS", 12);
    const int actions = static_cast<int>(from_environment("MARROWGATE_RANDOM_KEY_ACTIONS", 400));
    const uint64_t first_seed = from_environment("MARROWGATE_RANDOM_KEY_SEED", 1);
    int games = 0, timed_out = 0, answered = 0, frames = 0, entries = 0, keys = 0, jumps = 0, known = 0;
    for (uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
        test_support::ScriptedMessageBox boxes;
        RandomPlayer player(seed, actions);
        Script script;
        script.free_play([&player](Moment moment) { return player.act(moment); }).end_key();
        ScriptedGame game(std::move(script));
        const bool parked = game.play();
        const GameRecord& run = player.run;
        EXPECT_TRUE(parked) << "seed " << seed
                            << ": the game neither ended nor stopped for the script within the time limit";
        EXPECT_EQ(game.stopped_because(), "") << "seed " << seed;
        EXPECT_TRUE(run.ended) << "seed " << seed << ": the game never came to END";
        EXPECT_EQ(rt::flags.stop_request.load(), 1) << "seed " << seed << ": END's key did not end the program";
        EXPECT_TRUE(run.faults.empty()) << "seed " << seed << ": " << ::testing::PrintToString(run.faults);
        EXPECT_TRUE(boxes.shown.empty()) << "seed " << seed << ": a dialog \"" << boxes.shown.front().title
                                         << "\": " << boxes.shown.front().text;
        if (HasFailure()) break;
        ++games;
        timed_out += run.timed_out ? 1 : 0;
        answered += run.help_answered ? 1 : 0;
        frames += run.frames;
        entries += run.entries;
        keys += run.keys;
        jumps += run.clock_jumps;
        known += run.known;
    }
    std::printf("%d games passed: %d timed out, %d answered HELP at the close; %d keys, %d known commands, "
                "%d clock jumps, %d entries, %d frames\n",
                games, timed_out, answered, keys, known, jumps, entries, frames);
}

}  // namespace
}  // namespace game_test
