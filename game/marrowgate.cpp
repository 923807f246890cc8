#include "game/marrowgate.h"

namespace game {

// The adventure itself comes with the game's statements; until then the routine ends at once and
// the program thread parks with the window open.
void marrowgate_main() {}

}  // namespace game
