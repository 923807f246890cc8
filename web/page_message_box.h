#pragma once
// The runtime's message boxes as a modal on the page: the asking thread (the program thread, for
// the error dialog) posts the box to the page and waits for its answer; the page's keys and clicks
// reach the box's controller on the browser's thread, which answers it.
#include <optional>

#include "runtime/core/message_box.h"
#include "web/web_keys.h"

namespace web {

class PageMessageBox final : public rt::MessageBoxBackend {
public:
    rt::MessageBoxAnswer show(const rt::MessageBoxRequest& request) override;
};

// Installs the page's message boxes as the runtime's.
void install_page_message_box();

// Browser's thread, while the page shows the box. What a key or a click on a button did: the
// button now focused, or the answer that closed the box.
struct DialogOutcome {
    int focused = 0;
    std::optional<rt::MessageBoxAnswer> answer;
};
DialogOutcome dialog_key_down(std::string_view code, WebModifiers modifiers);
DialogOutcome dialog_button_clicked(int button);

}  // namespace web
