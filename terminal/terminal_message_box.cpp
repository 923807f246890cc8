#include "terminal/terminal_message_box.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "runtime/core/shared_flags.h"
#include "terminal/wake_pipe.h"

namespace terminal {

namespace {

// One box at a time: the asking thread fills request, the main thread sets answer.
std::mutex dialog_mutex;
std::condition_variable dialog_changed;
std::optional<DialogRequest> request;
std::optional<rt::MessageBoxAnswer> answer;
bool request_taken = false;

TerminalMessageBox terminal_box;

}  // namespace

rt::MessageBoxAnswer TerminalMessageBox::show(const rt::MessageBoxRequest& asked) {
    std::unique_lock<std::mutex> lock(dialog_mutex);
    dialog_changed.wait(lock, [] { return !request.has_value(); });
    request = DialogRequest{std::string(asked.title), std::string(asked.text), asked.buttons};
    request_taken = false;
    answer.reset();
    wake_reasons.dialog.store(true);
    wake_main_thread();
    // A shutdown that begins meanwhile does not wait for somebody to answer: the box is answered
    // as Escape answers it (No, or OK), as the window's dialog is when it is closed.
    while (!answer.has_value()) {
        if (rt::flags.exit_requested.load()) {
            answer = asked.buttons == rt::MessageBoxButtons::yes_no ? rt::MessageBoxAnswer::no : rt::MessageBoxAnswer::ok;
            break;
        }
        dialog_changed.wait_for(lock, std::chrono::milliseconds(100));
    }
    const rt::MessageBoxAnswer result = *answer;
    request.reset();
    answer.reset();
    dialog_changed.notify_all();
    return result;
}

std::optional<DialogRequest> waiting_dialog() {
    std::lock_guard<std::mutex> lock(dialog_mutex);
    if (!request || request_taken) return std::nullopt;
    request_taken = true;
    return request;
}

void answer_dialog(rt::MessageBoxAnswer given) {
    std::lock_guard<std::mutex> lock(dialog_mutex);
    answer = given;
    dialog_changed.notify_all();
}

void install_terminal_message_box() { rt::set_message_box_backend(&terminal_box); }

}  // namespace terminal
