#pragma once
// The runtime's message boxes in the terminal: the asking thread (the program thread, for the
// error dialog) hands the request to the main thread, which draws the box over the page and
// answers it from the keyboard, and waits for the answer.
#include <optional>
#include <string>

#include "runtime/core/message_box.h"

namespace terminal {

class TerminalMessageBox final : public rt::MessageBoxBackend {
public:
    rt::MessageBoxAnswer show(const rt::MessageBoxRequest& request) override;
};

// Main thread's side. A request waiting to be shown.
struct DialogRequest {
    std::string title;
    std::string text;
    rt::MessageBoxButtons buttons = rt::MessageBoxButtons::ok;
};
std::optional<DialogRequest> waiting_dialog();
// The answer to the request shown; wakes the asking thread.
void answer_dialog(rt::MessageBoxAnswer answer);

// Installs the terminal's message boxes as the runtime's.
void install_terminal_message_box();

}  // namespace terminal
