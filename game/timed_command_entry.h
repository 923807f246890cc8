#pragma once
// The command line typed under the running clock: the game's only way of reading the player.
#include "runtime/strings/basic_strings.h"

namespace game {

// Reads one command line (capitals and spaces only) while the countdown runs at row 2; returns it
// on Enter. When the deadline passes it shows the time-out ending and ends the program instead.
rt::StringValue timed_command_entry();

}  // namespace game
