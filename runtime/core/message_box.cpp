/*
 * Sends every message through one backend pointer, which starts at a file-local stderr backend.
 * alert and alert_number build an OK request titled Alert and hand it to message_box.
 */
#include "runtime/core/message_box.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace rt {

namespace {
StderrMessageBox stderr_box;
std::atomic<MessageBoxBackend*> backend{&stderr_box};
}  // namespace

MessageBoxAnswer StderrMessageBox::show(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(request.title.size()), request.title.data(),
                 static_cast<int>(request.text.size()), request.text.data());
    std::fflush(stderr);
    return request.buttons == MessageBoxButtons::yes_no ? MessageBoxAnswer::no : MessageBoxAnswer::ok;
}

void set_message_box_backend(MessageBoxBackend* replacement) {
    // The release store pairs with the acquire load in message_box, so a backend set up before
    // installing is seen complete from any thread.
    backend.store(replacement ? replacement : &stderr_box, std::memory_order_release);
}

MessageBoxAnswer message_box(const MessageBoxRequest& request) {
    return backend.load(std::memory_order_acquire)->show(request);
}

void alert(std::string_view text) { message_box({text, "Alert", MessageBoxButtons::ok, false}); }

void alert_number(int32_t number) { alert(std::to_string(number)); }

}  // namespace rt
