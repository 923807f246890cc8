#pragma once
// The runtime's message boxes as X11 dialogs.
#include "runtime/core/message_box.h"

namespace display {

// A dialog window of its own, on a connection of its own, shown from the calling thread (the
// program thread for the error dialog) while the game window goes on refreshing on the main
// thread. It has no owner window, asks the window manager to keep it above the others and takes
// the keyboard focus, giving it back when answered. Without an X display it writes the message to
// stderr and answers OK, or No to a question, like the runtime's stderr backend.
class X11MessageBox final : public rt::MessageBoxBackend {
public:
    rt::MessageBoxAnswer show(const rt::MessageBoxRequest& request) override;

private:
    rt::StderrMessageBox no_display_;
};

// Prepares Xlib for threads (before any other Xlib call) and shows every message box of the
// runtime with an X11MessageBox from now on.
void install_x11_message_box();

}  // namespace display
