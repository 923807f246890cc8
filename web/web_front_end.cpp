#include "web/web_front_end.h"

#include "frames/produce_frame.h"
#include "runtime/input/key_press.h"
#include "web/page_frames.h"
#include "web/page_keys.h"
#include "web/page_message_box.h"
#include "web/page_window_answers.h"

namespace web {

WebFrontEnd::WebFrontEnd() {
    display::install_frame_production();
    tell_page_of_new_frames();
    install_page_message_box();
    install_page_window_answers();
    take_lock_states_from_page();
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
