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
// - a screen that comes back as it was before the screen in between (the turn screen after a reply
//   has been read and dismissed) is not read again;
// - the countdown clock's row is never read as it changes; the time-left key says it;
// - at the prompt, each letter and space typed is echoed as a character, Backspace says the
//   character it took away; the typing itself never makes a new screen;
// - every key cuts short what is being said; the repeat key reads the whole screen again.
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
};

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
    // The screen last taken and the one before it (clock rows emptied).
    PageText stable, stable_before;
    // The clock as last seen, for the time-left key.
    std::optional<double> clock_seconds;
    uint32_t clock_seen_ms = 0;
    // Whether the latest page shows the prompt's clock: keys are then typing.
    bool at_prompt = false;
    // The line typed at the prompt as the game takes it (capitals and spaces).
    std::string typed;
};

// A page seen at now_ms (every frame, and on a timer while nothing new comes).
std::vector<Action> observe_page(SpeechMemory& memory, const PageText& page, uint32_t now_ms);

// A key pressed at now_ms.
std::vector<Action> press_key(SpeechMemory& memory, KeyInput key, uint32_t now_ms);

// The words for seconds left: "29 minutes 41 seconds left".
std::string time_left_words(double seconds);

// A row as it is read: runs of four or more of the same punctuation mark (the lines of boxes and
// rules) left out, then every word without a letter or digit (a lone ">", a box's corner); the
// words left joined by single spaces, empty when none is left.
std::string readable_row(const std::string& row);

}  // namespace speech
