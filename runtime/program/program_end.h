#pragma once
// END: the program's last statement, also run after the main routine's last statement.

namespace rt {

// Leaves the screen as it is but for "Press any key to continue" on the bottom row, waits for a
// new key (keys typed earlier do not count), then asks the display thread to shut the process down
// (exit code 0) and parks the program thread. A close request from then on ends the process at
// once, during the wait as well. Raises no error; one still pending is dropped unseen.
[[noreturn]] void program_end();

}  // namespace rt
