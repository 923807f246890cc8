// What the page's script calls, on the browser's thread. Modifier bits: 1 Shift, 2 Ctrl, 4 Alt,
// 8 Caps Lock on, 16 Num Lock on.
#include <emscripten.h>

#include <cstdint>

#include "web/page_frames.h"
#include "web/page_keys.h"
#include "web/page_message_box.h"

namespace {

web::WebModifiers modifiers_of(int bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

// Focus, or the answer: -1 - answer when the box closed (OK 1, Yes 2, No 3).
int dialog_result(const web::DialogOutcome& outcome) {
    if (outcome.answer) return -1 - static_cast<int>(*outcome.answer);
    return outcome.focused;
}

web::PageFrame last_frame;

}  // namespace

extern "C" {

// Bit 1: keep the key from the browser; bit 2: switch the browser's full screen.
EMSCRIPTEN_KEEPALIVE int web_key_down(const char* code, int modifier_bits) {
    const web::WebKeyDecision decision = web::page_key_down(code, modifiers_of(modifier_bits));
    return (decision.keep_from_browser ? 1 : 0) | (decision.fullscreen ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE void web_key_up(const char* code, int modifier_bits) {
    web::page_key_up(code, modifiers_of(modifier_bits));
}

EMSCRIPTEN_KEEPALIVE void web_focus_lost() { web::page_focus_lost(); }

// The address of the newest frame's canvas bytes, 0 when none is newer; its size and the runs of
// rows that changed since the frame before follow.
EMSCRIPTEN_KEEPALIVE uintptr_t web_take_frame() {
    last_frame = web::take_frame();
    return reinterpret_cast<uintptr_t>(last_frame.rgba);
}
EMSCRIPTEN_KEEPALIVE int web_frame_width() { return last_frame.width; }
EMSCRIPTEN_KEEPALIVE int web_frame_height() { return last_frame.height; }
EMSCRIPTEN_KEEPALIVE int web_frame_changed_runs() {
    return last_frame.changed ? static_cast<int>(last_frame.changed->size()) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_frame_run_first_row(int run) { return (*last_frame.changed)[static_cast<size_t>(run)].first; }
EMSCRIPTEN_KEEPALIVE int web_frame_run_rows(int run) { return (*last_frame.changed)[static_cast<size_t>(run)].count; }

EMSCRIPTEN_KEEPALIVE int web_dialog_key(const char* code, int modifier_bits) {
    return dialog_result(web::dialog_key_down(code, modifiers_of(modifier_bits)));
}

EMSCRIPTEN_KEEPALIVE int web_dialog_click(int button) { return dialog_result(web::dialog_button_clicked(button)); }

}
