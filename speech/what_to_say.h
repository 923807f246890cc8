#pragma once
// What the player hears and what the transcript records, decided from the pages the display shows
// and the keys pressed. Pure: the caller hands in each page it sees with the time, and each key,
// and gets back the actions to carry out; nothing here speaks, writes or waits.
//
// The rules, as a screen reader's user expects them:
// - a screen is taken once it has stood still for screen_settle_ms; screens drawn and redrawn
//   faster than that are never spoken half made;
// - a new screen is read top to bottom, blank rows skipped; rows equal to the same row of the
//   screen before are not read again, so a screen that only adds rows (a reply under the prompt)
//   speaks only what was added, and a screen drawn again with the same text says nothing; where
//   a row's text changed, the rows around it up to the next blank row are read with it;
// - each row is a sentence of its own unless the next row carries it on (starts in small letters);
//   wide gaps and lone dashes between words are pauses; box lines, rules and the marks on a box's
//   sides are not read; the compass around "+" is said as its exits in words, as a block of its own;
// - only a screen that comes back, after a screen waiting for a key, as it was before that screen
//   (the turn screen after a reply has been read and dismissed) is not read again: any screen a
//   command brings is read, however often it was seen;
// - while the program waits for a key with nothing typed, a short cue after the screen's words says
//   so; back at the prompt with nothing new to read, a cue says that instead of silence;
// - the countdown clock's row is never read as it changes; the time-left key says it;
// - at the prompt, each letter and space typed is echoed as a character, Backspace says the
//   character it took away; the typing itself never makes a new screen;
// - every key cuts short what is being said; the repeat key reads the whole screen again; two keys
//   make speech slower or faster, for the rest of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speech/page_text.h"

namespace speech {

// How long a page must stay the same before it counts as a screen to read: longer than any
// redraw of the game, which draws each screen in one go, and short enough not to be felt.
inline constexpr uint32_t screen_settle_ms = 250;

enum class SpeechKey {
    character,    // a printable character
    backspace,
    enter,
    repeat_screen,
    time_left,
    slower,
    faster,
    other,        // any other key, modifiers included: it only silences
};

struct KeyInput {
    SpeechKey kind = SpeechKey::other;
    char character = 0;  // for SpeechKey::character
};

enum class ActionKind {
    cancel,          // stop what is being said
    say,             // read text (a screen or its new rows), queued after other texts
    say_character,   // echo one character ("space" for a space)
    say_notice,      // a short answer to a key (time left, "blank")
    screen,          // a new stable screen for the transcript: its rows, clock row left out
    more_rows,       // rows a screen added under what it showed before, for the transcript
    prompt,          // the screen's last row when it asks for a command (its clock runs): the
                     // transcript writes it, or the command entered in its place
    command,         // a command line entered at the prompt
    cue,             // a short cue after a screen's words: a key is awaited, or the prompt is back
    set_rate,        // the speech rate from now on: "-100" (slowest) to "100" (fastest), 0 the usual
};

// The cues' words.
inline constexpr const char* key_cue = "Press a key.";
inline constexpr const char* prompt_cue = "Prompt.";

// The rate's steps and bounds, on the speech server's scale.
inline constexpr int rate_step = 10;
inline constexpr int rate_limit = 100;

struct Action {
    ActionKind kind;
    std::string text;  // UTF-8; screen: rows joined by "\n"
    bool operator==(const Action&) const = default;
};

struct SpeechMemory {
    // The page being watched and since when it has stayed the same.
    PageText candidate;
    uint32_t candidate_since_ms = 0;
    bool watching = false;
    // The screen last taken and the one before it (clock rows emptied), and whether the last one
    // was taken at the prompt.
    PageText stable, stable_before;
    bool stable_at_prompt = false;
    // Whether the page watched had its key cue (or a key that ended its wait), and whether words
    // or a cue were said since the last command or key away from the prompt.
    bool key_wait_told = false;
    bool entry_told = false;
    // The speech rate the player chose.
    int rate = 0;
    // The clock as last seen, for the time-left key.
    std::optional<double> clock_seconds;
    uint32_t clock_seen_ms = 0;
    // Whether the latest page shows the prompt's clock: keys are then typing; and whether a line
    // was entered since, so that only an entry with an empty line is the next one.
    bool at_prompt = false;
    bool entered = false;
    std::optional<double> entered_clock;  // the clock shown when the line was entered
    // The line typed at the prompt as the game takes it (capitals and spaces).
    std::string typed;
};

// A page seen at now_ms (every frame, and on a timer while nothing new comes), and whether the
// program waits for a key then (the cue is said once the screen stood still).
std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms,
                                 bool program_waits_for_key);
std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms);

// A key pressed at now_ms.
std::vector<Action> press_key(SpeechMemory& memory, KeyInput key, uint32_t now_ms);

// The words for seconds left: "29 minutes 41 seconds left".
std::string time_left_words(double seconds);

// A row with its box drawing left out: runs of four or more of the same punctuation mark (the lines
// of boxes and rules), and the slashes and bars on a word's outer edges (a box's sides); the spaces
// between words stay as they were.
std::string undrawn_row(const std::string& row);

// A row as it is read: its box drawing left out, then every word without a letter or digit (a lone
// ">", a box's corner); the words left joined by single spaces, or by ", " where a gap of two
// spaces or more or a word left out stood between them; empty when no word is left.
std::string readable_row(const std::string& row);

// The exits shown by a compass around a "+" on the row `at` ("*---* W + E *---*", N above and S
// below the "+"): "Exits: north, west, south."; nothing when that row is no compass.
std::optional<std::string> compass_words(const PageText& page, size_t at);

}  // namespace speech
