#pragma once
// The runtime's one way to show a message: a dialog without an owner window. The backend is
// replaceable: the window layer installs an X11 dialog, tests install a scripted one, and without
// either the message goes to stderr.
#include <cstdint>
#include <string_view>

namespace rt {

enum class MessageBoxButtons { ok, yes_no };

// failed stands for a dialog that could not be shown; callers treat it like Yes or OK.
enum class MessageBoxAnswer { failed, ok, yes, no };

struct MessageBoxRequest {
    std::string_view text;
    std::string_view title;
    MessageBoxButtons buttons = MessageBoxButtons::ok;
    bool system_modal = false;  // keep above every other window, the game's included
};

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual MessageBoxAnswer show(const MessageBoxRequest& request) = 0;
};

// Writes "title: text" to stderr and answers OK, or No to a question, since nobody can answer it.
class StderrMessageBox final : public MessageBoxBackend {
public:
    MessageBoxAnswer show(const MessageBoxRequest& request) override;
};

// nullptr restores the stderr backend.
void set_message_box_backend(MessageBoxBackend* backend);

MessageBoxAnswer message_box(const MessageBoxRequest& request);
// A text titled "Alert" with an OK button.
void alert(std::string_view text);
// A number formatted as "%d", titled "Alert" with an OK button.
void alert_number(int32_t number);

}  // namespace rt
