#include "web/web_front_end.h"

#include "frames/produce_frame.h"
#include "runtime/core/lifecycle.h"
#include "runtime/input/key_press.h"
#include "web/page_bridge.h"
#include "web/page_frames.h"
#include "web/page_keys.h"
#include "web/page_message_box.h"
#include "web/page_speech.h"
#include "web/page_window_answers.h"

namespace web {

namespace {

// The end of the program on a page: the page is told and keeps its last picture, and the thread
// that would end the process stops for good instead. A page's process is not torn down, since
// that frees the data of threads that are still running (they fault), and every thread is parked
// or waiting by now: nothing runs.
void end_on_the_page() {
    post_game_over();
    for (;;) rt::wait_real_ms(60'000);
}

}  // namespace

WebFrontEnd::WebFrontEnd() {
    display::install_frame_production();
    tell_page_of_new_frames();
    install_page_message_box();
    install_page_window_answers();
    take_lock_states_from_page();
    start_page_speech();
    rt::set_exit_hook(end_on_the_page);
}

void WebFrontEnd::run(int, char**) {
    for (;;) {
        for (const KeyChange& change : wait_for_key_changes()) {
            if (change.press) rt::key_press(change.code);
            else rt::key_release(change.code);
        }
    }
}

}  // namespace web
