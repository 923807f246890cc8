/*
 * Records runtime errors, shows their dialog and prepares floating-point handling. raise_error
 * stores the error number and raises event_pending; error_handler later turns that number into a
 * dialog and acts on the answer. install_floating_point_handling routes SIGFPE into raise_error.
 */
#include "runtime/core/errors.h"

#include <csignal>
#include <new>

#include "runtime/core/error_messages.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/message_box.h"
#include "runtime/core/thread_wakeups.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace rt {

void raise_error(int64_t number) {
    // Fatal numbers are checked before the first-error rule, so they end the process even while
    // another error is pending.
    if (auto fatal = fatal_error_box(number)) {
        message_box({fatal->text, fatal->title, MessageBoxButtons::ok, true});
        exit_process(0);
    }
    if (errors.new_error != 0) return;
    // Example: -3 is recorded as 5.
    if (number <= 0) number = 5;
    // Numbers beyond 32 bits cannot be shown as themselves; they are no error the runtime knows.
    errors.new_error = number > UINT32_MAX ? 5 : static_cast<uint32_t>(number);
    // Raises event_pending so that the pending error is noticed.
    flags.event_pending.store(1, std::memory_order_relaxed);
}

void error_handler() {
    ErrorDialogText dialog;
    try {
        // Building the text can throw bad_alloc; in that case the process ends without a dialog.
        dialog = error_dialog_text(errors.new_error, errors.error_line, errors.error_include_line,
                                   errors.error_include_name);
    } catch (const std::bad_alloc&) {
        exit_process(0);
    }
    if (dialog.critical) {
        message_box({dialog.body, dialog.title, MessageBoxButtons::ok, false});
        exit_process(0);
    }
    if (message_box({dialog.body, dialog.title, MessageBoxButtons::yes_no, true}) == MessageBoxAnswer::no) {
        flags.stop_request.store(1, std::memory_order_relaxed);
        wake_display();
        park_program_thread();
    }
    // Reached after a Yes, or when the box returned something other than No.
    errors.new_error = 0;
}

namespace {
void on_floating_point_exception(int) { raise_error(11); }
}  // namespace

void install_floating_point_handling() {
#if defined(__x86_64__) || defined(__i386__)
    // x87 precision control to 64-bit mantissa; rounding and exception masks stay as they are.
    fpu_control_t control;
    _FPU_GETCW(control);
    // Only the precision-control bits change: they are cleared and then set to extended.
    control = static_cast<fpu_control_t>((control & ~_FPU_EXTENDED) | _FPU_EXTENDED);
    _FPU_SETCW(control);
#endif
    struct sigaction action {};
    action.sa_handler = on_floating_point_exception;
    sigemptyset(&action.sa_mask);
    // sa_flags stays zero and the mask stays empty.
    sigaction(SIGFPE, &action, nullptr);
}

}  // namespace rt
