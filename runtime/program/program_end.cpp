#include "runtime/program/program_end.h"

#include "runtime/console/console_statements.h"
#include "runtime/console/image_table.h"
#include "runtime/console/print_engine.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/shared_flags.h"
#include "runtime/core/thread_wakeups.h"
#include "runtime/input/key_readers.h"
#include "runtime/input/key_wait_state.h"
#include "runtime/input/key_wake.h"
#include "runtime/strings/routine_frame.h"
#include "runtime/strings/string_storage.h"

namespace rt {

namespace {

// INKEY$ once, its temporary released at once: whether a key was there.
bool key_taken() {
    const bool taken = inkey()->length != 0;
    release_temporaries(active_temp_mark);
    return taken;
}

}  // namespace

void program_end() {
    // The console statements below do nothing while an error is pending; END shows none.
    errors.new_error = 0;
    // There are no open files to close: this system has no file statements.
    flags.exit_trap.store(0);
    select_page(active_page, visual_page.slot);
    // Every page of this console is a text page: its bottom row is its number of rows.
    const int32_t bottom_row = active_image().height;
    view_print(bottom_row, bottom_row, 1);
    // The empty line scrolls the one-row region clear; the rest of the screen stays as it was.
    print_string(*empty_string_constant(), 1);
    print_string(*string_from_text("Press any key to continue"), 0);
    release_temporaries(active_temp_mark);

    uint64_t presses_seen = key_presses_noted();
    while (key_taken()) {
    }
    flags.autodisplay.store(1);
    wake_display();
    program_begins_key_wait();
    // Each pass sleeps until a key is pressed or the shutdown wakes it.
    for (;;) {
        wait_for_key_press(presses_seen);
        if (flags.exit_requested.load()) park_program_thread();
        presses_seen = key_presses_noted();
        if (key_taken()) break;
    }
    flags.stop_request.store(1);
    wake_display();
    park_program_thread();
}

}  // namespace rt
