#include "display/frames/produce_frame.h"
#include "display/glut_window.h"
#include "display/x11_frame_wakeup.h"
#include "display/x11_message_box.h"
#include "game/marrowgate.h"
#include "runtime/program/startup.h"

int main(int argc, char** argv) {
    display::install_x11_message_box();
    display::GlutWindow window;
    display::install_frame_production();
    display::wake_window_on_new_frames();
    rt::runtime_main(argc, argv, game::marrowgate_main, &window);
}
