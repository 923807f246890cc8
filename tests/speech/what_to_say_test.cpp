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
    // The page starts as 25 empty rows. Row numbers are 1-based, so {3, ...} fills index 2, and
    // every key must lie from 1 to 25.
    PageText text(25);
    for (const auto& [row, content] : rows) text[static_cast<size_t>(row - 1)] = content;
    return text;
}

// A page as the screen showed it at at_ms.
struct Seen {
    PageText page;
    uint32_t at_ms;
    // Tells observe_page that the program is blocked on a key press; the key cue in the cases
    // follows this flag.
    bool program_waits_for_key = false;
};
// A key pressed at at_ms, handed to press_key.
struct Pressed {
    KeyInput key;
    uint32_t at_ms;
};
using Event = std::variant<Seen, Pressed>;

// One scripted run: its events are played in order against a single memory, and its actions are
// compared with expected.
struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<Action> expected;  // every action of every event, in order
    bool spoken_only = false;      // only what is said and cued is compared
};

// Keeps say and cue only. cancel, say_character, say_notice, set_rate and every record kind
// (screen, more_rows, prompt, command) are dropped, so a spoken_only case lists only sentences and
// cues.
std::vector<Action> spoken(const std::vector<Action>& actions) {
    std::vector<Action> kept;
    for (const Action& a : actions) {
        if (a.kind == ActionKind::say || a.kind == ActionKind::cue) kept.push_back(a);
    }
    return kept;
}

// One SpeechMemory lives across all the events, so each page or key is judged against what the
// earlier ones left behind; each step's actions are appended in event order into one flat list.
std::vector<Action> run(const std::vector<Event>& events) {
    SpeechMemory memory;
    std::vector<Action> actions;
    for (const Event& event : events) {
        std::vector<Action> step;
        if (const Seen* seen = std::get_if<Seen>(&event)) {
            // Only pages carry the waiting flag; a key gives press_key just the key and its time.
            step = observe_page(memory, seen->page, seen->at_ms, seen->program_waits_for_key);
        } else {
            const Pressed& pressed = std::get<Pressed>(event);
            step = press_key(memory, pressed.key, pressed.at_ms);
        }
        actions.insert(actions.end(), step.begin(), step.end());
    }
    return actions;
}

std::string describe(const std::vector<Action>& actions) {
    // The names are indexed by ActionKind's integer value, so their order has to follow the
    // enum's, with one name for each kind.
    const char* names[] = {"cancel", "say",     "say_character", "say_notice", "screen",
                           "more_rows", "prompt", "command",     "cue",        "set_rate"};
    std::string text;
    // Each action prints as kind[text] followed by a space, for example screen[Half made] say[Half
    // made.] for two actions.
    for (const Action& a : actions) text += std::string(names[static_cast<int>(a.kind)]) + "[" + a.text + "] ";
    return text;
}

// These helpers build expected actions and input keys, so that each case reads as two short lists.
const Action cancel{ActionKind::cancel, ""};
Action say(std::string text) { return {ActionKind::say, std::move(text)}; }
Action character(std::string text) { return {ActionKind::say_character, std::move(text)}; }
Action notice(std::string text) { return {ActionKind::say_notice, std::move(text)}; }
Action screen(std::string text) { return {ActionKind::screen, std::move(text)}; }
Action command(std::string text) { return {ActionKind::command, std::move(text)}; }
Action more_rows(std::string text) { return {ActionKind::more_rows, std::move(text)}; }
Action prompt(std::string text) { return {ActionKind::prompt, std::move(text)}; }
// Only a typed key carries a character; every other key carries 0.
KeyInput typed(char c) { return {SpeechKey::character, c}; }
const KeyInput backspace{SpeechKey::backspace, 0};
const KeyInput enter{SpeechKey::enter, 0};
const KeyInput repeat{SpeechKey::repeat_screen, 0};
const KeyInput time_key{SpeechKey::time_left, 0};
// A key with no meaning of its own; in the cases it only brings a cancel.
const KeyInput shift{SpeechKey::other, 0};
const KeyInput slower{SpeechKey::slower, 0};
const KeyInput faster{SpeechKey::faster, 0};
Action cue(std::string text) { return {ActionKind::cue, std::move(text)}; }
// set_rate carries the rate as decimal text; in the cases, each faster or slower key moves it by
// 10 from 0, giving 10, 0, -10 and -20.
Action rate(std::string text) { return {ActionKind::set_rate, std::move(text)}; }

// A turn screen: a room line and the prompt, the clock on row 2 when given.
PageText turn(const std::string& clock = "", const std::string& prompt = "> ") {
    // Row 5 stands for a boxed title, row 17 for the room and row 18 for the prompt; the clock
    // goes behind the same 31 spaces the ClockRow cases use.
    std::map<int, std::string> rows{{5, "   /Quillon   \\"}, {17, "You stand in the hall."}, {18, prompt}};
    if (!clock.empty()) rows[2] = std::string(31, ' ') + clock;
    return page(rows);
}
// The record of turn() with no clock: it starts at the first non-blank row, turns the 11 blank
// rows 6 to 16 into the 12 newlines between row 5 and row 17, and ends with the prompt row,
// trailing space included.
const std::string turn_record = "   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand in the hall.\n> ";
// The same with its clock running: the prompt row apart.
const std::string turn_record_at_prompt = "   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand in the hall.";

// The turn screen as the game draws it: the title box on rows 4 to 7, the episode on rows 9 and 10,
// the compass on rows 11 to 13 with the letters of the exits given, the help hint on row 15, the
// room's text from row 17 and the prompt under it; the clock on row 2 when given.
PageText header_screen(const std::string& exits, const std::string& room_text, const std::string& clock = "",
                       const std::string& prompt = "> ") {
    // A missing N or S leaves its row blank, and a missing W or E leaves a space in its place, so
    // the compass row keeps its width.
    const auto has = [&](char c) { return exits.find(c) != std::string::npos; };
    // The columns match the CompassWords layout: the 33 dashes put W at column 36, the plus at 38
    // under the N and above the S, and E at 40.
    std::map<int, std::string> rows{
        {4, std::string(23, ' ') + std::string(32, '_')},
        {5, std::string(22, ' ') + "/Quillon" + std::string(25, ' ') + "\\"},
        {6, std::string(22, ' ') + "/Written by: Norvale" + std::string(13, ' ') + "\\"},
        {7, std::string(22, ' ') + "/" + std::string(32, '_') + "\\"},
        {9, std::string(33, ' ') + "Episode Four:"},
        {10, std::string(27, ' ') + "Marrowgate"},
        {11, has('N') ? std::string(38, ' ') + "N" : ""},
        {12, "*" + std::string(33, '-') + "* " + (has('W') ? "W" : " ") + " + " + (has('E') ? "E" : " ") + " *" +
                 std::string(36, '-') + "*"},
        {13, has('S') ? std::string(38, ' ') + "S" : ""},
        {15, "If you are stuck just type HELP."},
        {17, room_text},
        {18, prompt},
    };
    // The clock goes on row 2, which the title box leaves free.
    if (!clock.empty()) rows[2] = std::string(31, ' ') + clock;
    return page(rows);
}

// The help screen as the game draws it.
PageText help_screen() {
    // Commands stand in a column, then a run of spaces, a dash and the meaning; the spoken_only
    // help case expects each such gap to be said as a comma.
    return page({{1, "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME..."},
                 {3, "LOOK                         - CHECK FOR AVAILABLE EXITS"},
                 {4, "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION"},
                 {5, "EXAMINE (OBJECT)             - EXAMINE AN OBJECT"},
                 {6, "PRESENT EVIDENCE             - WHEN YOU THINK YOU'VE SOLVED THE CASE"},
                 {8, "PRESS ANY KEY..."}});
}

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
     {screen("Half made"), say("Half made.")}},
    {"a screen that only adds rows reads only the rows added",
     {Seen{page({{1, "Page two."}}), 0}, Seen{page({{1, "Page two."}}), 300},
      Seen{page({{1, "Page two."}, {5, "Press any key to Continue..."}}), 400},
      Seen{page({{1, "Page two."}, {5, "Press any key to Continue..."}}), 700}},
     {screen("Page two."), say("Page two."), more_rows("Press any key to Continue..."),
      say("Press any key to Continue...")}},
    {"the clock changing is no new screen and is never read",
     {Seen{turn("29:59.900"), 0}, Seen{turn("29:59.867"), 33}, Seen{turn("29:59.833"), 66},
      Seen{turn("29:59.600"), 300}, Seen{turn("29:59.567"), 333}, Seen{turn("29:58.000"), 2000}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall.")}},
    {"a CLS and a redraw to the same text say nothing, even when the blank page stood still",
     {Seen{page({{2, "Same words."}}), 0}, Seen{page({{2, "Same words."}}), 300}, Seen{page({}), 400},
      Seen{page({{2, "Same words."}}), 410}, Seen{page({{2, "Same words."}}), 800}, Seen{page({}), 900},
      Seen{page({}), 1200}, Seen{page({{2, "Same words."}}), 1300}, Seen{page({{2, "Same words."}}), 1600}},
     {screen("Same words."), say("Same words."), screen(""), screen("Same words.")}},
    {"the turn screen coming back after a reply is recorded but not read again",
     {Seen{turn(), 0}, Seen{turn(), 300}, Seen{page({{1, "A reply."}}), 400}, Seen{page({{1, "A reply."}}), 700},
      Seen{turn(), 800}, Seen{turn(), 1100}},
     {screen(turn_record), say("Quillon.\nYou stand in the hall."), screen("A reply."), say("A reply."),
      screen(turn_record)}},
    {"a room after a room reads only the rows that differ",
     {Seen{turn(), 0}, Seen{turn(), 300},
      Seen{page({{5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 400},
      Seen{page({{5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 700}},
     {screen(turn_record), say("Quillon.\nYou stand in the hall."),
      screen("   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand on deck.\n> "), say("You stand on deck.")}},
    {"a changed row is read with its block up to the blank rows around it, added rows alone",
     {Seen{page({{9, "Marrowgate"}, {10, "N"}, {11, "W + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}}), 0},
      Seen{page({{9, "Marrowgate"}, {10, "N"}, {11, "W + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}}), 300},
      Seen{page({{9, "Marrowgate"}, {11, "  + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}, {16, "A cat."}}), 400},
      Seen{page({{9, "Marrowgate"}, {11, "  + E"}, {12, "S"}, {14, "In the hall."}, {15, "A lamp."}, {16, "A cat."}}), 700}},
     {screen("Marrowgate\nN\nW + E\nS\n\nIn the hall.\nA lamp."), say("Marrowgate.\nN.\nW, E.\nS.\nIn the hall.\nA lamp."),
      screen("Marrowgate\n\n  + E\nS\n\nIn the hall.\nA lamp.\nA cat."), say("Marrowgate.\nE.\nS.\nA cat.")}},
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
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, character("W"), cancel,
      character("E"), cancel, character("E"), cancel, character("X"), cancel, command("WX")}},
    {"the time-out ending replacing a half-typed line is read",
     {Seen{turn("0:01.000"), 0}, Seen{turn("0:00.700"), 300}, Pressed{typed('n'), 400},
      Seen{turn("0:00.500", "> N"), 500}, Seen{page({{1, "It's too late."}}), 1000},
      Seen{page({{1, "It's too late."}}), 1300}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, character("N"),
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
    // The clock's forms: the typing goes on being heard whatever the seconds show.
    {"typing is heard while the clock's seconds are under ten, and the line typed is kept",
     {Seen{turn("26:10.100"), 0}, Seen{turn("26:10.000"), 300}, Pressed{typed('a'), 400}, Pressed{typed('b'), 410},
      Seen{turn("26: 9.311", "> AB"), 450}, Seen{turn("26: 9.000", "> AB"), 800}, Pressed{backspace, 900},
      Seen{turn("26: 0.746", "> A"), 950}, Seen{turn("26:-0.188", "> A"), 1300}, Pressed{typed('c'), 1400},
      Seen{turn("25:59.000", "> AC"), 1450}, Seen{turn("25:58.000", "> AC"), 1800}, Pressed{repeat, 1900},
      Pressed{enter, 2000}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, character("A"),
      cancel, character("B"), cancel, character("B"), cancel, character("C"), cancel,
      say("Quillon.\nYou stand in the hall."), cancel, command("AC")}},
    {"a frame without the clock does not lose the line its prompt still shows",
     {Seen{turn("26:10.000"), 0}, Seen{turn("26:10.000"), 300}, Pressed{typed('a'), 400}, Pressed{typed('b'), 410},
      Seen{turn("", "> AB"), 450}, Seen{turn("26:09.000", "> AB"), 480}, Pressed{backspace, 500},
      Pressed{backspace, 510}, Pressed{backspace, 520}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, character("A"),
      cancel, character("B"), cancel, character("B"), cancel, character("A"), cancel, notice("blank")}},
    {"Enter on an empty line is an empty command",
     {Seen{turn("29:00.000"), 0}, Seen{turn("29:00.000"), 300}, Pressed{enter, 400}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, command("")}},
    // Repeats: what a command brings is read, however often it was seen.
    {"the same reply to the same command is read each time; the turn screen after it is cued",
     {Seen{turn("29:00.000"), 0}, Seen{turn("29:00.000"), 300}, Pressed{enter, 400},
      Seen{page({{1, "A reply."}}), 500}, Seen{page({{1, "A reply."}}), 800}, Pressed{shift, 900},
      Seen{turn("28:59.000"), 1000}, Seen{turn("28:58.000"), 1300}, Pressed{enter, 1400},
      Seen{page({{1, "A reply."}}), 1500}, Seen{page({{1, "A reply."}}), 1800}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, command(""),
      screen("A reply."), say("A reply."), cancel, screen(turn_record_at_prompt), prompt("> "), cue("Prompt."), cancel,
      command(""), screen("A reply."), say("A reply.")}},
    {"walking there and back reads every room",
     {Seen{turn("29:00.000"), 0}, Seen{turn("29:00.000"), 300}, Pressed{enter, 400},
      Seen{page({{2, std::string(31, ' ') + "28:59.000"}, {5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 500},
      Seen{page({{2, std::string(31, ' ') + "28:58.000"}, {5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 800},
      Pressed{enter, 900}, Seen{turn("28:57.000"), 1000}, Seen{turn("28:56.000"), 1300}, Pressed{enter, 1400},
      Seen{page({{2, std::string(31, ' ') + "28:55.000"}, {5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 1500},
      Seen{page({{2, std::string(31, ' ') + "28:54.000"}, {5, "   /Quillon   \\"}, {17, "You stand on deck."}, {18, "> "}}), 1800}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, command(""),
      screen("   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand on deck."), prompt("> "), say("You stand on deck."),
      cancel, command(""), screen(turn_record_at_prompt), prompt("> "), say("You stand in the hall."), cancel,
      command(""), screen("   /Quillon   \\\n\n\n\n\n\n\n\n\n\n\n\nYou stand on deck."), prompt("> "),
      say("You stand on deck.")}},
    {"a command that changes nothing is answered with the prompt's cue",
     {Seen{turn("29:00.000"), 0}, Seen{turn("29:00.000"), 300}, Pressed{typed('n'), 350}, Pressed{enter, 400},
      Seen{turn("28:59.000"), 450}, Seen{turn("28:58.000"), 750}, Seen{turn("28:57.000"), 1500}},
     {screen(turn_record_at_prompt), prompt("> "), say("Quillon.\nYou stand in the hall."), cancel, character("N"),
      cancel, command("N"), cue("Prompt.")}},
    // Waits for a key.
    {"a screen that waits for a key ends with the key cue, once, after its words",
     {Seen{page({{3, "It was late."}}), 0, true}, Seen{page({{3, "It was late."}}), 300, true},
      Seen{page({{3, "It was late."}}), 600, true}, Pressed{shift, 700},
      Seen{page({{3, "It was late."}, {5, "Press any key to Continue..."}}), 800, false},
      Seen{page({{3, "It was late."}, {5, "Press any key to Continue..."}}), 1100, false},
      Seen{page({{3, "It was late."}, {5, "Press any key to Continue..."}}), 1200, true},
      Seen{page({{3, "It was late."}, {5, "Press any key to Continue..."}}), 1300, true}},
     {screen("It was late."), say("It was late."), cue("Press a key."), cancel,
      more_rows("Press any key to Continue..."), say("Press any key to Continue..."), cue("Press a key.")}},
    {"no key cue before the screen stood still, nor once a key was pressed",
     {Seen{page({{1, "A reply."}}), 0, true}, Seen{page({{1, "A reply."}}), 249, true}, Pressed{typed('x'), 260},
      Seen{page({{1, "A reply."}}), 300, true}},
     {cancel, screen("A reply."), say("A reply.")}},
    // Rows as sentences, the header and the compass.
    {"the turn screen is read as sentences, the compass as its exits; a move reads what changed",
     {Seen{header_screen("NWS", "You are on the deck by the rail", "29:59.999"), 0},
      Seen{header_screen("NWS", "You are on the deck by the rail", "29:59.000"), 300}, Pressed{enter, 400},
      Seen{header_screen("S", "A narrow corridor runs aft", "29:58.000"), 500},
      Seen{header_screen("S", "A narrow corridor runs aft", "29:57.000"), 800}, Pressed{enter, 900},
      Seen{header_screen("", "A dead end", "29:56.000"), 1000}, Seen{header_screen("", "A dead end", "29:55.000"), 1300}},
     {say("Quillon.\nWritten by: Norvale.\nEpisode Four:\nMarrowgate.\nExits: north, west, south.\n"
          "If you are stuck just type HELP.\nYou are on the deck by the rail."),
      say("Exits: south.\nA narrow corridor runs aft."), say("No exits.\nA dead end.")},
     true},
    {"rows run on in small letters; the help's columns are pauses",
     {Seen{page({{1, "You have not slept in two days"}, {2, "when the radio wakes you"}, {3, "A woman is dead"}}), 0},
      Seen{page({{1, "You have not slept in two days"}, {2, "when the radio wakes you"}, {3, "A woman is dead"}}), 300},
      Seen{help_screen(), 400}, Seen{help_screen(), 700}},
     {say("You have not slept in two days\nwhen the radio wakes you.\nA woman is dead."),
      say("HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...\nLOOK, CHECK FOR AVAILABLE EXITS.\n"
          "NORTH, EAST ,SOUTH, AND WEST, MOVE TO AN AVAILABLE LOCATION.\nEXAMINE (OBJECT), EXAMINE AN OBJECT.\n"
          "PRESENT EVIDENCE, WHEN YOU THINK YOU'VE SOLVED THE CASE.\nPRESS ANY KEY...")},
     true},
    {"a compass on the top row is said as its exits",
     {Seen{page({{1, "*-* W + E *-*"}, {2, "      S"}, {4, "A dead end"}}), 0},
      Seen{page({{1, "*-* W + E *-*"}, {2, "      S"}, {4, "A dead end"}}), 300}},
     {say("Exits: west, east, south.\nA dead end.")},
     true},
    // The rate.
    {"the rate keys step the rate and say so, at any screen",
     {Pressed{faster, 0}, Pressed{slower, 10}, Pressed{slower, 20}, Seen{page({{1, "A reply."}}), 30},
      Pressed{slower, 40}},
     {cancel, rate("10"), notice("Faster"), cancel, rate("0"), notice("Slower"), cancel, rate("-10"), notice("Slower"),
      cancel, rate("-20"), notice("Slower")}},
    {"a clock row with more minutes than a long holds is told in words",
     {Seen{page({{2, "99999999999999999999:00.000"}}), 0}, Pressed{time_key, 0}},
     {cancel, notice("100000000000000000000 minutes 0 seconds left")}},
};

TEST(WhatToSay, Cases) {
    // Each case runs from a fresh memory, and EXPECT_TRUE lets the loop go on past a failure; the
    // message names the case and prints both lists with describe.
    for (const Case& c : cases) {
        // Only the actions produced are filtered, so a spoken_only case must list nothing but say
        // and cue actions.
        const std::vector<Action> actions = c.spoken_only ? spoken(run(c.events)) : run(c.events);
        EXPECT_TRUE(actions == c.expected) << c.name << "\n  got:      " << describe(actions)
                                       << "\n  expected: " << describe(c.expected);
    }
}

// A screen is taken when it has stood still for the settle time, to the millisecond, counted from
// the last change; and never from a page seen only once.
TEST(WhatToSay, AScreenIsTakenAtTheSettleTimeNotSooner) {
    // From 0xFFFFFF00, 256 ms before the 32-bit count wraps, the times run past the wrap: start +
    // 200 + 250 is 0x1000000C2, which wraps to 194, and the page must still be taken exactly then,
    // so elapsed time is counted across the wrap.
    for (const uint32_t start : {0u, 1000u, 0xFFFFFF00u}) {
        SpeechMemory memory;
        const PageText first = page({{1, "Half"}}), second = page({{1, "Half made"}});
        // The first sight of a page only starts the count.
        EXPECT_TRUE(observe_page(memory, first, start).empty());
        EXPECT_TRUE(observe_page(memory, first, start + 200).empty());
        EXPECT_TRUE(observe_page(memory, second, start + 200).empty()) << "a change starts the count again";
        // One millisecond short of the settle time, counted from the change, nothing is taken.
        EXPECT_TRUE(observe_page(memory, second, start + 200 + screen_settle_ms - 1).empty()) << start;
        EXPECT_EQ(observe_page(memory, second, start + 200 + screen_settle_ms),
                  (std::vector<Action>{screen("Half made"), say("Half made.")}))
            << start;
    }
    // 250 ms is the figure the case timings above are built on, such as 1249 being too early and
    // 1250 being taken.
    EXPECT_EQ(screen_settle_ms, 250u);
}

// The compass as the turn screen draws it: its exits, in reading order; near misses are no compass.
TEST(WhatToSay, CompassWords) {
    // rule is 36 characters, so the five-character middle starts at column 36 with the plus at 38,
    // the column where north and south put their letters after 38 spaces.
    const std::string rule = "*" + std::string(33, '-') + "* ", right = " *" + std::string(36, '-') + "*";
    const std::string north = std::string(38, ' ') + "N", south = std::string(38, ' ') + "S";
    // Each case gives the rows, the index of the row to read as the compass, and the words
    // expected, or nullopt when that row is not a compass.
    const struct {
        PageText rows;
        size_t at;
        std::optional<std::string> words;
    } cases[] = {
        {{north, rule + "W +  " + right, south}, 1, "Exits: north, west, south."},
        {{"", rule + "  + E" + right, south}, 1, "Exits: east, south."},
        {{rule + "W + E" + right, south}, 0, "Exits: west, east, south."},
        {{rule + "  +  " + right}, 0, "No exits."},
        {{north, rule + "W + E" + right, south}, 0, std::nullopt},
        {{std::string(37, ' ') + "N", rule + "W + E" + right}, 1, std::nullopt},
        {{"Marrowgate", rule + "W + E" + right}, 1, std::nullopt},
        {{rule + "W +  E" + right}, 0, std::nullopt},
        {{rule + "X + E" + right}, 0, std::nullopt},
        {{"*-* W + E *-*"}, 0, "Exits: west, east."},
        {{"** W + E **"}, 0, std::nullopt},
        {{"W + E"}, 0, std::nullopt},
    };
    // The failure message shows the row that was tried.
    for (const auto& c : cases) EXPECT_EQ(compass_words(c.rows, c.at), c.words) << c.rows[c.at];
}

TEST(WhatToSay, ReadableRows) {
    // As these rows show, readable_row drops the box's top line, a lone prompt, a lone ellipsis
    // and rows of dashes only; it keeps a title from between / and \\, turns the compass into its
    // letters joined by commas, gathers runs of spaces into one, says a spaced -- or a column gap
    // before a dash as a comma, strips dashes around words, and leaves bytes above 0x7F unchanged.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"                       ________________________________", ""},
        {"                      /Written by: Norvale            \\", "Written by: Norvale"},
        {"*---------------------------------* W + E *------------------------------------*", "W, E"},
        {"                                      N", "N"},
        {"> ", ""},
        {"...", ""},
        {"----", ""},
        {"----word----", "word"},
        {"Wait... who?", "Wait... who?"},
        {"Wait...   who?", "Wait... who?"},
        {"He said -- go.", "He said, go."},
        {"                      /Quillon                         \\", "Quillon"},
        {"EXAMINE (OBJECT)             - EXAMINE AN OBJECT", "EXAMINE (OBJECT), EXAMINE AN OBJECT"},
        {"a/b and c|d", "a/b and c|d"},
        {"  --  he said", "he said"},
        {"1:34", "1:34"},
        {std::string("\x82t\x82"), std::string("\x82t\x82")},
    };
    // The brackets in the message show leading and trailing spaces.
    for (const auto& [row, expected] : rows) EXPECT_EQ(readable_row(row), expected) << "[" << row << "]";
}

TEST(WhatToSay, TimeLeftWords) {
    // Whole seconds are counted: 1781.9 keeps 1781, which is 29 minutes 41 seconds. Under a minute
    // the minutes are left out, a count of one is singular, anything above 0 and below 1 is Less
    // than a second, and zero, negatives, NaN and minus infinity are all No time left. 60 × 2^60
    // gives exactly 2^60 minutes.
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
    // As seconds, each value is at or past 2^63, which no signed 64-bit count of seconds holds,
    // and infinity is among them.
    for (const double seconds : {HUGE_VAL, 1e308, 0x1p63, 0x1p64 * 60}) {
        EXPECT_TRUE(std::regex_match(time_left_words(seconds), minutes_and_seconds))
            << seconds << ": " << time_left_words(seconds);
    }
}

TEST(ClockRow, ReadsTheClocksForms) {
    // As these rows show, the clock is minutes, a colon, a two-character seconds field (two
    // digits, a space and a digit, or a minus and a digit), then a point and exactly three
    // decimals that end the row. The value is minutes × 60 plus the signed seconds, so 1:-0.400
    // gives 60 − 0.4 = 59.6. One % before the minutes is accepted, but two are not.
    const std::vector<std::pair<std::string, std::optional<double>>> rows = {
        {std::string(31, ' ') + "  29:41.123", 29 * 60 + 41.123},
        {std::string(31, ' ') + "   1:-0.400", 60 - 0.4},
        {std::string(31, ' ') + "  30:-0.250", 1800 - 0.25},
        {std::string(31, ' ') + "   0: 0.000", 0.0},
        {std::string(31, ' ') + "  29:59.999", 29 * 60 + 59.999},
        {std::string(31, ' ') + "  26: 9.311", 26 * 60 + 9.311},
        {std::string(31, ' ') + "  26: 0.746", 26 * 60 + 0.746},
        {std::string(31, ' ') + "  26:-0.188", 26 * 60 - 0.188},
        {std::string(31, ' ') + " 999: 1.000", 999 * 60 + 1.0},
        {std::string(31, ' ') + " %1469:59.999", 1469 * 60 + 59.999},
        {std::string(31, ' ') + " %1440: 0.500", 1440 * 60 + 0.5},
        {"  26:  9.311", std::nullopt},
        {"  26:9 .311", std::nullopt},
        {"  %%26: 9.311", std::nullopt},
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
        // ASSERT stops at the first row whose presence is wrong, so *shown is read only when a
        // value exists.
        ASSERT_EQ(shown.has_value(), seconds.has_value()) << "[" << row << "]";
        if (seconds) {
            // Decimals such as .123 have no exact double, so values are compared within 1e-9.
            EXPECT_NEAR(*shown, *seconds, 1e-9) << "[" << row << "]";
        }
    }
}

}  // namespace
}  // namespace speech
