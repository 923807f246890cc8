// The game as plain text, for builds without the window (the game executable needs it): the same
// front end, game and runtime that `marrowgate --plain` runs.
#include "game/marrowgate.h"
#include "plain/plain_front_end.h"

int main(int argc, char** argv) { plain::run_as_plain_text(argc, argv, game::marrowgate_main, false, ""); }
