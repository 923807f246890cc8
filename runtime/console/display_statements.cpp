#include "runtime/console/display_statements.h"

#include "runtime/console/screen_change.h"
#include "runtime/core/errors.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/threads.h"

namespace rt {

void display_statement() {
    if (error_pending() || flags.screen_hidden.load()) return;
    if (flags.autodisplay.load() != 0 && display_thread_running.load() && display_hooks.produce_frame) {
        flags.autodisplay.store(-1);
        wake_display();
        // The display thread acknowledges at the end of its next frame, within about 32 ms. Hidden
        // meanwhile, it makes none: _DISPLAY then does nothing, as it would have when called hidden.
        while (flags.autodisplay.load() != 0) {
            if (flags.exit_requested.load()) park_program_thread();
            if (flags.screen_hidden.load()) return;
            wait_real_ms(1);
        }
        return;
    }
    // Without a display thread nobody else makes frames: automatic display is simply off.
    flags.autodisplay.store(0);
    if (display_hooks.produce_frame) display_hooks.produce_frame();
}

void autodisplay_statement() {
    if (error_pending()) return;
    flags.autodisplay.store(1);
    wake_display();
}

}  // namespace rt
