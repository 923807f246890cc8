#include "display/glut_window.h"
#include "game/marrowgate.h"
#include "runtime/core/startup.h"

int main(int argc, char** argv) {
    display::GlutWindow window;
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
