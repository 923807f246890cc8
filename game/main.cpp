#include "display/frames/produce_frame.h"
#include "display/glut_window.h"
#include "display/x11_message_box.h"
#include "game/marrowgate.h"
#include "runtime/core/startup.h"

int main(int argc, char** argv) {
    display::install_x11_message_box();
    display::GlutWindow window;
    display::install_frame_production();
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
