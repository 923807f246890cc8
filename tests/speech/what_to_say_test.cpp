// What is said and recorded for pages and keys: each case feeds pages (with their times) and keys
// and lists the actions expected, written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "speech/what_to_say.h"

namespace speech {
namespace {

// A 25-row page from its non-blank rows, 1-based.
PageText page(const std::map<int, std::string>& rows) {
    PageText text(25);
    for (const auto& [row, content] : rows) text[static_cast<size_t>(row - 1)] = content;
    return text;
}

struct Seen {
    PageText page;
    uint32_t at_ms;
};
struct Pressed {
    KeyInput key;
    uint32_t at_ms;
};
using Event = std::variant<Seen, Pressed>;

struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<Action> expected;  // every action of every event, in order
};

std::vector<Action> run(const std::vector<Event>& events) {
    SpeechMemory memory;
    std::vector<Action> actions;
    for (const Event& event : events) {
        std::vector<Action> step;
        if (const Seen* seen = std::get_if<Seen>(&event)) {
            step = observe_page(memory, seen->page, seen->at_ms);
        } else {
            const Pressed& pressed = std::get<Pressed>(event);
            step = press_key(memory, pressed.key, pressed.at_ms);
        }
        actions.insert(actions.end(), step.begin(), step.end());
    }
    return actions;
}

std::string describe(const std::vector<Action>& actions) {
    const char* names[] = {"cancel", "say", "say_character", "say_notice", "screen", "more_rows", "prompt", "command"};
    std::string text;
    for (const Action& a : actions) text += std::string(names[static_cast<int>(a.kind)]) + "[" + a.text + "] ";
    return text;
}

const Action cancel{ActionKind::cancel, ""};
Action say(std::string text) { return {ActionKind::say, std::move(text)}; }
Action character(std::string text) { return {ActionKind::say_character, std::move(text)}; }
Action notice(std::string text) { return {ActionKind::say_notice, std::move(text)}; }
Action screen(std::string text) { return {ActionKind::screen, std::move(text)}; }
Action command(std::string text) { return {ActionKind::command, std::move(text)}; }
Action more_rows(std::string text) { return {ActionKind::more_rows, std::move(text)}; }
Action prompt(std::string text) { return {ActionKind::prompt, std::move(text)}; }
KeyInput typed(char c) { return {SpeechKey::character, c}; }
const KeyInput backspace{SpeechKey::backspace, 0};
const KeyInput enter{SpeechKey::enter, 0};
const KeyInput repeat{SpeechKey::repeat_screen, 0};
const KeyInput time_key{SpeechKey::time_left, 0};
const KeyInput shift{SpeechKey::other, 0};

// A turn screen: a room line and the prompt, the clock on row 2 when given.
PageText turn(const std::string& clock = "", const std::string& prompt = "> ") {
    std::map<int, std::string> rows{{5, "   /Quillon   \\"}, {17, "You stand in the hall."}, {18, prompt}};
    if (!clock.empty()) rows[2] = std::string(31, ' ') + clock;
    return page(rows);
}
const std::string turn_record = "   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand in the hall.\n> ";
// The same with its clock running: the prompt row apart.
const std::string turn_record_at_prompt = "   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand in the hall.";

const std::vector<Case> cases = {
    {"a new screen is read once it has stood still, top to bottom, blank rows skipped",
     {Seen{page({{3, "It was late."}, {5, "The sea rocked."}}), 1000},
      Seen{page({{3, "It was late."}, {5, "The sea rocked."}}), 1249},
      Seen{page({{3, "It was late."}, {5, "The sea rocked."}}), 1250},
      Seen{page({{3, "It was late."}, {5, "The sea rocked."}}), 1900}},
     {screen("It was late.\n\nThe sea rocked."), say("It was late.\nThe sea rocked.")}},
    {"a screen that changes before it stands still is never read half made",
     {Seen{page({{1, "Half"}}), 0}, Seen{page({{1, "Half made"}}), 200}, Seen{page({{1, "Half made"}}), 449},
      Seen{page({{1, "Half made"}}), 450}},
     {screen("Half made"), say("Half made")}},
    {"a screen that only adds rows reads only the rows added",
     {Seen{page({{1, "Page two."}}), 0}, Seen{page({{1, "Page two."}}), 300},
      Seen{page({{1, "Page two."}, {5, "Press any key to Continue..."}}), 400},
      Seen{page({{1, "Page two."}, {5, "Press any key to Continue..."}}), 700}},
     {screen("Page two."), say("Page two."), more_rows("Press any key to Continue..."),
      say("Press any key to Continue...")}},
    {"the clock changing is no new screen and is never read",
     {Seen{turn("29:59.900"), 0}, Seen{turn("29:59.867"), 33}, Seen{turn("29:59.833"), 66},
      Seen{turn("29:59.600"), 300}, Seen{turn("29:59.567"), 333}, Seen{turn("29:58.000"), 2000}},
     {screen(turn_record_at_prompt), prompt("> "), say("/Quillon\nYou stand in the hall.")}},
    {"a CLS and a redraw to the same text say nothing, even when the blank page stood still",
     {Seen{page({{2, "Same words."}}), 0}, Seen{page({{2, "Same words."}}), 300}, Seen{page({}), 400},
      Seen{page({{2, "Same words."}}), 410}, Seen{page({{2, "Same words."}}), 800}, Seen{page({}), 900},
      Seen{page({}), 1200}, Seen{page({{2, "Same words."}}), 1300}, Seen{page({{2, "Same words."}}), 1600}},
     {screen("Same words."), say("Same words."), screen(""), screen("Same words.")}},
    {"the turn screen coming back after a reply is recorded but not read again",
     {Seen{turn(), 0}, Seen{turn(), 300}, Seen{page({{1, "A reply."}}), 400}, Seen{page({{1, "A reply."}}), 700},
      Seen{turn(), 800}, Seen{turn(), 1100}},
     {screen(turn_record), say("/Quillon\nYou stand in the hall."), screen("A reply."), say("A reply."),
      screen(turn_record)}},
    {"a room after a room reads only the rows that differ",
     {Seen{turn(), 0}, Seen{turn(), 300},
      Seen{page({{5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 400},
      Seen{page({{5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 700}},
     {screen(turn_record), say("/Quillon\nYou stand in the hall."),
      screen("   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand on deck.\n> "), say("You stand on deck.")}},
    {"a changed row is read with its block up to the blank rows around it, added rows alone",
     {Seen{page({{9, "Marrowgate"}, {10, "N"}, {11, "W + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}}), 0},
      Seen{page({{9, "Marrowgate"}, {10, "N"}, {11, "W + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}}), 300},
      Seen{page({{9, "Marrowgate"}, {11, "  + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}, {16, "A cat."}}), 400},
      Seen{page({{9, "Marrowgate"}, {11, "  + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}, {16, "A cat."}}), 700}},
     {screen("Marrowgate\nN\nW + E\nS\n\nIn the hall.\nA lamp."), say("Marrowgate\nN\nW E\nS\nIn the hall.\nA lamp."),
      screen("Marrowgate\n\n  + E\nS\n\nIn the hall.\nA lamp.\nA cat."), say("Marrowgate\nE\nS\nA cat.")}},
    {"typed characters are echoed at the prompt, in capitals; digits are not typed",
     {Seen{turn("29:00.000"), 0}, Pressed{typed('l'), 10}, Pressed{typed(' '), 20}, Pressed{typed('7'), 30},
      Pressed{typed('K'), 40}},
     {cancel, character("L"), cancel, character("space"), cancel, cancel, character("K")}},
    {"Backspace says the character it took away, and blank on an empty line",
     {Seen{turn("29:00.000"), 0}, Pressed{typed('a'), 10}, Pressed{typed('b'), 20}, Pressed{backspace, 30},
      Pressed{backspace, 40}, Pressed{backspace, 50}},
     {cancel, character("A"), cancel, character("B"), cancel, character("B"), cancel, character("A"), cancel,
      notice("blank")}},
    {"keys away from the prompt only silence",
     {Seen{page({{1, "Press any key"}}), 0}, Pressed{typed('x'), 10}, Pressed{backspace, 20}, Pressed{enter, 30},
      Pressed{shift, 40}},
     {cancel, cancel, cancel, cancel}},
    {"Enter hands the typed line to the transcript; the echo is no new screen",
     {Seen{turn("29:00.000"), 0}, Seen{turn("29:00.000"), 300}, Pressed{typed('w'), 400},
      Seen{turn("28:59.000", "> W"), 433}, Seen{turn("28:58.000", "> W"), 1000}, Pressed{typed('e'), 1100},
      Pressed{backspace, 1200}, Pressed{typed('x'), 1300}, Seen{turn("28:57.000", "> WX"), 1333},
      Seen{turn("28:56.000", "> WX"), 2000}, Pressed{enter, 2100}},
     {screen(turn_record_at_prompt), prompt("> "), say("/Quillon\nYou stand in the hall."), cancel, character("W"), cancel,
      character("E"), cancel, character("E"), cancel, character("X"), cancel, command("WX")}},
    {"the time-out ending replacing a half-typed line is read",
     {Seen{turn("0:01.000"), 0}, Seen{turn("0:00.700"), 300}, Pressed{typed('n'), 400},
      Seen{turn("0:00.500", "> N"), 500}, Seen{page({{1, "It's too late."}}), 1000},
      Seen{page({{1, "It's too late."}}), 1300}},
     {screen(turn_record_at_prompt), prompt("> "), say("/Quillon\nYou stand in the hall."), cancel, character("N"),
      screen("It's too late."), say("It's too late.")}},
    {"the repeat key reads the whole screen again, added rows and all",
     {Seen{page({{1, "Page two."}}), 0}, Seen{page({{1, "Page two."}}), 300},
      Seen{page({{1, "Page two."}, {3, "Press a key."}}), 400}, Seen{page({{1, "Page two."}, {3, "Press a key."}}), 700},
      Pressed{repeat, 800}},
     {screen("Page two."), say("Page two."), more_rows("Press a key."), say("Press a key."), cancel,
      say("Page two.\nPress a key.")}},
    {"the repeat key before any screen says nothing more",
     {Pressed{repeat, 0}},
     {cancel}},
    {"the time-left key counts on from the clock as last seen",
     {Pressed{time_key, 0}, Seen{turn("29:41.500"), 1000}, Pressed{time_key, 1000}, Seen{page({{1, "A reply."}}), 1100},
      Pressed{time_key, 61'000}, Pressed{time_key, 1'781'900}, Pressed{time_key, 1'783'000}},
     {cancel, notice("The clock has not started"), cancel, notice("29 minutes 41 seconds left"), cancel,
      notice("28 minutes 41 seconds left"), cancel,
      notice("Less than a second left"), cancel, notice("No time left")}},
    {"a clock row with more minutes than a long holds is told in words",
     {Seen{page({{2, "99999999999999999999:00.000"}}), 0}, Pressed{time_key, 0}},
     {cancel, notice("100000000000000000000 minutes 0 seconds left")}},
};

TEST(WhatToSay, Cases) {
    for (const Case& c : cases) {
        const std::vector<Action> actions = run(c.events);
        EXPECT_TRUE(actions == c.expected) << c.name << "\n  got:      " << describe(actions)
                                       << "\n  expected: " << describe(c.expected);
    }
}

TEST(WhatToSay, ReadableRows) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"                       ________________________________", ""},
        {"                      /Written by: Norvale            \\", "/Written by: Norvale"},
        {"*---------------------------------* W + E *------------------------------------*", "W E"},
        {"                                      N", "N"},
        {"> ", ""},
        {"...", ""},
        {"----", ""},
        {"----word----", "word"},
        {"Wait... who?", "Wait... who?"},
        {"  --  he said", "he said"},
        {"1:34", "1:34"},
        {std::string("\x82t\x82"), std::string("\x82t\x82")},
    };
    for (const auto& [row, expected] : rows) EXPECT_EQ(readable_row(row), expected) << "[" << row << "]";
}

TEST(WhatToSay, TimeLeftWords) {
    const std::vector<std::pair<double, std::string>> times = {
        {1800.0, "30 minutes 0 seconds left"}, {1781.9, "29 minutes 41 seconds left"},
        {61.0, "1 minute 1 second left"},      {59.99, "59 seconds left"},
        {0.4, "Less than a second left"},               {0.0, "No time left"},
        {-3.0, "No time left"},
        {std::nan(""), "No time left"},                 {-HUGE_VAL, "No time left"},
        {60.0 * 0x1p60, "1152921504606846976 minutes 0 seconds left"},
    };
    for (const auto& [seconds, words] : times) EXPECT_EQ(time_left_words(seconds), words) << seconds;
    // Past any count written out here: still minutes and seconds, with no sign and no overflow.
    const std::regex minutes_and_seconds("[1-9][0-9]* minutes [0-9]{1,2} seconds? left");
    for (const double seconds : {HUGE_VAL, 1e308, 0x1p63, 0x1p64 * 60}) {
        EXPECT_TRUE(std::regex_match(time_left_words(seconds), minutes_and_seconds))
            << seconds << ": " << time_left_words(seconds);
    }
}

TEST(ClockRow, ReadsTheClocksForms) {
    const std::vector<std::pair<std::string, std::optional<double>>> rows = {
        {std::string(31, ' ') + "  29:41.123", 29 * 60 + 41.123},
        {std::string(31, ' ') + "   1:-0.400", 60 - 0.4},
        {std::string(31, ' ') + "  30:-0.250", 1800 - 0.25},
        {std::string(31, ' ') + "   0: 0.000", std::nullopt},  // a space inside is no clock form
        {"   0:00.000", 0.0},
        {"12:30", std::nullopt},
        {"Written by: Norvale", std::nullopt},
        {"", std::nullopt},
        {"  5:12.12", std::nullopt},
        {"  5:12.1234", std::nullopt},
        {"  5:12.123 and more", std::nullopt},
    };
    for (const auto& [row, seconds] : rows) {
        const std::optional<double> shown = clock_seconds_shown(row);
        ASSERT_EQ(shown.has_value(), seconds.has_value()) << "[" << row << "]";
        if (seconds) {
            EXPECT_NEAR(*shown, *seconds, 1e-9) << "[" << row << "]";
        }
    }
}

}  // namespace
}  // namespace speech
