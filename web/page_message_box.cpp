#include "web/page_message_box.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "runtime/core/dialog_controller.h"
#include "runtime/core/message_box_buttons.h"
#include "runtime/core/shared_flags.h"
#include "web/page_bridge.h"

namespace web {

namespace {

// One box at a time. The asking thread sets the texts, the controller and shown; the browser's
// thread works the controller and sets answer; both under dialog_mutex.
std::mutex dialog_mutex;
std::condition_variable dialog_answered;
std::string shown_title, shown_text, shown_labels;
rt::DialogController controller{rt::MessageBoxButtons::ok};
bool shown = false;
std::optional<rt::MessageBoxAnswer> answer;

PageMessageBox page_box;

// With dialog_mutex held.
DialogOutcome outcome(std::optional<rt::MessageBoxAnswer> given) {
    if (given && shown && !answer) {
        answer = given;
        dialog_answered.notify_all();
    }
    return {controller.focused(), given};
}

}  // namespace

rt::MessageBoxAnswer PageMessageBox::show(const rt::MessageBoxRequest& request) {
    std::unique_lock<std::mutex> lock(dialog_mutex);
    dialog_answered.wait(lock, [] { return !shown; });
    shown_title = request.title;
    shown_text = request.text;
    shown_labels.clear();
    for (const rt::MessageBoxAnswer button : rt::dialog_answers(request.buttons)) {
        if (!shown_labels.empty()) shown_labels += '\n';
        shown_labels += rt::answer_label(button);
    }
    controller = rt::DialogController(request.buttons);
    shown = true;
    answer.reset();
    post_dialog(shown_title, shown_text, shown_labels);
    // A shutdown that begins meanwhile does not wait for somebody to answer: the box is answered
    // as Escape answers it.
    while (!answer) {
        if (rt::flags.exit_requested.load()) {
            answer = controller.key(rt::DialogKey::cancel);
            break;
        }
        dialog_answered.wait_for(lock, std::chrono::milliseconds(100));
    }
    const rt::MessageBoxAnswer result = *answer;
    shown = false;
    dialog_answered.notify_all();
    return result;
}

void install_page_message_box() { rt::set_message_box_backend(&page_box); }

DialogOutcome dialog_key_down(std::string_view code, WebModifiers modifiers) {
    std::lock_guard<std::mutex> lock(dialog_mutex);
    return outcome(controller.key(dialog_key(code, modifiers)));
}

DialogOutcome dialog_button_clicked(int button) {
    std::lock_guard<std::mutex> lock(dialog_mutex);
    const auto& answers = controller.answers();
    if (button < 0 || button >= static_cast<int>(answers.size())) return outcome(std::nullopt);
    return outcome(answers[static_cast<size_t>(button)]);
}

}  // namespace web
