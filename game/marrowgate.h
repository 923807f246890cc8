#pragma once
// The adventure's main routine, run on the program thread.

namespace game {

void marrowgate_main();

}  // namespace game
