#pragma once
// The main routine's variables: the player's progress, the clock's settings and the exits table.
// They are created, zero and empty, when the main routine starts and live as long as it runs
// (for good: the game ends through END); the timed command entry reads the deadline from here.
#include "game/string_array.h"
#include "runtime/strings/basic_strings.h"

namespace game {

inline constexpr int32_t room_count = 17;

struct MainState {
    float room = 0;
    float photo_taken = 0;  // 1 once the player carries the photo of the victim
    float start_minutes = 0;
    float start_seconds = 0;
    float time_allowed = 0;  // seconds
    double deadline = 0;     // time of day, seconds since midnight, at which the case is lost
    StringArray exits{1, room_count};
    rt::StringVariable command;
};

// The running main routine's variables; set on the program thread when the routine starts.
inline MainState* main_state = nullptr;

}  // namespace game
