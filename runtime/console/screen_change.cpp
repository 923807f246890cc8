#include "runtime/console/screen_change.h"

#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/core/time_source.h"

namespace rt {

ScreenChangePause::ScreenChangePause() {
    if (!display_may_read_pages()) return;
    requested_ = true;
    flags.screen_change_pause.store(1);
    wake_display();
    while (flags.screen_change_pause.load() != 2) {
        if (flags.exit_requested.load()) park_program_thread();
        sleep_ms(1);  // the display thread grants at the start of its next pass, up to 16 ms away
    }
}

ScreenChangePause::~ScreenChangePause() {
    if (requested_) flags.screen_change_pause.store(0);
}

}  // namespace rt
